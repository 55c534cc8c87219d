// The lower screen, opened from a piece's popup: level mode takes the piece back to level 1 and
// tier 1 and gives back every level and tier price paid; quality mode takes its quality level
// ("+n") back to 0 for the split materials of its rule. Each mode shows the piece before and
// after, what the player gets and a confirm button; after a confirm the reward popup shows what
// was given. Closing it returns to the piece's popup.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/EquipData.h"
#include "config/RewardData.h"
#include "core/UIBase.h"
#include "core/Widgets.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

#include "ui/common/UICommonItem.h"
#include "ui/common/UIEquipItem.h"

enum class EquipDownType : int32_t { Quality = 0, Level = 1 };

class UIEquipLowerQuality : public UIBase {
public:
    static constexpr const char* Key = "UIEquipLowerQuality";

    EquipData data;
    EquipDownType switchType = EquipDownType::Quality;
    engine::Handle<UISwitch> uiTypeSwitch;
    engine::Handle<UIEquipItem> item, splitEquipItem;
    std::vector<engine::Handle<UICommonItem>> splitItems;
    engine::Handle<engine::Button> btn_lowerQuality;
    // Text keys by mode (index = mode).
    std::vector<std::string> str_t1, str_t2, str_t3;
    engine::Handle<engine::Text> txt_t1, txt_t2, txt_t3;

    // [0] the piece (EquipData).
    void UpdateData(const ParamArray& param) override;
    void Show(EquipDownType mode);
    void OnClickLowerQuality();
    void ClosePanel();
    // What confirming the mode gives now (empty when the mode is not available).
    std::vector<ItemData> Gains(EquipDownType mode) const;
    static engine::GameObject* Build(engine::GameObject* parent);

private:
    EquipData* Owned() const;
};

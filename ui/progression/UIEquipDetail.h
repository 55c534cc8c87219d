// The popup of one equipment piece: its cell, name, quality, level against its tier's cap, its
// King and minion stats, its quality properties with their lock state and the cost of its next
// step, and the steps that raise it (level up, quick level up to the tier's cap or the money's
// end, tier up at the cap). With its tools it also dresses or undresses the piece (closing the
// popup) and opens the lower screen. A piece the player does not own (a reward or a box's
// content) is shown without steps or tools.
#pragma once

#include <cstdint>
#include <vector>

#include "config/EquipData.h"
#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include "ui/common/UIEquipItem.h"

class UIEquipPropertyItem;

class UIEquipDetail : public UIBase {
public:
    static constexpr const char* Key = "UIEquipDetail";
    static constexpr float LevelPunch = 0.3f;
    static constexpr float TierPunch = 0.5f;
    static constexpr float PunchSeconds = 0.5f;

    // The piece as last shown; the steps act on the owned piece of the same id.
    EquipData data;
    bool showTool = false;
    engine::Handle<UIEquipItem> equip_item;
    engine::Handle<engine::Text> txt_name, txt_quality, txt_lv, txt_dressed, txt_lvPropertyName, txt_lvProperty1Name,
        txt_costMoneyNum;
    engine::Handle<engine::UIImage> img_titlebg1, img_titlebg2, img_costIcon;
    engine::Handle<engine::GameObject> go_tools, go_cost, go_upgrade, go_quickUpgrade, go_tier, go_lowerQuality, go_eff,
        go_propertyItem, btn_equip;
    engine::Handle<engine::Button> btn_upgrade, btn_quickUpgrade, btn_tier;
    engine::Handle<engine::RectTransform> trans_propertyItemParent;

    // [0] the piece (EquipData), [1] optional bool: show the tools (false when absent).
    void UpdateData(const ParamArray& param) override;
    void RefreshContent();
    void OnLevelUp();
    void OnQuickLevelUp();
    void OnTierUp();
    void OnDressedOrUndressed();
    void OnMinusQualityBtn();
    // The property rows made so far, in order.
    std::vector<UIEquipPropertyItem*> PropertyRows() const;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The owned piece of this popup, or none.
    EquipData* Owned() const;
    void OnEquipDataChange(EquipData* piece);
    void PlayStepEffect(float strength);
    void RefreshProperties(const EquipData& piece);
    engine::Routine RebuildProperties();
    bool subscribed_ = false;
};

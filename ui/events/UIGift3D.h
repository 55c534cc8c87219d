// The 3D gift "UIGift3D": one tab per gift on sale at the player's stage, the gift's three daily
// parts, and its purchase, the claim of the next unlocked part, the wait for tomorrow's and the
// finished mark. The home hub opens it from its button and once a run by itself.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "config/ConfigTypes.h"
#include "core/UIBase.h"
#include "core/Widgets.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "ui/common/UICommonItem.h"
#include "ui/common/UIEquipItem.h"

namespace QuickType {
struct Gift3D;
}

class UIGift3D : public UIBase {
public:
    static constexpr const char* Key = "UIGift3D";
    static constexpr int Parts = 3;
    static constexpr int MoneyCells = 3;
    static constexpr int EquipCells = 2;
    static constexpr int Looks = 3;

    const QuickType::Gift3D* gift = nullptr;
    std::function<void()> closeCallBack;
    engine::Handle<UISwitch> sw_menu;
    engine::Handle<engine::GameObject> trans_swParent;
    std::array<engine::Handle<engine::GameObject>, Looks> go_templates;
    std::array<std::vector<engine::Handle<UICommonItem>>, Parts> items;
    std::array<std::vector<engine::Handle<UIEquipItem>>, Parts> equips;
    engine::Handle<engine::Text> txt_price, txt_time;
    engine::Handle<engine::GameObject> go_buy, go_get, go_tomorrow, go_done;

    // [0] optionally an action run when the screen goes.
    void UpdateData(const ParamArray& param) override;
    void RefreshAll();
    void Select(int id);
    void OnBuyBtnClick();
    void OnGetBtnClick();
    void OnTomorrowBtnClick();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RefreshItems(const QuickType::List<int32_t>& moneyIds, const QuickType::List<int32_t>& moneyNums,
                      const QuickType::List<int32_t>& equipIds, int part, bool got);
};

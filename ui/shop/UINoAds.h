// The no-ads page "UINoAds": the daily-reward card and the privilege-card offers, showing only
// the no-ads offer the A/B item picks and the month and lifetime cards while the sweep-and-month
// switch is on. The offer panels buy through the purchase road and redraw on delivery.
#pragma once

#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "ui/home/UITop.h"
#include "ui/home/UIVipCard.h"

class UINoAds : public UIBase {
public:
    static constexpr const char* Key = "UINoAds";

    engine::Handle<UITop> goTop;
    engine::Handle<UIVipCardEveryDay> every;
    std::vector<engine::Handle<UIVipCardItem>> items;

    // Whether the offer panel of a card type is shown under the A/B items in force.
    static bool Shown(PrivilegeCardType type, bool& setUp);
    void UpdateData(const ParamArray& param) override;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
};

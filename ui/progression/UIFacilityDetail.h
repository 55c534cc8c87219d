// The detail of one facility, opened from the facility list: the upgrade tab and, for a barracks
// while the dice-event A/B item is open, the skin tab, each with a badge (an affordable upgrade,
// a skin that can be bought or starred). Closing it returns to the list.
#pragma once

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "ui/progression/UIFacilityDetailFacility.h"
#include "ui/progression/UIFacilityDetailSkin.h"

namespace QuickType {
struct Prop;
}

class UIFacilityDetail : public UIBase {
public:
    static constexpr const char* Key = "UIFacilityDetail";

    const QuickType::Prop* prop = nullptr;
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::GameObject> swTab, goFacilityRedRot, goSkinRedRot, tabSelect1, tabSelect2;
    engine::Handle<UIFacilityDetailFacility> goFacility;
    engine::Handle<UIFacilityDetailSkin> goSkin;
    int32_t tab = 0;

    // [0] the facility's Prop row.
    void UpdateData(const ParamArray& param) override;
    void OnTabChanged(int id);
    void RefreshFacilityRedDot(int facilityId);
    void RefreshSkinRedDot();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool SkinsShown() const;
    bool initialising_ = false;
    bool listening_ = false;
};

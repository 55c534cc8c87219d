// The facility tab of the bottom bar: every facility in the game (shelf weight above 0) as a
// cell, the main facilities (barracks and buildings) first, then the others, under the top
// money bar (gems, gold, universal shards). A tap on an unlocked cell opens its detail; the
// facility tutorial's next step opens here while the first upgrade is affordable.
#pragma once

#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/UIBuilder.h"
#include "ui/home/UITop.h"
#include "ui/progression/UIFacilityItem.h"

class UIFacility : public UIBase {
public:
    static constexpr const char* Key = "UIFacility";

    engine::Handle<UITop> goTop;
    engine::Handle<engine::GameObject> trans_main, trans_other;
    std::vector<engine::Handle<UIFacilityItem>> items;

    // No arguments.
    void UpdateData(const ParamArray& param) override;
    static engine::GameObject* Build(engine::GameObject* parent);
};

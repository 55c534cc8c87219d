// The level pass "UILevelPass": three pass groups on three tabs, each a free pass and two paid
// ones with one reward per row; a row can be claimed once the player has cleared its stage. The
// paid passes are bought through the pass popup; the third tab opens with the relic module.
#pragma once

#include <array>
#include <vector>

#include "config/StructureTypes.h"
#include "core/UIBase.h"
#include "core/Widgets.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"

class UILevelPass : public UIBase {
public:
    static constexpr const char* Key = "UILevelPass";
    static constexpr int Groups = 3;
    static constexpr float ListTop = 20;

    std::array<engine::Handle<engine::GameObject>, Groups> go_parts, go_partTitles;
    std::array<engine::Handle<engine::RecyclingListView>, Groups> loopLists;
    std::array<engine::Handle<engine::RectTransform>, Groups> rect_lines, rect_colorBgs;
    std::array<engine::Handle<engine::Text>, Groups> txt_pass2Moneys, txt_pass3Moneys;
    engine::Handle<UISwitch> sw_part;
    engine::Handle<engine::GameObject> go_scrollFund;
    std::vector<std::vector<int32_t>> passGroups{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    int cur_index = 0;

    void UpdateData(const ParamArray& param) override;
    // A paid pass not yet open: its purchase popup.
    static void OnBuyPass(int passId);
    void RefreshTitles();
    void RefreshFundTab();
    void SelectTab(int index);
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The rows and claimable count of each group, as computed when the screen opened.
    struct Ladder {
        std::vector<Structure::LevelPass> rows;
        int target = 0;
    };
    std::array<Ladder, Groups> ladders_;
    void MoveToScroll(int group);
};

// One row of the level pass: the stage it needs on the progress track, and the reward of each
// pass of the group (free, then the two paid ones) with its marks; tapping a reward claims it
// when it can be claimed, else shows what it is.
#pragma once

#include <array>
#include <vector>

#include "config/StructureTypes.h"
#include "ui/shop/PassLadder.h"

class UILevelPassItem : public PassLadderRow {
public:
    static constexpr int Passes = 3;
    // The x of each pass's column, of the point's track and of the line after the free column.
    static constexpr std::array<float, Passes> ColumnX{-150, 90, 330};
    static constexpr float TrackX = -370;
    static constexpr float SeparatorX = -30;

    // slot1 … slot3: txt_num, img_icon, btn and the marks of each pass of the group.
    std::array<PassLadder::SlotWidgets, Passes> slots;
    PassLadder::TrackWidgets track;

    void Show(const Structure::LevelPass& row, int rowIndex, int rowTarget, int rows, const std::vector<int32_t>& ids);
    void RefreshMarks() override;
    void OnClaim(int pass);
    static engine::GameObject* Build(engine::GameObject* parent);
};

// One row of the event fund: the shells it needs on the progress track and the rewards of the
// free and the paid fund pass, each with its marks; tapping a reward claims the row's rewards of
// that pass when they can be claimed, else shows the tapped one.
#pragma once

#include <array>
#include <vector>

#include "config/StructureTypes.h"
#include "ui/shop/PassLadder.h"

class UIFundItem : public PassLadderRow {
public:
    static constexpr int Passes = 2;
    static constexpr int SlotsPerPass = 2;
    static constexpr std::array<float, Passes> ColumnX{-100, 265};
    static constexpr float TrackX = -370;
    static constexpr float ColumnWidth = 340;

    // go1 / go2: the reward slots of the free and the paid pass, with their marks.
    std::array<std::array<PassLadder::SlotWidgets, SlotsPerPass>, Passes> slots;
    PassLadder::TrackWidgets track;
    engine::Handle<engine::GameObject> go_Icon;

    void Show(const Structure::LevelPass& row, int rowIndex, int rowTarget, int rows, const std::vector<int32_t>& ids);
    void RefreshMarks() override;
    void OnClaim(int pass, int slot);
    static engine::GameObject* Build(engine::GameObject* parent);
};

// The board queries answered from the battle state alone: the placed prop records of GameData
// and the prop ids on its grid. The board controller answers the same from its registries,
// which mirror these records; tools, tests and benchmarks use this one where no board exists.
#pragma once

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"

class RecordBoard : public IBoardQueries {
public:
    explicit RecordBoard(GameData& game) : game_(game) {}

    int32_t GetPropNum(int32_t typeId) override;
    using IBoardQueries::GetPropsByTypeId;
    void GetPropsByTypeId(int32_t typeId, std::vector<PropData*>& out) override;
    int32_t CheckPropAdjoin(const PropData& p1, const PropData& p2) override { return CheckPropAdjoin(game_, p1, p2); }

    // How close two props stand on the grid (the rule both this and the controller use).
    static int32_t CheckPropAdjoin(const GameData& game, const PropData& p1, const PropData& p2);
    // Writes the prop's shape cells into the grid at (x, y) and records the anchor.
    static void Place(GameData& game, PropData& prop, int32_t x, int32_t y);

private:
    GameData& game_;
};

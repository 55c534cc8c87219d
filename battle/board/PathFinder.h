// The board's grid path search: A* over the battle grid with four neighbours per cell, Euclidean
// step cost and Manhattan estimate. It keeps its working values in the grid's own cells
// (parent, f, g, h); the root's are reset at the start of each search. Main thread only, one
// search at a time per grid.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/board/GameData.h"

class PathFinder {
public:
    // The cells from (startX, startY) to (endX, endY), both included, start first; none when
    // either lies outside the grid or no passable path joins them. A cell to itself is [cell].
    static std::optional<std::vector<CellData*>> FindPath(GameData::Grid& grid, int32_t startX, int32_t startY,
                                                          int32_t endX, int32_t endY);
    // The running battle's grid.
    static std::optional<std::vector<CellData*>> FindPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY);
    // The search proper from its root until the target is discovered; the parent links lead
    // back to the root.
    static bool FindPath(GameData::Grid& grid, CellData* start, CellData* end);
    static CellData* FindMinFOfPoint(const std::vector<CellData*>& openList);
    static std::vector<CellData*> GetSurroundPoints(GameData::Grid& grid, const CellData& point);
    static void PointFilter(std::vector<CellData*>& src, const std::vector<CellData*>& closeList);
    static float CalcG(const CellData& now, const CellData& parent);
    static void CalcF(CellData& now, const CellData& end);
};

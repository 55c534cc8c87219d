/*
 * Finds a way between two grid cells with A* and returns it as pointers into the caller's grid.
 * The coordinate overload checks the bounds, lets the cell overload search backwards from the end,
 * then follows the parent links forwards. Each search overwrites the links and costs it touches,
 * so a path has to be read from the returned list and not from the cells later on.
 */
#include "battle/board/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BattleRoot.h"

namespace {

bool Contains(const std::vector<CellData*>& list, const CellData* cell) {
    return std::find(list.begin(), list.end(), cell) != list.end();
}

}  // namespace

std::optional<std::vector<CellData*>> PathFinder::FindPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY) {
    GameData* game = BattleRoot::Current().gameData;
    if (!game) return std::nullopt;
    return FindPath(game->mMap, startX, startY, endX, endY);
}

std::optional<std::vector<CellData*>> PathFinder::FindPath(GameData::Grid& grid, int32_t startX, int32_t startY,
                                                           int32_t endX, int32_t endY) {
    if (!GameData::InGrid(startX, startY) || !GameData::InGrid(endX, endY)) return std::nullopt;
    CellData* start = &grid[startX][startY];
    CellData* end = &grid[endX][endY];
    if (start == end) return std::vector<CellData*>{start};
    // From the end towards the start, so the parent links run from the start to the end.
    if (!FindPath(grid, end, start)) return std::nullopt;
    std::vector<CellData*> path;
    for (CellData* cell = start; cell; cell = cell->parent) {
        path.push_back(cell);
        if (cell == end) return path;
        // A path without repeats has at most 144 cells, so a longer chain means that the links
        // form a loop.
        if (path.size() > static_cast<std::size_t>(Constants::CELL_NUM_X * Constants::CELL_NUM_Y)) break;
    }
    return std::nullopt;
}

bool PathFinder::FindPath(GameData::Grid& grid, CellData* start, CellData* end) {
    // Costs count from this search's root, whatever an earlier search left in it.
    start->parent = nullptr;
    start->g = 0;
    start->h = 0;
    start->f = 0;
    std::vector<CellData*> open{start};
    std::vector<CellData*> closed;
    while (!open.empty()) {
        CellData* current = FindMinFOfPoint(open);
        open.erase(std::find(open.begin(), open.end(), current));
        closed.push_back(current);
        std::vector<CellData*> neighbours = GetSurroundPoints(grid, *current);
        // Closed cells are dropped here, so each cell is expanded at most once and the root keeps
        // its null parent.
        PointFilter(neighbours, closed);
        for (CellData* n : neighbours) {
            if (!Contains(open, n)) {
                n->parent = current;
                CalcF(*n, *end);
                open.push_back(n);
            } else {
                const float g = CalcG(*n, *current);
                if (g < n->g) n->UpdateParent(current, g);
            }
        }
        // It is enough that the target is discovered. Each step costs 1 and the target's last
        // neighbour has an estimate of 1, so waiting for the target to be picked would not give a
        // shorter path.
        if (Contains(open, end)) return true;
    }
    return false;
}

CellData* PathFinder::FindMinFOfPoint(const std::vector<CellData*>& openList) {
    float best = std::numeric_limits<float>::max();
    CellData* pick = nullptr;
    for (CellData* cell : openList)
        if (cell->f < best) {
            best = cell->f;
            pick = cell;
        }
    return pick ? pick : (openList.empty() ? nullptr : openList.front());
}

std::vector<CellData*> PathFinder::GetSurroundPoints(GameData::Grid& grid, const CellData& point) {
    std::vector<CellData*> out;
    const int32_t steps[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (const auto& step : steps) {
        const int32_t x = point.x + step[0], y = point.y + step[1];
        // CanPass is asked of neighbours but not of the root. As the coordinate overload searches
        // from the end, a blocked end cell can still be reached, while a blocked start cell gives
        // no path.
        if (GameData::InGrid(x, y) && grid[x][y].CanPass()) out.push_back(&grid[x][y]);
    }
    return out;
}

void PathFinder::PointFilter(std::vector<CellData*>& src, const std::vector<CellData*>& closeList) {
    std::erase_if(src, [&closeList](const CellData* cell) { return Contains(closeList, cell); });
}

float PathFinder::CalcG(const CellData& now, const CellData& parent) {
    const float dx = static_cast<float>(now.x - parent.x), dy = static_cast<float>(now.y - parent.y);
    return std::sqrt(dx * dx + dy * dy) + parent.g;
}

void PathFinder::CalcF(CellData& now, const CellData& end) {
    // The parent must be set before this call. For a cell at (2, 3) reached from (2, 2) with g 4,
    // and a target at (5, 1), g is 1 + 4 = 5, h is 2 + 3 = 5 and f is 10.
    const float g = now.parent ? CalcG(now, *now.parent) : 0.0f;
    const float h = static_cast<float>(std::abs(end.y - now.y) + std::abs(end.x - now.x));
    now.h = h;
    now.f = g + h;
    now.g = g;
}

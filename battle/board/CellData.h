// One cell of the battle grid, with the working values of the grid's path search, and the
// footprint of a thing placed on the grid.
#pragma once

#include <cstdint>

#include "battle/board/BoardEnums.h"

class CellData {
public:
    int32_t x = 0, y = 0;
    MapCellType cellType = MapCellType::None;
    int32_t blockId = 0;
    int32_t group = 0;
    // What stands or lies on the cell, by id; 0 = nothing.
    int32_t propId = 0;
    int32_t relicsId = 0;
    int32_t unlockId = 0;
    bool noDrag = false;
    // Path search (PathFinder); meaningless outside a search.
    CellData* parent = nullptr;
    float f = 0, g = 0, h = 0;

    CellData() = default;
    CellData(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    // Clears the piece; a Lock cell becomes a Facility cell and raises CellUnlock.
    void Unlock();
    // A Facility cell without a prop (relics and cell pieces do not block).
    bool CanPass() const { return cellType == MapCellType::Facility && propId == 0; }
    void UpdateParent(CellData* parent_, float g_) {
        parent = parent_;
        g = g_;
        f = h + g_;
    }
};

// The inclusive cell range a thing covers and the world position of its centre.
class PutPos {
public:
    int32_t startX = 0, startY = 0, endX = 0, endY = 0;
    float centerX = 0, centerY = 0;
};

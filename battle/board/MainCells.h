// The main facility area: one marker view per movable Facility cell (Facility and not fixed by
// the layout's "noDrag"), the bounding box of those cells, and the shift of the area, with the
// props standing on it, by whole cells. Its colliders are on only in cell-unlock mode, where the
// player drags the area (DragMain).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ObjectCopy.h"

// A marker view of one grid cell.
class Cell : public engine::Component, public engine::CopyableComponent {
public:
    int32_t x = 0, y = 0;
    engine::Component* CopyTo(engine::GameObject* target) const override;
};

class MainCells : public engine::Component {
public:
    std::vector<engine::Handle<Cell>> cells;  // at least one; the first serves as template
    int32_t xMin = 8, xMax = 0, yMin = 18, yMax = 0;
    int32_t Width() const { return xMax - xMin + 1; }
    int32_t Height() const { return yMax - yMin + 1; }

    // Lays the views on the movable Facility cells of the grid and takes their bounding box.
    void Refresh();
    void EnableColliders(bool enable);
    // After the board controller has tested the target and shifted the area's transform.
    void Move(int32_t deltaX, int32_t deltaY);
    // The views in use (shown), in list order.
    std::vector<Cell*> ShownCells() const;
};

// Takes a view for slot n of the list: the view there, or a clone of the first one appended.
Cell* CellViewAt(std::vector<engine::Handle<Cell>>& cells, std::size_t n, engine::GameObject* parent);
// Shows the view on grid cell (x, y), at the cell's place in its parent's space.
void PlaceCellView(Cell& view, int32_t x, int32_t y);

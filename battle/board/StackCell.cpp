/*
 * Shows a light while a dragged point is near the cell, listening to the bus only while enabled.
 */
#include "battle/board/StackCell.h"

#include <cmath>

#include "battle/board/BlockObject.h"
#include "engine/GameObject.h"

bool StackCell::CheckIn(float x, float y) const {
    const engine::Vector3 p = transform()->position();
    // The comparison is strict: a point exactly 1 away is outside.
    return std::hypot(x - p.x, y - p.y) < 1.0f;
}

void StackCell::OnDragPos(engine::Vector3 position, BaseObjectData*) { SetShown(selectObj, CheckIn(position.x, position.y)); }

void StackCell::OnEnable() {
    // Clears a light left on by an earlier drag.
    SetShown(selectObj, false);
    events_.Add(&EventManager::DragWorldPos, this, &StackCell::OnDragPos);
    events_.Add(&EventManager::DragEnd, this, &StackCell::OnDragEnd);
}

void StackCell::OnDisable() { events_.Clear(); }

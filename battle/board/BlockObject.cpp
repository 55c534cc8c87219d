/*
 * Turns the state of the grid cell at (x, y) into visible and hidden markers. Event handlers
 * subscribed in OnEnable either repaint through RefreshView or, for a dragged footprint, switch
 * the highlight directly. The cell is looked up on each call and not kept, so x and y must be set
 * before Init.
 */
#include "battle/board/BlockObject.h"

#include <string>

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "engine/GameObject.h"

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* go = object.Get(); go && go->activeSelf() != shown) go->SetActive(shown);
}

// Null when no battle data exists or the position lies outside the grid, so callers check the
// result.
CellData* BlockObject::Cell() const {
    GameData* game = BattleRoot::Current().gameData;
    return game && GameData::InGrid(x, y) ? &game->mMap[x][y] : nullptr;
}

void BlockObject::Init() {
    gameObject()->SetName(std::to_string(x) + "_" + std::to_string(y));
    RefreshView(false, nullptr);
    if (auto* select = selectObject.Get()) {
        engine::Vector3 p = select->transform()->position();
        select->transform()->SetPosition({p.x, p.y, 249});
    }
}

void BlockObject::RefreshView(bool isDragging, const CellUnlockData* unlockData) {
    const CellData* c = Cell();
    if (!c) return;
    bool normal = false;
    switch (c->cellType) {
        case MapCellType::Lock:
            // A locked cell is marked when no piece lies on it, or when its piece is the very one
            // being dragged, since that piece may be laid there again.
            normal = c->unlockId == 0 || (isDragging && unlockData && c->unlockId == unlockData->id);
            break;
        case MapCellType::Facility: normal = !unlockData && isDragging; break;
        case MapCellType::None: break;
    }
    SetShown(normalObj, normal);
    SetShown(fullObj, c->relicsId >= 1 && isUnlock);
    // The floor shows on usable cells only; the picture keeps its bounds for the point test.
    if (engine::SpriteRenderer* floor = cellRender.Get()) floor->SetEnabled(c->cellType == MapCellType::Facility);
}

void BlockObject::ShowEdit(bool show) {
    SetShown(editObject, show);
    const CellData* c = Cell();
    SetShown(fullObj, show && c && c->relicsId > 0);
}

// Changes the flag alone; the relic marker follows at the next RefreshView.
void BlockObject::OnEnterUnlock() { isUnlock = true; }
void BlockObject::OnExitUnlock() { isUnlock = false; }

void BlockObject::OnCellUnlock(CellData* cell) {
    // Compares addresses, so the event has to carry the grid's own cell and not a copy.
    if (cell && cell == Cell()) RefreshView(false, nullptr);
}

void BlockObject::OnDragPos(PutPos* putPos, BaseObjectData* data) {
    bool shown = false;
    const CellData* c = Cell();
    if (putPos && data && c && c->cellType == MapCellType::Facility && x >= putPos->startX && x <= putPos->endX &&
        y >= putPos->startY && y <= putPos->endY) {
        // The shape is stored column by column: for a footprint starting at (2,5) with height 3,
        // cell (3,6) has index 1 × 3 + 1 = 4.
        const std::size_t k = static_cast<std::size_t>((x - putPos->startX) * data->height + (y - putPos->startY));
        shown = k < data->shapeData.size() && data->shapeData[k] == 1;
    }
    SetShown(selectObject, shown);
}

void BlockObject::OnDraggingCell(bool isDragging, CellUnlockData* data) { RefreshView(isDragging, data); }

void BlockObject::OnEnable() {
    SetShown(selectObject, false);
    events_.Add(&EventManager::EnterUnlock, this, &BlockObject::OnEnterUnlock);
    events_.Add(&EventManager::ExitUnlock, this, &BlockObject::OnExitUnlock);
    events_.Add(&EventManager::CellUnlock, this, &BlockObject::OnCellUnlock);
    events_.Add(&EventManager::DragPos, this, &BlockObject::OnDragPos);
    events_.Add(&EventManager::DraggingCell, this, &BlockObject::OnDraggingCell);
}

// Pairs with OnEnable, so enabling again does not subscribe the handlers twice.
void BlockObject::OnDisable() { events_.Clear(); }

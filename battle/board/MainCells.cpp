/*
 * Turns the grid's movable Facility cells into marker views and shifts them, together with the
 * props on them, by whole cells. The grid is the source: Refresh rebuilds views and bounding box
 * from it, cloning views as needed and hiding the surplus. Move goes the other way, writing the
 * views' coordinates back to the grid, so it relies on an earlier Refresh having left exactly the
 * right views shown.
 */
#include "battle/board/MainCells.h"

#include "battle/BattleRoot.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/Map.h"
#include "battle/board/PropObject.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"

engine::Component* Cell::CopyTo(engine::GameObject* target) const {
    Cell* copy = target->AddComponent<Cell>();
    copy->x = x;
    copy->y = y;
    return copy;
}

// The world position is converted into the space of the grandparent, yet set as local to the
// parent. The two agree only while the parent adds no offset of its own, which is why Refresh
// zeroes the area's transform first.
void PlaceCellView(Cell& view, int32_t x, int32_t y) {
    Map* map = BattleRoot::Current().map.Get();
    engine::Vector3 p = map ? map->GetCellPositon(x, y) : engine::Vector3{};
    if (engine::Transform* parent = view.transform()->parent(); parent && parent->parent())
        p = parent->parent()->InverseTransformPoint(p);
    view.transform()->SetLocalPosition({p.x, p.y, 0});
    view.x = x;
    view.y = y;
    view.gameObject()->SetActive(true);
}

Cell* CellViewAt(std::vector<engine::Handle<Cell>>& cells, std::size_t n, engine::GameObject* parent) {
    // Views destroyed elsewhere leave dead handles; dropping them first makes slot n count live
    // views and keeps front() usable as template.
    std::erase_if(cells, [](const engine::Handle<Cell>& c) { return !c; });
    if (n < cells.size()) return cells[n].Get();
    if (cells.empty()) return nullptr;
    engine::GameObject* copy = engine::Instantiate(cells.front()->gameObject(), parent);
    Cell* cell = copy ? copy->GetComponent<Cell>() : nullptr;
    if (cell) cells.emplace_back(cell);
    return cell;
}

void MainCells::Refresh() {
    transform()->SetLocalPosition({0, 0, 0});
    // Inverted start values let the first cell found set both ends; with no cell they remain, and
    // Width() gives 0 - 8 + 1 = -7.
    xMin = 8;
    xMax = 0;
    yMin = 18;
    yMax = 0;
    std::size_t n = 0;
    BattleRoot& root = BattleRoot::Current();
    GameData* game = root.gameData;
    if (game && root.map) {
        for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x)
            for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y) {
                const CellData& c = game->mMap[x][y];
                if (c.cellType != MapCellType::Facility || c.noDrag) continue;
                Cell* view = CellViewAt(cells, n, gameObject());
                if (!view) break;
                PlaceCellView(*view, x, y);
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
                yMin = std::min(yMin, y);
                yMax = std::max(yMax, y);
                ++n;
            }
    }
    for (std::size_t i = n; i < cells.size(); ++i)
        if (Cell* view = cells[i].Get()) view->gameObject()->SetActive(false);
    EnableColliders(false);
}

void MainCells::EnableColliders(bool enable) {
    std::vector<engine::Collider2D*> colliders;
    gameObject()->GetComponents(colliders);
    for (Cell* view : ShownCells()) view->gameObject()->GetComponentsInChildren(colliders);
    for (engine::Collider2D* c : colliders) c->SetEnabled(enable);
}

std::vector<Cell*> MainCells::ShownCells() const {
    std::vector<Cell*> shown;
    for (const auto& h : cells)
        if (Cell* c = h.Get(); c && c->gameObject()->activeSelf()) shown.push_back(c);
    return shown;
}

void MainCells::Move(int32_t deltaX, int32_t deltaY) {
    BattleRoot& root = BattleRoot::Current();
    GameData* game = root.gameData;
    Map* map = root.map.Get();
    if (!game || !map) return;
    const std::vector<Cell*> shown = ShownCells();
    // Old cells are locked in a first pass and new ones marked in a second, because the two sets
    // overlap. Moving columns 2 and 3 by +1 in one pass would mark column 3 for the first view,
    // then lock it again for the second.
    for (Cell* view : shown) {
        if (GameData::InGrid(view->x, view->y)) game->mMap[view->x][view->y].cellType = MapCellType::Lock;
        view->x += deltaX;
        view->y += deltaY;
    }
    for (Cell* view : shown)
        if (GameData::InGrid(view->x, view->y)) game->mMap[view->x][view->y].cellType = MapCellType::Facility;
    const engine::Vector3 a = map->GetCellPositon(1, 1);
    const engine::Vector3 b = map->GetCellPositon(2, 0);
    if (GameController* board = root.boardController) {
        for (auto& [id, prop] : board->props) {
            PropObject* object = prop.Get();
            // Props off the board or on fixed cells do not belong to the movable area and stay
            // put.
            if (!object || !object->propData || object->propData->IsFree() || object->propData->IsCellNoDrag()) continue;
            PutPos next = object->propData->pos;
            next.startX += deltaX;
            next.endX += deltaX;
            next.startY += deltaY;
            next.endY += deltaY;
            next.centerX -= (a.x - b.x) * static_cast<float>(deltaX);
            next.centerY -= (a.y - b.y) * static_cast<float>(deltaY);
            object->Move(next);
        }
    }
    xMin += deltaX;
    xMax += deltaX;
    yMin += deltaY;
    yMax += deltaY;
}

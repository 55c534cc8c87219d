/*
 * Keeps a stock of marker views in step with the battle grid: Init takes back the old markers,
 * then places one on each Facility cell flagged noDrag. ShowHint walks the placed markers and
 * hangs a pooled plus sign on those that can be taken. HideHint hands the signs back, so it has to
 * run between two ShowHint calls or the signs pile up.
 */
#include "battle/board/NoDragCells.h"

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "battle/board/Map.h"
#include "core/PoolManager.h"
#include "engine/GameObject.h"

void NoDragCells::Init() {
    for (auto& h : cells)
        if (Cell* c = h.Get()) {
            c->gameObject()->SetActive(false);
            caches.push_back(h);
        }
    cells.clear();
    // Drops handles whose view has been destroyed, because caches.front() is dereferenced below
    // without a further check.
    std::erase_if(caches, [](const engine::Handle<Cell>& c) { return !c; });
    BattleRoot& root = BattleRoot::Current();
    GameData* game = root.gameData;
    if (!game || !root.map || caches.empty()) return;
    for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x)
        for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y) {
            const CellData& c = game->mMap[x][y];
            if (c.cellType != MapCellType::Facility || !c.noDrag) continue;
            Cell* view = nullptr;
            // The last cached view is copied, not handed out. With 3 cached views and 5 matching
            // cells, two are reused and three are instantiated.
            if (caches.size() >= 2) {
                view = caches.front().Get();
                caches.erase(caches.begin());
            } else if (engine::GameObject* copy = engine::Instantiate(caches.front()->gameObject(), gameObject())) {
                view = copy->GetComponent<Cell>();
            }
            if (!view) continue;
            cells.emplace_back(view);
            PlaceCellView(*view, x, y);
        }
}

void NoDragCells::ShowHint(const BaseObjectData& data) {
    if (data.width > 1 || data.height > 1) return;
    GameData* game = BattleRoot::Current().gameData;
    if (!game) return;
    for (const auto& h : cells) {
        Cell* view = h.Get();
        if (!view) continue;
        // An occupied cell is still hinted when it is the one the dragged thing itself stands on.
        if (!game->IsEmptyCell(view->x, view->y) && !(view->x == data.x && view->y == data.y)) continue;
        Pool* pool = PoolManager::Instance() ? PoolManager::Instance()->GetPool(kPlusKey) : nullptr;
        engine::GameObject* hint = pool ? pool->objectPool().Get() : nullptr;
        if (!hint) continue;
        hintList.emplace_back(hint);
        hint->SetParent(view->gameObject(), false);
        hint->transform()->SetLocalPosition({0, 0, 0});
        hint->transform()->SetLocalScale({1, 1, 1});
    }
}

void NoDragCells::HideHint() {
    Pool* pool = PoolManager::Instance() ? PoolManager::Instance()->GetPool(kPlusKey) : nullptr;
    for (auto& h : hintList)
        if (engine::GameObject* hint = h.Get()) {
            if (pool) {
                pool->objectPool().Release(hint);
            } else {
                engine::Object::Destroy(hint);
            }
        }
    hintList.clear();
}

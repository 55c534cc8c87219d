/*
 * Lays out the squares of a draggable cell piece and keeps the grid's marks in step with its
 * position. One walk over the shape serves layout, marking and clearing, so all three agree on
 * which squares exist. Init has to come first, because it stores the record the other methods
 * read.
 */
#include "battle/board/CellUnlockObject.h"

#include "battle/BattleRoot.h"
#include "battle/board/BlockObject.h"
#include "battle/board/DragItem.h"
#include "battle/board/GameData.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"
#include "engine/RenderComponents.h"

template <class Visit>
void CellUnlockObject::ForEachSquare(Visit&& visit) const {
    if (!unlockData || !unlockData->cellUnlock) return;
    const auto& model = unlockData->cellUnlock->Model;
    const int32_t w = unlockData->width, h = unlockData->height;
    for (int32_t col = 0; col < w; ++col)
        for (int32_t row = 0; row < h; ++row) {
            // The shape is stored column by column: with a height of 3, column 1 and row 2 is
            // element 5. A model shorter than width x height ends the walk early.
            const std::size_t e = static_cast<std::size_t>(col * h + row);
            if (e >= model.size()) return;
            if (model[e] == 1) visit(col, row);
        }
}

void CellUnlockObject::Init(std::shared_ptr<CellUnlockData> data) {
    unlockData = std::move(data);
    obectType = ObectType::Unlock;
    std::size_t n = 0;
    const int32_t h = unlockData->height;
    ForEachSquare([&](int32_t col, int32_t row) {
        // Destroyed views are dropped first, so that n indexes live squares only; if none is left
        // there is nothing to copy from.
        std::erase_if(cells, [](const auto& c) { return !c; });
        if (n >= cells.size()) {
            if (cells.empty()) return;
            engine::GameObject* copy = engine::Instantiate(cells.front()->gameObject(), gameObject());
            if (!copy) return;
            cells.emplace_back(copy->GetComponent<engine::SpriteRenderer>());
        }
        engine::SpriteRenderer* square = cells[n].Get();
        if (!square) return;
        // Row 0 is the top of the shape while y grows upwards, so rows are flipped: with height 2
        // and centerY 0.5, row 0 lies half a cell above the centre.
        square->transform()->SetLocalPosition(
            {(static_cast<float>(col) - unlockData->centerX) * Constants::CELL_WIDTH,
             (static_cast<float>(h - 1 - row) - unlockData->centerY) * Constants::CELL_HEIGHT, 0});
        // A copied square carries an unbound DragItem, so each one is bound to the record here.
        if (DragItem* drag = square->GetComponent<DragItem>()) drag->InitCellUnlock(unlockData.get());
        ++n;
    });
    SetShown(adObject, false);
    if (unlockData->ad) {
        BattleRoot::Current().Ads().PreLoadVideoReward(RewardVideoType::BattleAdvancedCell);
        if (unlockData->cellUnlock) ShowBubble(unlockData->cellUnlock->Bubble.str());
    }
    width = Constants::CELL_WIDTH * static_cast<float>(unlockData->width) + 0.4f;
}

void CellUnlockObject::ShowBubble(const std::string& key) {
    auto* resources = ResourceManager::Instance();
    auto it = resources ? resources->objects.find(key) : decltype(resources->objects.end()){};
    if (!resources || it == resources->objects.end()) return;
    engine::GameObject* bubble = it->second->Instantiate(gameObject());
    if (!bubble) return;
    bubble->transform()->SetLocalPosition({0, 0, -0.1f});
    bubbleObject = bubble->handle();
}

void CellUnlockObject::OnUnlockCellUpdate(int id) {
    // The ad flag has to be cleared before the event is raised; while it is set, the bubble stays.
    if (!unlockData || id != unlockData->id || unlockData->ad) return;
    SetShown(adObject, false);
    SetShown(bubbleObject, false);
}

void CellUnlockObject::Move(int32_t startX, int32_t startY) {
    if (!unlockData || (startX == unlockData->x && startY == unlockData->y)) return;
    // Clearing uses the old position still in the record, so it must run before x and y change.
    RemoveMapData();
    if (GameData* game = BattleRoot::Current().gameData)
        ForEachSquare([&](int32_t col, int32_t row) { game->SetUnlockPos(startX + col, startY + row, unlockData->id); });
    unlockData->x = startX;
    unlockData->y = startY;
}

void CellUnlockObject::RemoveMapData() {
    GameData* game = BattleRoot::Current().gameData;
    if (!game || !unlockData) return;
    ForEachSquare([&](int32_t col, int32_t row) {
        game->RemoveUnlock(unlockData->x + col, unlockData->y + row, unlockData->id);
    });
}

void CellUnlockObject::PutBack() {
    // Moving to the free position takes the marks off the grid before the view returns.
    Move(Constants::FREE_POS, Constants::FREE_POS);
    BaseObject::PutBack();
}

void CellUnlockObject::OnEnable() { events_.Add(&EventManager::UnluckCellUpdate, this, &CellUnlockObject::OnUnlockCellUpdate); }
void CellUnlockObject::OnDisable() { events_.Clear(); }

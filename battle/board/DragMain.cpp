/*
 * Lets the player drag the main area and turns the release into a shift by whole cells. A press
 * stores the start position, drag events add the world distance moved since the last one, and the
 * release puts the area back and asks PutMain for the shift. The press and the release raise
 * DraggingCell true and false as a pair.
 */
#include "battle/board/DragMain.h"

#include "battle/BattleMath.h"
#include "battle/BattleRoot.h"
#include "battle/board/DragItem.h"
#include "battle/board/GameController.h"
#include "core/EventManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

uint32_t DragMain::HandledPointerEvents() const {
    using engine::PointerBit;
    using T = engine::PointerEventType;
    return PointerBit(T::Down) | PointerBit(T::Up) | PointerBit(T::BeginDrag) | PointerBit(T::Drag) | PointerBit(T::EndDrag);
}

void DragMain::OnPointerEvent(engine::PointerEventType type, engine::PointerEventData& data) {
    switch (type) {
        case engine::PointerEventType::Down: OnPointerDown(data.position); break;
        case engine::PointerEventType::Drag: OnDrag(data.position); break;
        case engine::PointerEventType::Up: OnPointerUp(); break;
        default: break;
    }
}

void DragMain::OnPointerDown(engine::Vector2 screen) {
    engine::Transform* t = dragTrans.Get();
    if (!t) return;
    isDragging = true;
    oriPos = t->localPosition();
    prePos = DragItem::WorldOf(screen);
    if (auto* bus = EventManager::Instance()) bus->EmitDraggingCell(true, nullptr);
}

void DragMain::OnDrag(engine::Vector2 screen) {
    engine::Transform* t = dragTrans.Get();
    if (!isDragging || !t) return;
    const engine::Vector3 w = DragItem::WorldOf(screen);
    const engine::Vector3 p = t->localPosition();
    // z takes the same step as y, so the depth keeps following the height during the drag.
    t->SetLocalPosition({p.x + w.x - prePos.x, p.y + w.y - prePos.y, p.z + w.y - prePos.y});
    prePos = w;
}

void DragMain::OnPointerUp() {
    engine::Transform* t = dragTrans.Get();
    if (!isDragging || !t) return;
    isDragging = false;
    const engine::Vector3 p = t->localPosition();
    // Rounded half to even, so a release exactly half a cell away stays put.
    const int32_t dx = battle::RoundToInt((p.x - oriPos.x) / Constants::CELL_WIDTH);
    const int32_t dy = battle::RoundToInt((p.y - oriPos.y) / Constants::CELL_HEIGHT);
    // Back to the start first, because PutMain adds the whole-cell shift to the current position.
    // dy is negated since rows count downward: a drag of 1.6 cells up gives dy 2 and a row shift
    // of -2.
    t->SetLocalPosition(oriPos);
    if ((dx != 0 || dy != 0))
        if (GameController* board = BattleRoot::Current().boardController) board->PutMain(dx, -dy);
    if (auto* bus = EventManager::Instance()) bus->EmitDraggingCell(false, nullptr);
}

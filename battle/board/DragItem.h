// The pointer handler on every shelf and board item (a prop object, each square of a cell
// piece): it tells a click from a drag, moves the item under the finger, previews the footprint,
// offers the rewarded video of an item that must be unlocked first, and on release sends the
// drop as a battle command (Drop, DropCell), which the board takes or sends back to the shelf.
//
// Design note. It takes the engine's pointer events on its collider (down, drag, up), the same
// in the window, under the headless scenario runner and in tests. The engine starts a drag once
// the pointer has moved its drag threshold; this handler then needs a further move of more than
// 0.02 pixels between drag events to pick the item up. Events, in order: a prop raises PickUp,
// PropSelect (true), then per move DragPos and DragWorldPos, and on release DragPos (none),
// PutBack when it goes back, PropSelect (false) and DragEnd; a cell piece raises PickUp,
// EnterUnlock, DraggingCell (true), and on release PutBack when refused, DraggingCell (false)
// and DragEnd. OnDragItemRelease (a screen button pressed) completes a running drag as a release.
// Lift and Land are the board's half of this (the pick-up and the put-down with their events),
// shared with the drop commands: a drop with no drag running lifts the item first, so a scenario
// or a replay leaves the board, the shelf and the events as the drag would. The sounds, the
// carrying under the finger and the footprint preview stay the drag's.
#pragma once

#include "battle/BusSubscriptions.h"
#include "battle/board/BaseObject.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ObjectCopy.h"
#include "engine/ui/EventSystem.h"
#include "engine/Vector.h"

class BaseObjectData;
class CellUnlockData;
class PropData;

class DragItem : public engine::Component, public engine::PointerHandler, public engine::CopyableComponent {
public:
    static constexpr float kPickUpDistance = 0.02f;  // screen pixels between two drag events

    bool isDragging = false;
    bool isClick = true;
    engine::Vector2 lastPos;
    engine::Handle<engine::Transform> dragTrans;
    engine::Handle<BaseObject> baseObject;
    BaseObjectData* objectData = nullptr;
    CellUnlockData* unlockData = nullptr;
    PropData* propData = nullptr;
    bool adClick = false;

    // The world point under a screen point (the main camera, screen depth 0).
    static engine::Vector3 WorldOf(engine::Vector2 screen);

    // Picks the item up: PickUp, then a prop leaves the stack cell and raises PropSelect (true), a
    // cell piece raises EnterUnlock and DraggingCell (true). Exactly one of prop, piece is given.
    static void Lift(BaseObject* object, PropData* prop, CellUnlockData* piece);
    // Puts the lifted item in the air above the world point, as a drag's move does.
    static void Carry(engine::Transform* item, const PropData* prop, engine::Vector3 world);
    // Puts the item down at the world point as the board's drop rules take it (a prop: placed,
    // swapped, merged or parked, else merged onto its twin on the shelf; a piece: laid on locked
    // cells); without a point, or refused, it goes back (PutBack). Then PropSelect (false) or
    // DraggingCell (false), and DragEnd. Whether the board took it.
    static bool Land(BaseObject* object, PropData* prop, CellUnlockData* piece, const engine::Vector2* at);

    void InitProp(PropData* data);
    void InitCellUnlock(CellUnlockData* data);

    void OnPointerDown(engine::Vector2 screen);
    void OnDrag(engine::Vector2 screen);
    void OnPointerUp();

    uint32_t HandledPointerEvents() const override;
    void OnPointerEvent(engine::PointerEventType type, engine::PointerEventData& data) override;
    engine::Component* CopyTo(engine::GameObject* target) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    BaseObjectData* Record() const { return objectData; }
    void StartDrag();
    void DragTo(engine::Vector2 screen);
    void Release();
    void OfferVideo();
    void OnDragItemRelease();
    BusSubscriptions events_;
};

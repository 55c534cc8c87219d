// The pointer handler on every shelf and board item (a prop object, each square of a cell
// piece): it tells a click from a drag, moves the item under the finger, previews the footprint,
// offers the rewarded video of an item that must be unlocked first, and on release asks the
// board controller to put the item down or sends it back to the shelf.
//
// Design note. It takes the engine's pointer events on its collider (down, drag, up), the same
// in the window, under the headless scenario runner and in tests. The engine starts a drag once
// the pointer has moved its drag threshold; this handler then needs a further move of more than
// 0.02 pixels between drag events to pick the item up. Events, in order: a prop raises PickUp,
// PropSelect (true), then per move DragPos and DragWorldPos, and on release DragPos (none),
// PutBack when it goes back, PropSelect (false) and DragEnd; a cell piece raises PickUp,
// EnterUnlock, DraggingCell (true), and on release PutBack when refused, DraggingCell (false)
// and DragEnd. OnDragItemRelease (a screen button pressed) completes a running drag as a release.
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

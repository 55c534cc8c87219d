// The pointer handler of the main facility area in cell-unlock mode: the player drags the area
// and, on release, it shifts by the whole cells it was moved (rounded half to even), when the
// board controller allows the target.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/EventSystem.h"
#include "engine/Vector.h"

class DragMain : public engine::Component, public engine::PointerHandler {
public:
    engine::Handle<engine::Transform> dragTrans;
    bool isDragging = false;
    engine::Vector3 oriPos;
    engine::Vector3 prePos;

    void OnPointerDown(engine::Vector2 screen);
    void OnDrag(engine::Vector2 screen);
    void OnPointerUp();

    uint32_t HandledPointerEvents() const override;
    void OnPointerEvent(engine::PointerEventType type, engine::PointerEventData& data) override;
};

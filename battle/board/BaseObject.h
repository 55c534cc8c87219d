// The base of the things that lie on board cells (props, relics, cell pieces): what kind it is,
// its width on the shelf and the shelf slot it last held; a tap on it (the engine's click on its
// collider) calls OnClick, and a thing sent back to the shelf tilts at random.
#pragma once

#include <cstdint>

#include "battle/board/BaseObjectData.h"
#include "battle/board/BoardEnums.h"
#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

// Visits the footprint cells (col, row) of the record's shape, column by column (entry
// col × height + row is 1); entries past the end of the shape count as empty.
template <class Visit>
void ForEachShapeCell(const BaseObjectData& data, Visit&& visit) {
    for (int32_t col = 0; col < data.width; ++col)
        for (int32_t row = 0; row < data.height; ++row) {
            const std::size_t k = static_cast<std::size_t>(col * data.height + row);
            if (k < data.shapeData.size() && data.shapeData[k] == 1) visit(col, row);
        }
}

class BaseObject : public engine::Component, public engine::PointerHandler {
public:
    ObectType obectType = ObectType::None;
    float width = 0;     // world units on the shelf
    int32_t preIndex = -1;
    bool lifted = false;  // picked up by a drag (or a drop command) and not put down yet

    // Turns to a random tilt in [−10, 10] degrees over 0.4 s of real time.
    virtual void PutBack();
    virtual void OnClick() {}

    uint32_t HandledPointerEvents() const override { return engine::PointerBit(engine::PointerEventType::Click); }
    void OnPointerEvent(engine::PointerEventType type, engine::PointerEventData&) override {
        if (type == engine::PointerEventType::Click) OnClick();
    }
};

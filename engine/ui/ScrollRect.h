// A scroll view: dragging (or the wheel) moves the content inside the viewport, clamped so the
// content covers the viewport, with inertia after a drag. The content hangs from the
// viewport's upper left corner (anchors and pivot at the top left), which the builder sets up:
// its anchored position is then (−scrolled x, +scrolled y).
#pragma once

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UICopy.h"

namespace engine {

class ScrollRect : public Component, public PointerHandler, public UICopy<ScrollRect> {
public:
    enum class MovementType { Unrestricted, Clamped };
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // empty: this object's rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 30;
    UIEvent<Vector2> onValueChanged;

    void RemapReferences(const CopyMap& map) override {
        content = map.Map(content);
        viewport = map.Map(viewport);
        onValueChanged.RemoveAllListeners();
        velocity_ = {};
        dragging_ = false;
    }

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }
    // How far the content is scrolled, in canvas units (x right, y down), and the limits.
    Vector2 scrollOffset() const;
    Vector2 maxScrollOffset() const;
    void SetScrollOffset(Vector2 offset);
    // 0..1 each way; y 1 at the top, as the usual engines have it.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 n);
    Vector2 viewportSize() const;

    uint32_t HandledPointerEvents() const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* View() const;
    Vector2 Clamp(Vector2 offset) const;
    Vector2 dragStartOffset_{};
    Vector2 dragStartPointer_{};
    Vector2 lastOffset_{};
    Vector2 velocity_{};
    bool dragging_ = false;
};

}  // namespace engine

/*
 * Keeps a value within its limits and shows it by moving the anchors of a fill and a handle.
 * Pointer positions become a 0..1 fraction along the slider, then a value, and end in Set, as do
 * calls from code. Set clamps, rounds if asked, redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::Set(float v, bool notify) {
    // The limits may be given in reverse. With min 10 and max 0, a value of 7 is accepted and its
    // normalized value is 0.3.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) {
        // An unchanged value raises no event, but is redrawn in case the limits or rectangles
        // changed.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        float& lo = axis == 0 ? mn.x : mn.y;
        float& hi = axis == 0 ? mx.x : mx.y;
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (reverse) lo = 1 - n; else hi = n;
        fill->SetAnchorMin(mn);
        fill->SetAnchorMax(mx);
    }
    if (RectTransform* h = handleRect.Get()) {
        float at = reverse ? 1 - n : n;
        // Both anchors meet at one point along the axis, while across it the handle stretches over
        // its parent.
        Vector2 mn{0, 0}, mx{1, 1};
        (axis == 0 ? mn.x : mn.y) = at;
        (axis == 0 ? mx.x : mx.y) = at;
        h->SetAnchorMin(mn);
        h->SetAnchorMax(mx);
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    RectTransform* area = GetComponent<RectTransform>();
    if (!area) return;
    RectF r = area->worldRect();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    float len = horizontal ? r.w : r.h;
    if (len <= 0) return;
    float n = Mathf::Clamp01(horizontal ? (screen.x - r.x) / len : (screen.y - r.y) / len);
    // A pointer a quarter of the way from the left means 0.75 on a right-to-left slider.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnWidgetEvent(PointerEventType type, PointerEventData& data) {
    if (!IsInteractable()) return;
    switch (type) {
        // Without the threshold, the handle follows from the smallest movement.
        case PointerEventType::InitializePotentialDrag: data.useDragThreshold = false; break;
        case PointerEventType::Down:
        case PointerEventType::Drag: SetFromPointer(data.position); break;
        default: break;
    }
}

}  // namespace engine

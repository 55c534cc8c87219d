/*
 * Scrolls a content rectangle in answer to drags, the wheel, callers and leftover velocity. All of
 * them go through SetScrollOffset, which clamps the request, writes the content's anchored
 * position and raises onValueChanged if the offset changed. The offset is not stored separately
 * but read back from that position. Pointer events switch dragging on and off, while LateUpdate
 * derives a velocity from the movement during a drag and lets the content glide afterwards.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    RectTransform* v = viewport.Get();
    return v ? v : GetComponent<RectTransform>();
}

Vector2 ScrollRect::viewportSize() const {
    RectTransform* v = View();
    return v ? v->size() : Vector2{};
}

Vector2 ScrollRect::scrollOffset() const {
    RectTransform* c = content.Get();
    return c ? Vector2{-c->anchoredPosition().x, c->anchoredPosition().y} : Vector2{};
}

Vector2 ScrollRect::maxScrollOffset() const {
    RectTransform* c = content.Get();
    if (!c) return {};
    // The content's size now, from its anchors when the layout has not seen it yet.
    Vector2 size = c->size();
    if (c->anchorMin().x == c->anchorMax().x) size.x = c->sizeDelta().x;
    if (c->anchorMin().y == c->anchorMax().y) size.y = c->sizeDelta().y;
    Vector2 view = viewportSize();
    // Content smaller than the viewport gives a limit of 0, so it cannot be scrolled.
    return {std::max(0.f, size.x - view.x), std::max(0.f, size.y - view.y)};
}

Vector2 ScrollRect::Clamp(Vector2 o) const {
    // A locked axis keeps its present offset whatever was asked, though the limits below still
    // apply to it.
    if (!horizontal) o.x = scrollOffset().x;
    if (!vertical) o.y = scrollOffset().y;
    if (movementType == MovementType::Unrestricted) return o;
    Vector2 max = maxScrollOffset();
    return {std::clamp(o.x, 0.f, max.x), std::clamp(o.y, 0.f, max.y)};
}

void ScrollRect::SetScrollOffset(Vector2 offset) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 before = scrollOffset();
    Vector2 o = Clamp(offset);
    c->SetAnchoredPosition({-o.x, o.y});
    if (o.x != before.x || o.y != before.y) onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 max = maxScrollOffset(), o = scrollOffset();
    // An offset of 100 out of 400 gives y 0.75. An axis with nothing to scroll reports its start,
    // x 0 or y 1, and avoids a division by zero.
    return {max.x > 0 ? o.x / max.x : 0, max.y > 0 ? 1 - o.y / max.y : 1};
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    Vector2 max = maxScrollOffset();
    SetScrollOffset({n.x * max.x, (1 - n.y) * max.y});
}

uint32_t ScrollRect::HandledPointerEvents() const {
    return kDragEvents | PointerBit(PointerEventType::Scroll);
}

void ScrollRect::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    RectTransform* view = View();
    Vector2 scale = view ? view->worldScale() : Vector2{1, 1};
    if (scale.x == 0) scale.x = 1;
    if (scale.y == 0) scale.y = 1;
    switch (type) {
        // A press stops a running glide even if no drag follows.
        case PointerEventType::InitializePotentialDrag: velocity_ = {}; break;
        case PointerEventType::BeginDrag:
            dragging_ = true;
            dragStartOffset_ = scrollOffset();
            // From the press, so the content stays under the finger once the threshold is passed.
            dragStartPointer_ = data.pressPosition;
            lastOffset_ = dragStartOffset_;
            break;
        case PointerEventType::Drag: {
            if (!dragging_) break;
            Vector2 moved = data.position - dragStartPointer_;
            // Dragging up (screen y grows) scrolls down the content.
            SetScrollOffset({dragStartOffset_.x - moved.x / scale.x, dragStartOffset_.y + moved.y / scale.y});
            break;
        }
        case PointerEventType::EndDrag: dragging_ = false; break;
        case PointerEventType::Scroll:
            StopMovement();
            SetScrollOffset(scrollOffset() + Vector2{data.scrollDelta.x, -data.scrollDelta.y} * scrollSensitivity);
            break;
        default: break;
    }
}

void ScrollRect::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vector2 now = scrollOffset();
    if (dragging_) {
        if (inertia) {
            Vector2 v = (now - lastOffset_) / dt;
            // Blends towards the latest speed so one uneven frame does not decide the glide. A
            // frame of 0.02 s moves it a fifth of the way.
            velocity_ = Vector2::Lerp(velocity_, v, std::min(1.f, dt * 10));
        }
    } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
        // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is 135
        // after one second.
        float keep = std::pow(decelerationRate, dt);
        velocity_ = velocity_ * keep;
        if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
        if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
        Vector2 next = now + velocity_ * dt;
        SetScrollOffset(next);
        Vector2 got = scrollOffset();
        // A difference means the offset was clamped at an edge, so movement on that axis ends.
        if (got.x != next.x) velocity_.x = 0;
        if (got.y != next.y) velocity_.y = 0;
    } else if (!inertia) {
        velocity_ = {};
    }
    // Read after any glide step, so the next drag speed covers just the movement since this frame.
    lastOffset_ = scrollOffset();
}

}  // namespace engine

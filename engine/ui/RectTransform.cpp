/*
 * Converts between the ways of describing a UI rectangle and tests screen points against it. Edits
 * by corner, margin or total size are rewritten as anchors, sizeDelta and anchoredPosition, and
 * all of them end in Write, which notifies the layout. The screen queries read the world values of
 * the last layout, so they do not see later edits until the next one.
 */
#include "engine/ui/RectTransform.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace {
Vector2 ParentSize(const RectTransform& rt) {
    GameObject* p = rt.gameObject()->parent();
    RectTransform* prt = p ? p->GetComponent<RectTransform>() : nullptr;
    return prt ? prt->size() : Vector2{};
}
}  // namespace

void RectTransform::Write(Vector2& field, Vector2 v) {
    // Comparing bits makes rewriting the same NaN no change, while 0 to -0 counts as one.
    if (std::bit_cast<uint64_t>(field) == std::bit_cast<uint64_t>(v)) return;
    field = v;
    UILayout::ElementChanged(gameObject());
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The opposite corner is taken first, because the setters below would move it. With corners 0
    // and 100 and pivot 0.5, a new min of 20 gives size 80 and position 60, and max stays 100.
    Vector2 max = offsetMax();
    const Vector2 size = max - v;
    SetSizeDelta(size);
    SetAnchoredPosition({v.x + size.x * pivot_.x, v.y + size.y * pivot_.y});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 min = offsetMin();
    const Vector2 size = v - min;
    SetSizeDelta(size);
    SetAnchoredPosition({min.x + size.x * pivot_.x, min.y + size.y * pivot_.y});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin({left, bottom});
    // offsetMax counts outward from the upper right anchor, so inward margins are negated.
    SetOffsetMax({-right, -top});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // In a parent 400 wide with anchors 0 and 1, a size of 300 is stored as -100. Without a parent
    // rectangle the parent counts as zero.
    Vector2 parent = ParentSize(*this);
    if (axis == 0)
        SetSizeDelta({size - parent.x * (anchorMax_.x - anchorMin_.x), sizeDelta_.y});
    else
        SetSizeDelta({sizeDelta_.x, size - parent.y * (anchorMax_.y - anchorMin_.y)});
}

namespace {
Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    if (worldAngle_ == 0) return worldRect_.Contains(screen);
    Vector2 c = worldRect_.Center();
    // worldRect_ is kept unrotated, so the point is turned back about the centre instead.
    return worldRect_.Contains(c + Rotate(screen - c, -worldAngle_));
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    if (worldAngle_ != 0) screen = worldRect_.Center() + Rotate(screen - worldRect_.Center(), -worldAngle_);
    Vector2 pivotScreen{worldRect_.x + worldRect_.w * pivot_.x, worldRect_.y + worldRect_.h * pivot_.y};
    // A zero scale is replaced by 1 to avoid dividing by zero.
    return {(screen.x - pivotScreen.x) / (worldScale_.x != 0 ? worldScale_.x : 1),
            (screen.y - pivotScreen.y) / (worldScale_.y != 0 ? worldScale_.y : 1)};
}

RectTransform* RectTransform::Of(const GameObject* go) { return go ? go->GetComponent<RectTransform>() : nullptr; }

}  // namespace engine

#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {
Vector2 ParentSize(const RectTransform& rt) {
    GameObject* p = rt.gameObject()->parent();
    RectTransform* prt = p ? p->GetComponent<RectTransform>() : nullptr;
    return prt ? prt->size() : Vector2{};
}
}  // namespace

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 max = offsetMax();
    sizeDelta = max - v;
    anchoredPosition = {v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y};
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 min = offsetMin();
    sizeDelta = v - min;
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({left, bottom});
    SetOffsetMax({-right, -top});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parent = ParentSize(*this);
    if (axis == 0)
        sizeDelta.x = size - parent.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parent.y * (anchorMax.y - anchorMin.y);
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
    return worldRect_.Contains(c + Rotate(screen - c, -worldAngle_));
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    if (worldAngle_ != 0) screen = worldRect_.Center() + Rotate(screen - worldRect_.Center(), -worldAngle_);
    Vector2 pivotScreen{worldRect_.x + worldRect_.w * pivot.x, worldRect_.y + worldRect_.h * pivot.y};
    return {(screen.x - pivotScreen.x) / (worldScale_.x != 0 ? worldScale_.x : 1),
            (screen.y - pivotScreen.y) / (worldScale_.y != 0 ? worldScale_.y : 1)};
}

RectTransform* RectTransform::Of(const GameObject* go) { return go ? go->GetComponent<RectTransform>() : nullptr; }

}  // namespace engine

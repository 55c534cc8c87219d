// The rectangle of a UI element: anchors (fractions of the parent's rectangle), a pivot, the
// anchored position of the pivot and the size beyond the anchors, as on the usual engines.
// UI positions are canvas units with y up; the layout pass writes the resulting local position
// into the object's Transform (so tweens of the Transform keep working) and keeps the world
// rectangle in screen pixels, origin at the bottom left, for drawing and ray casts.
// Every input of the layout is set through a setter that tells the layout of a real change, so
// a canvas is laid out again only when something in it changed (engine/ui/UILayout).
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Transform.h"
#include "engine/Vector.h"
#include "engine/ui/UICopy.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UILayout.h"

namespace engine {

class Canvas;

// Sizes an element asks of a layout group along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class RectTransform : public Component, public UICopy<RectTransform> {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { Write(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { Write(anchorMax_, v); }
    // Both anchors at once (one point, or a stretch between two).
    void SetAnchors(Vector2 min, Vector2 max) {
        Write(anchorMin_, min);
        Write(anchorMax_, max);
    }
    void SetPivot(Vector2 v) { Write(pivot_, v); }
    void SetAnchoredPosition(Vector2 v) { Write(anchoredPosition_, v); }
    void SetSizeDelta(Vector2 v) { Write(sizeDelta_, v); }
    // Raised after a layout that changed the size (canvas units), not on the first one.
    UIEvent<Vector2> onSizeChanged;
    void RemapReferences(const CopyMap&) override { onSizeChanged.RemoveAllListeners(); }

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Stretches over the parent with margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Size through sizeDelta, whatever the anchors (needs the parent's size from the last layout).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Local rectangle around the pivot, as of the last layout (x, y = lower left).
    RectF rect() const { return rect_; }
    Vector2 size() const { return {rect_.w, rect_.h}; }
    // Screen pixels (origin bottom left) as of the last layout: the rectangle before its
    // rotation, placed where its rotated centre is. worldAngle turns it about that centre.
    RectF worldRect() const { return worldRect_; }
    // Degrees counter-clockwise, the z rotations of this object and its parents summed.
    float worldAngle() const { return worldAngle_; }
    // Canvas units to screen pixels along each axis.
    Vector2 worldScale() const { return worldScale_; }
    bool ContainsScreenPoint(Vector2 screen) const;
    // Screen point → point in this rectangle's local space (around the pivot).
    Vector2 ScreenToLocal(Vector2 screen) const;

    // State the layout pass found for this element: the product of the canvas groups' alpha,
    // whether the groups allow interaction and ray casts, and the layout sizes it asks for.
    float groupAlpha() const { return groupAlpha_; }
    bool groupsInteractable() const { return groupsInteractable_; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    LayoutSizes layoutSizes(int axis) const {
        return sizesKept_ ? layoutSizes_[axis] : UILayout::OwnSizes(*this, axis);
    }

    static RectTransform* Of(const GameObject* go);

private:
    friend class UILayout;
    friend struct UILayoutPass;
    // Stores the value; a change of its bits is told to the layout.
    void Write(Vector2& field, Vector2 v);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    RectF rect_{-50, -50, 100, 100};
    RectF worldRect_{};
    Vector2 worldScale_{1, 1};
    float worldAngle_ = 0;
    Vector3 written_{};  // the Transform local position the last layout wrote
    bool wroteOnce_ = false;
    Vector2 laidOutSize_{-1, -1};
    float groupAlpha_ = 1;
    bool groupsInteractable_ = true;
    bool blocksRaycasts_ = true;
    LayoutSizes layoutSizes_[2];
    bool sizesKept_ = false;  // layoutSizes_ are the last pass's (a group or fitter read them)
    // Kept from the last pass for a pass over a subtree alone: where this element stands in
    // its canvas's last full pass (that pass's number, its place in hierarchy order and one past
    // its subtree's last element), where its subtree's entries start in the canvas's lists and
    // how many there are, and the state its children start from.
    uint64_t laidOutIn_ = 0;
    uint32_t order_ = 0, orderEnd_ = 0;
    uint32_t drawFirst_ = 0, drawCount_ = 0, rayFirst_ = 0, rayCount_ = 0;
    Vector2 worldPivot_{};
    std::optional<RectF> childClip_;
};

}  // namespace engine

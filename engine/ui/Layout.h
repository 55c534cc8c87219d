// Automatic layout: layout elements (size wishes), horizontal, vertical and grid layout groups
// that place and size their active children, the content-size fitter, and the rebuilder.
// The layout pass runs before drawing for every canvas in which something changed; "mark for
// rebuild" asks for that pass and "rebuild now" runs it at once, so positions can be read in the
// same frame. The fields the pass reads are set through setters that tell it of a change.
#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UICopy.h"
#include "engine/ui/UILayout.h"

namespace engine {

class RectTransform;

// Overrides an element's sizes for layout groups; -1 leaves a size to the element.
class LayoutElement : public Component, public UICopy<LayoutElement> {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    float minWidth() const { return minWidth_; }
    float minHeight() const { return minHeight_; }
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }
    float flexibleWidth() const { return flexibleWidth_; }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetIgnoreLayout(bool v) { SetLayoutInput(*this, ignoreLayout_, v); }
    void SetMinWidth(float v) { SetLayoutInput(*this, minWidth_, v); }
    void SetMinHeight(float v) { SetLayoutInput(*this, minHeight_, v); }
    void SetPreferredWidth(float v) { SetLayoutInput(*this, preferredWidth_, v); }
    void SetPreferredHeight(float v) { SetLayoutInput(*this, preferredHeight_, v); }
    void SetFlexibleWidth(float v) { SetLayoutInput(*this, flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { SetLayoutInput(*this, flexibleHeight_, v); }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component {
public:
    const RectOffset& padding() const { return padding_; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetPadding(RectOffset v) { SetLayoutInput(*this, padding_, v); }
    void SetChildAlignment(TextAnchor v) { SetLayoutInput(*this, childAlignment_, v); }

    // Sizes this group asks of its parent (worked out by the layout pass).
    const LayoutSizes& sizes(int axis) const { return sizes_[axis]; }

protected:
    friend class UILayout;
    friend struct UILayoutPass;
    virtual void CalculateLayout(int axis) = 0;
    virtual void SetLayout(int axis) = 0;
    // Active children taking part (not ignoring layout).
    std::vector<RectTransform*> rectChildren_;
    LayoutSizes sizes_[2];
    // Offset of a block of `size` inside the group along the axis, after the padding.
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Places the child on the axis: position from the top (or left) edge, size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    bool childControlWidth() const { return childControlWidth_; }
    bool childControlHeight() const { return childControlHeight_; }
    bool childScaleWidth() const { return childScaleWidth_; }
    bool childScaleHeight() const { return childScaleHeight_; }
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetSpacing(float v) { SetLayoutInput(*this, spacing_, v); }
    void SetChildForceExpandWidth(bool v) { SetLayoutInput(*this, childForceExpandWidth_, v); }
    void SetChildForceExpandHeight(bool v) { SetLayoutInput(*this, childForceExpandHeight_, v); }
    void SetChildControlWidth(bool v) { SetLayoutInput(*this, childControlWidth_, v); }
    void SetChildControlHeight(bool v) { SetLayoutInput(*this, childControlHeight_, v); }
    void SetChildScaleWidth(bool v) { SetLayoutInput(*this, childScaleWidth_, v); }
    void SetChildScaleHeight(bool v) { SetLayoutInput(*this, childScaleHeight_, v); }
    void SetReverseArrangement(bool v) { SetLayoutInput(*this, reverseArrangement_, v); }

protected:
    void CalcAlongAxis(int axis, bool vertical);
    void SetChildrenAlongAxis(int axis, bool vertical);

private:
    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup, public UICopy<HorizontalLayoutGroup> {
protected:
    void CalculateLayout(int axis) override { CalcAlongAxis(axis, false); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup, public UICopy<VerticalLayoutGroup> {
protected:
    void CalculateLayout(int axis) override { CalcAlongAxis(axis, true); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

class GridLayoutGroup : public LayoutGroup, public UICopy<GridLayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return startCorner_; }
    Axis startAxis() const { return startAxis_; }
    Vector2 cellSize() const { return cellSize_; }
    Vector2 spacing() const { return spacing_; }
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void SetStartCorner(Corner v) { SetLayoutInput(*this, startCorner_, v); }
    void SetStartAxis(Axis v) { SetLayoutInput(*this, startAxis_, v); }
    void SetCellSize(Vector2 v) { SetLayoutInput(*this, cellSize_, v); }
    void SetSpacing(Vector2 v) { SetLayoutInput(*this, spacing_, v); }
    void SetConstraint(Constraint v) { SetLayoutInput(*this, constraint_, v); }
    void SetConstraintCount(int v) { SetLayoutInput(*this, constraintCount_, v); }

    // Columns and rows for the current children and width.
    int ColumnCount(float width) const;
    int RowCount(float width) const;

protected:
    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

private:
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

class ContentSizeFitter : public Component, public UICopy<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit() const { return horizontalFit_; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetHorizontalFit(FitMode v) { SetLayoutInput(*this, horizontalFit_, v); }
    void SetVerticalFit(FitMode v) { SetLayoutInput(*this, verticalFit_, v); }

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

class LayoutRebuilder {
public:
    // Asks for the layout of the element's canvas; the pass before drawing does it.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out the element's whole canvas now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The sizes an element asks of a layout group (after the last layout of its canvas).
    static LayoutSizes SizesOf(RectTransform* rect, int axis);
};

}  // namespace engine

// Automatic layout: layout elements (size wishes), horizontal, vertical and grid layout groups
// that place and size their active children, the content-size fitter, and the rebuilder.
// The layout pass runs for every canvas each frame before drawing; "mark for rebuild" asks for
// that pass and "rebuild now" runs it at once, so positions can be read in the same frame.
#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UICopy.h"

namespace engine {

class RectTransform;

// Overrides an element's sizes for layout groups; -1 leaves a size to the element.
class LayoutElement : public Component, public UICopy<LayoutElement> {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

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
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool vertical);
    void SetChildrenAlongAxis(int axis, bool vertical);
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

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for the current children and width.
    int ColumnCount(float width) const;
    int RowCount(float width) const;

protected:
    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
};

class ContentSizeFitter : public Component, public UICopy<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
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

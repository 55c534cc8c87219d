/*
 * Turns the size wishes of children into places and sizes inside row, column and grid groups. For
 * each axis a calculate step folds the children into sizes_, and a set step then positions them
 * within the group's current rectangle. Row and column groups read sizes_ back while placing, so
 * the calculate step must come first. Axis 0 is x and axis 1 is y, and positions run from the left
 * or top edge until the last moment, when they become anchored positions. A grid's height depends
 * on its width, so its width has to be laid out before axis 1 is calculated.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace {
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
Vector2 With(Vector2 v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
}
float RectSize(const RectTransform* rt, int axis) { return axis == 0 ? rt->rect().w : rt->rect().h; }
// Size along the axis without the layout: a point anchor means sizeDelta is the size.
float OwnSize(const RectTransform* rt, int axis) {
    // With stretched anchors sizeDelta is only a difference from the anchored span, so the size
    // has to come from the rectangle of the last layout.
    return Axis(rt->anchorMin(), axis) == Axis(rt->anchorMax(), axis) ? Axis(rt->sizeDelta(), axis)
                                                                      : RectSize(rt, axis);
}
}  // namespace

// --- LayoutGroup -------------------------------------------------------------------------

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on the anchor values running row by row, three to a row: 5 gives 5 % 3 = 2, so 1 on x
    // (right), and 5 / 3 = 1, so 0.5 on y (middle).
    int a = static_cast<int>(childAlignment());
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const RectOffset& pad = padding();
    float required = requiredWithoutPadding + (axis == 0 ? pad.horizontal() : pad.vertical());
    float available = RectSize(GetComponent<RectTransform>(), axis);
    // Width 200 with padding 10 + 10 and content 100 leaves 80, so centred content starts at 10 +
    // 40 = 50. A negative surplus is kept: content that is too large then overhangs according to
    // the alignment.
    float surplus = available - required;
    return (axis == 0 ? pad.left : pad.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // Children of a group hang from its upper left corner.
    child->SetAnchors({0, 1}, {0, 1});
    // The size goes in before the position, because the position step reads sizeDelta back to find
    // the pivot.
    child->SetSizeDelta(With(child->sizeDelta(), axis, size));
    SetChildPositionAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float pos) {
    child->SetAnchors({0, 1}, {0, 1});
    float size = Axis(child->sizeDelta(), axis);
    const Vector2 at = child->anchoredPosition(), pivot = child->pivot();
    // pos is the near edge, but anchoredPosition places the pivot, so the pivot's share of the
    // size is added. On y the sign flips because y points up: pos 10, size 40, pivot 0.5 gives -10
    // - 20 = -30.
    if (axis == 0)
        child->SetAnchoredPosition({pos + size * pivot.x, at.y});
    else
        child->SetAnchoredPosition({at.x, -pos - size * (1 - pivot.y)});
}

// --- Horizontal and vertical -------------------------------------------------------------

namespace {
struct ChildSizes {
    float min, preferred, flexible;
};
ChildSizes GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand) {
    ChildSizes s{};
    if (!control) {
        // A child whose size is not controlled has equal min and preferred, so a tight group
        // cannot shrink its cell.
        s.min = s.preferred = OwnSize(child, axis);
        s.flexible = 0;
    } else {
        const LayoutSizes& l = child->layoutSizes(axis);
        s = {l.min, l.preferred, l.flexible};
    }
    // Gives the child at least one share of the spare space; a child that asks for 3 shares keeps
    // 3.
    if (forceExpand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}
float ScaleOf(RectTransform* child, int axis, bool use) {
    if (!use) return 1;
    Vector3 s = child->transform()->localScale();
    return axis == 0 ? s.x : s.y;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical) {
    float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    bool control = axis == 0 ? childControlWidth() : childControlHeight();
    bool useScale = axis == 0 ? childScaleWidth() : childScaleHeight();
    bool expand = axis == 0 ? childForceExpandWidth() : childForceExpandHeight();
    float totalMin = combinedPadding, totalPref = combinedPadding, totalFlex = 0;
    // True when the axis lies across the run of children: x for a vertical group, y for a
    // horizontal one.
    bool alongOther = vertical != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        ChildSizes s = GetChildSizes(child, axis, control, expand);
        float scale = ScaleOf(child, axis, useScale);
        if (alongOther) {
            // Across the run the largest child decides; along it, below, the children add up.
            totalMin = std::max(s.min * scale + combinedPadding, totalMin);
            totalPref = std::max(s.preferred * scale + combinedPadding, totalPref);
            totalFlex = std::max(s.flexible, totalFlex);
        } else {
            totalMin += s.min * scale + spacing();
            totalPref += s.preferred * scale + spacing();
            totalFlex += s.flexible;
        }
    }
    // The loop added a gap after each child, so the last one is taken off: three children of 50
    // with spacing 10 make 180, then 170. An empty group has no gap to remove and asks for its
    // padding alone.
    if (!alongOther && !rectChildren_.empty()) {
        totalMin -= spacing();
        totalPref -= spacing();
    }
    // Preferred is raised to at least min, which the interpolation in SetChildrenAlongAxis counts
    // on.
    sizes_[axis] = {totalMin, std::max(totalMin, totalPref), totalFlex};
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
    float size = RectSize(GetComponent<RectTransform>(), axis);
    bool control = axis == 0 ? childControlWidth() : childControlHeight();
    bool useScale = axis == 0 ? childScaleWidth() : childScaleHeight();
    bool expand = axis == 0 ? childForceExpandWidth() : childForceExpandHeight();
    float alignment = AlignmentOnAxis(axis);
    bool alongOther = vertical != (axis == 1);
    int n = static_cast<int>(rectChildren_.size());
    auto childAt = [&](int i) { return rectChildren_[static_cast<size_t>(reverseArrangement() ? n - 1 - i : i)]; };
    if (alongOther) {
        float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (int i = 0; i < n; ++i) {
            RectTransform* child = childAt(i);
            ChildSizes s = GetChildSizes(child, axis, control, expand);
            float scale = ScaleOf(child, axis, useScale);
            // The child takes the inner size, held between its min and its preferred size, or the
            // group's full size if it is flexible. With inner 180, min 50 and preferred 100 it
            // gets 100, or 180 when flexible.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // An uncontrolled child keeps its own size and is aligned within its cell: a cell
                // of 180 and a child of 100 at alignment 0.5 give an offset of 40.
                float offsetInCell = (required - OwnSize(child, axis)) * alignment;
                SetChildPositionAlongAxis(child, axis, start + offsetInCell * scale);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float flexMultiplier = 0;
    const LayoutSizes& total = sizes_[axis];
    float surplus = size - total.preferred;
    // Space beyond the preferred total moves the whole block by the alignment if no child is
    // flexible, and is otherwise shared out. Size 400, preferred 300 and shares 1 and 3 give 25
    // per share, so the children grow by 25 and 75. StartOffset adds the padding itself, so it is
    // taken out of the total first.
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - (axis == 0 ? padding().horizontal() : padding().vertical()));
        else
            flexMultiplier = surplus / total.flexible;
    }
    float lerp = 0;
    // Between the two totals, children shrink in step: min 100, preferred 300 and size 200 give
    // 0.5, halfway for each child. Below the min total the factor stays 0 and the children
    // overflow. The test avoids a division by zero.
    if (total.min != total.preferred) lerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (int i = 0; i < n; ++i) {
        RectTransform* child = childAt(i);
        ChildSizes s = GetChildSizes(child, axis, control, expand);
        float scale = ScaleOf(child, axis, useScale);
        float childSize = Mathf::LerpUnclamped(s.min, s.preferred, lerp) + s.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - OwnSize(child, axis)) * alignment;
            SetChildPositionAlongAxis(child, axis, pos + offsetInCell * scale);
        }
        // The step uses the scaled size, while the size written to the child is unscaled.
        pos += childSize * scale + spacing();
    }
}

// --- Grid --------------------------------------------------------------------------------

int GridLayoutGroup::ColumnCount(float width) const {
    int n = static_cast<int>(rectChildren_.size());
    int count = std::max(1, constraintCount());
    switch (constraint()) {
        case Constraint::FixedColumnCount: return count;
        // Rounds up so that a partly filled column counts: 7 children in 3 rows give (7 + 2) / 3 =
        // 3 columns.
        case Constraint::FixedRowCount: return std::max(1, (n + count - 1) / count);
        case Constraint::Flexible: break;
    }
    float cell = cellSize().x + spacing().x;
    // A cell and gap that add up to nothing or less cannot divide the width, so all children go in
    // one row.
    if (cell <= 0) return std::max(1, n);
    // A row has one gap fewer than cells, so one spacing is added to the width: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit from rounding
    // down to 2.
    return std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing().x + 0.001f) / cell)));
}

int GridLayoutGroup::RowCount(float width) const {
    int n = static_cast<int>(rectChildren_.size());
    if (constraint() == Constraint::FixedRowCount) return std::max(1, constraintCount());
    int cols = ColumnCount(width);
    return std::max(1, (n + cols - 1) / cols);
}

void GridLayoutGroup::CalculateLayout(int axis) {
    int n = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint() == Constraint::FixedColumnCount) {
            minCols = prefCols = std::max(1, constraintCount());
        } else if (constraint() == Constraint::FixedRowCount) {
            // The width is not read with a fixed row count, so 0 will do.
            minCols = prefCols = ColumnCount(0);
        } else {
            // Prefers a roughly square grid: 10 children give 4 columns. The min stays at one
            // column.
            prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        }
        float pad = static_cast<float>(padding().horizontal());
        sizes_[0] = {pad + (cellSize().x + spacing().x) * minCols - spacing().x,
                     pad + (cellSize().x + spacing().x) * prefCols - spacing().x, 0};
        return;
    }
    // Reads the width already laid out, since it decides how the cells wrap. With no children only
    // the padding remains.
    int rows = n == 0 ? 0 : RowCount(GetComponent<RectTransform>()->rect().w);
    float h = padding().vertical() + (cellSize().y + spacing().y) * rows - (rows > 0 ? spacing().y : 0);
    sizes_[1] = {h, h, 0};
}

void GridLayoutGroup::SetLayout(int axis) {
    int n = static_cast<int>(rectChildren_.size());
    if (n == 0) return;
    RectTransform* self = GetComponent<RectTransform>();
    int cellsX, cellsY;
    if (startAxis() == Axis::Horizontal) {
        // Capped at the child count, so the alignment works on the columns in use and not on empty
        // ones.
        cellsX = std::min(n, ColumnCount(self->rect().w));
        cellsY = (n + cellsX - 1) / cellsX;
    } else {
        cellsY = constraint() == Constraint::FixedRowCount ? std::max(1, constraintCount())
                                                           : std::max(1, RowCount(self->rect().w));
        cellsY = std::min(n, cellsY);
        cellsX = (n + cellsY - 1) / cellsY;
    }
    // The corner's value splits into right (remainder) and lower (quotient): LowerLeft is 2,
    // giving 0 and 1.
    int cornerX = static_cast<int>(startCorner()) % 2, cornerY = static_cast<int>(startCorner()) / 2;
    Vector2 required{cellsX * cellSize().x + (cellsX - 1) * spacing().x,
                     cellsY * cellSize().y + (cellsY - 1) * spacing().y};
    float start = StartOffset(axis, axis == 0 ? required.x : required.y);
    for (int i = 0; i < n; ++i) {
        // Filling by rows with 3 columns puts child 5 in column 2, row 1; filling by columns with
        // 3 rows puts it in column 1, row 2.
        int px = startAxis() == Axis::Horizontal ? i % cellsX : i / cellsY;
        int py = startAxis() == Axis::Horizontal ? i / cellsX : i % cellsY;
        // Starting from the right or the bottom mirrors the index: with 3 columns, 0 becomes 2.
        if (cornerX == 1) px = cellsX - 1 - px;
        if (cornerY == 1) py = cellsY - 1 - py;
        int p = axis == 0 ? px : py;
        float cell = axis == 0 ? cellSize().x : cellSize().y;
        float gap = axis == 0 ? spacing().x : spacing().y;
        SetChildAlongAxis(rectChildren_[static_cast<size_t>(i)], axis, start + (cell + gap) * p, cell);
    }
}

// --- Rebuilder ---------------------------------------------------------------------------

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) {
    // Every canvas is laid out before each draw, so a mark needs no bookkeeping.
}

// Does nothing for a null element or one without a root canvas.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    if (Canvas* canvas = UILayout::RootCanvasOf(rect->gameObject()))
        UILayout::Rebuild(*canvas, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

LayoutSizes LayoutRebuilder::SizesOf(RectTransform* rect, int axis) {
    return rect ? rect->layoutSizes(axis) : LayoutSizes{};
}

}  // namespace engine

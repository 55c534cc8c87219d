// The physics world's broad phase: a uniform grid of square cells, folded onto a table of 64 by 64
// cell lists, holding each collider's box (grown by a small margin) in every cell it covers.
//
// Design note. A collider that moves within its cells costs one box copy; when the range of cells
// it covers changes, it leaves only the cells it no longer covers and joins only the new ones.
// Queries hand each candidate whose box meets the probe to the caller once, in no particular
// order (the world sorts what its narrow phase keeps). Boxes wider than a few cells, or not
// finite, stay in a list every query reads, and a probe wider than the grid is worth falls back
// to reading every box. The candidates are a superset of what the exact shapes overlap, so the
// world's results do not depend on the broad phase at all.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

class PhysicsGrid {
public:
    struct Box {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool Meets(const Box& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
    };

    // How far a stored box reaches past the one given (beyond the shapes' own skins): enough
    // for the rounding of a box worked out apart from the exact test, and no more, so that
    // shapes standing close but apart are not handed to the exact test. Far from the origin
    // the rounding grows with the coordinates, and so does the margin.
    static constexpr float kMargin = 1e-3f, kRelativeMargin = 1e-6f;

    explicit PhysicsGrid(float cell = 0.5f);

    int Create(const Box& box, void* user);
    void Move(int proxy, const Box& box);
    void Destroy(int proxy);
    void* User(int proxy) const { return items_[static_cast<std::size_t>(proxy)].user; }
    // The stored box (with its margin).
    const Box& BoxOf(int proxy) const { return boxes_[static_cast<std::size_t>(proxy)]; }

    // Calls visit(proxy) once for every box meeting `probe`.
    template <class Visit>
    void Query(const Box& probe, Visit&& visit);
    // Calls visit(proxy, maxFraction) once for every box the segment from p1 to p1 + (p2 - p1) *
    // maxFraction meets; visit returns the fraction the segment is cut to from then on.
    template <class Visit>
    void Ray(float x1, float y1, float x2, float y2, Visit&& visit);

private:
    // The boxes are kept apart from the rest, in an array of their own: a query reads the box of
    // every entry in its cells and the rest only of the few whose box meets its probe.
    struct Item {
        void* user = nullptr;
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cells covered (none while x1 < x0)
        bool live = false, wide = false;
    };
    // A cell's proxies: the first few inline, beside the neighbouring cells' (cells are placed
    // by their coordinates, so a probe's few cells lie close together), the rest in a spill list.
    struct CellList {
        static constexpr int kInline = 6;
        int count = 0;
        int spill = -1;  // its list in spills_, once it held more than kInline
        int first[kInline];
    };
    static constexpr int kSide = 64;       // cells kSide apart share a list
    static constexpr int kWideCells = 64;  // boxes covering more cells go to wide_

    int Cell(float v) const {
        // Far or not finite places clamp; such boxes are wide and never filed by cell.
        const float f = std::floor(v * inverse_);
        constexpr float lim = 1 << 24;
        return f >= lim ? static_cast<int>(lim) : f >= -lim ? static_cast<int>(f) : -static_cast<int>(lim);
    }
    CellList& Bucket(int x, int y) {
        const uint32_t ux = static_cast<uint32_t>(x) & (kSide - 1), uy = static_cast<uint32_t>(y) & (kSide - 1);
        return buckets_[uy * kSide + ux];
    }
    // Calls visit(proxy) for each proxy in the list, in the order they were filed (a drop moves
    // the last one into the dropped one's place); visit must not change the grid.
    template <class Visit>
    void ForEach(const CellList& list, Visit&& visit) const {
        const int n = std::min(list.count, CellList::kInline);
        for (int i = 0; i < n; ++i) visit(list.first[i]);
        if (list.count > CellList::kInline)
            for (int proxy : spills_[static_cast<std::size_t>(list.spill)]) visit(proxy);
    }
    void Push(CellList& list, int proxy);
    void Drop(CellList& list, int proxy);
    static Box Padded(const Box& box) {
        const float far = std::max(std::max(std::fabs(box.minX), std::fabs(box.maxX)),
                                   std::max(std::fabs(box.minY), std::fabs(box.maxY)));
        // A box not finite keeps what it has: it is wide, or meets nothing.
        const float m = kMargin + (far < 1e30f ? kRelativeMargin * far : 0.0f);
        return {box.minX - m, box.minY - m, box.maxX + m, box.maxY + m};
    }
    // Whether a box covering these cells is filed by cell (not wide).
    static bool ByCell(const Box& b, int x0, int x1, int y0, int y1) {
        const bool finite =
            std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
        return finite && b.minX <= b.maxX && b.minY <= b.maxY &&
               (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1) <= kWideCells;
    }
    void File(int proxy);
    void Unfile(int proxy);
    uint32_t NextStamp();
    bool SegmentMeets(const Box& b, float x1, float y1, float dx, float dy, float maxFraction) const;

    float cell_, inverse_;
    std::vector<Item> items_;
    std::vector<Box> boxes_;  // by proxy
    // By proxy, apart from the rest too: a query marks each box it has handed over.
    std::vector<uint32_t> stamps_;
    std::vector<int> free_;
    std::vector<CellList> buckets_;
    std::vector<std::vector<int>> spills_;
    std::vector<int> wide_;
    int live_ = 0;
    uint32_t stamp_ = 0;
};

template <class Visit>
void PhysicsGrid::Query(const Box& probe, Visit&& visit) {
    const uint32_t stamp = NextStamp();
    // A box filed in several cells is handed over where it is first met (the stamp says so);
    // one that does not meet the probe is never handed over, wherever it is read.
    auto consider = [&](int proxy) {
        if (!boxes_[static_cast<std::size_t>(proxy)].Meets(probe)) return;
        uint32_t& seen = stamps_[static_cast<std::size_t>(proxy)];
        if (seen == stamp) return;
        seen = stamp;
        visit(proxy);
    };
    const int x0 = Cell(probe.minX), x1 = Cell(probe.maxX), y0 = Cell(probe.minY), y1 = Cell(probe.maxY);
    const double cells = (static_cast<double>(x1) - x0 + 1) * (static_cast<double>(y1) - y0 + 1);
    if (!(probe.minX <= probe.maxX && probe.minY <= probe.maxY) || cells > 4.0 * live_ + 16) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].live) consider(static_cast<int>(i));
        return;
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) ForEach(Bucket(x, y), consider);
    for (int proxy : wide_) consider(proxy);
}

template <class Visit>
void PhysicsGrid::Ray(float x1, float y1, float x2, float y2, Visit&& visit) {
    const uint32_t stamp = NextStamp();
    const float dx = x2 - x1, dy = y2 - y1;
    float maxFraction = 1;
    bool stop = false;
    auto consider = [&](int proxy) {
        uint32_t& seen = stamps_[static_cast<std::size_t>(proxy)];
        if (stop || seen == stamp) return;
        seen = stamp;
        if (!SegmentMeets(boxes_[static_cast<std::size_t>(proxy)], x1, y1, dx, dy, maxFraction)) return;
        maxFraction = visit(proxy, maxFraction);
        stop = maxFraction <= 0;
    };
    for (int proxy : wide_) consider(proxy);
    int cx = Cell(x1), cy = Cell(y1);
    const int ex = Cell(x2), ey = Cell(y2);
    const double steps = std::abs(static_cast<double>(ex) - cx) + std::abs(static_cast<double>(ey) - cy) + 3;
    if (!(steps <= 2.0 * live_ + 16)) {  // also when an end is not finite
        for (std::size_t i = 0; i < items_.size() && !stop; ++i)
            if (items_[i].live) consider(static_cast<int>(i));
        return;
    }
    // Walks the cells the segment passes through, in order (a grid traversal by cell edges).
    const int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    constexpr float inf = 1e30f;
    const float tdx = sx ? cell_ / std::abs(dx) : inf, tdy = sy ? cell_ / std::abs(dy) : inf;
    float tx = sx ? ((static_cast<float>(cx) + (sx > 0 ? 1.0f : 0.0f)) * cell_ - x1) / dx : inf;
    float ty = sy ? ((static_cast<float>(cy) + (sy > 0 ? 1.0f : 0.0f)) * cell_ - y1) / dy : inf;
    for (int n = 0; n < static_cast<int>(steps) && !stop; ++n) {
        ForEach(Bucket(cx, cy), consider);
        if (std::min(tx, ty) > maxFraction) break;
        if (tx < ty) {
            cx += sx;
            tx += tdx;
        } else {
            cy += sy;
            ty += tdy;
        }
    }
}

}  // namespace engine

/*
 * Keeps each proxy's padded box and files the proxy in the list of every cell the box covers, or
 * in one wide list when it covers too many. The box, the cell range in the Item and the list
 * entries must agree: Unfile and Move find a proxy's entries by that range alone. Queries mark
 * proxies with a stamp from NextStamp, so two queries on one grid must not overlap in time, nor
 * may one start inside another's visit.
 */
#include "engine/PhysicsGrid.h"

#include <algorithm>
#include <limits>

namespace engine {

PhysicsGrid::PhysicsGrid(float cell) : cell_(cell), inverse_(1.0f / cell), buckets_(kSide * kSide) {}

// Earlier marks go stale just by the number rising, so a query clears nothing. Zero is never given
// out, as it marks a proxy not met yet.
uint32_t PhysicsGrid::NextStamp() {
    if (++stamp_ == 0) {  // wrapped: old stamps could match again
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
    return stamp_;
}

// With cells of 0.5, a box from 0.1 to 1.2 in x and 0.1 to 0.4 in y takes cells 0 to 2 of row 0,
// so three lists. A box filed by cell is at most 64 cells long, so no two of its cells fold onto
// one list.
void PhysicsGrid::File(int proxy) {
    Item& it = items_[static_cast<std::size_t>(proxy)];
    const Box& b = boxes_[static_cast<std::size_t>(proxy)];
    const int x0 = Cell(b.minX), x1 = Cell(b.maxX), y0 = Cell(b.minY), y1 = Cell(b.maxY);
    if (!ByCell(b, x0, x1, y0, y1)) {
        it.wide = true;
        wide_.push_back(proxy);
        return;
    }
    it.x0 = x0, it.x1 = x1, it.y0 = y0, it.y1 = y1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Push(Bucket(x, y), proxy);
}

void PhysicsGrid::Unfile(int proxy) {
    Item& it = items_[static_cast<std::size_t>(proxy)];
    auto drop = [proxy](std::vector<int>& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == proxy) {
                list[i] = list.back();
                list.pop_back();
                return;
            }
    };
    if (it.wide) {
        drop(wide_);
        it.wide = false;
        return;
    }
    for (int y = it.y0; y <= it.y1; ++y)
        for (int x = it.x0; x <= it.x1; ++x) Drop(Bucket(x, y), proxy);
    // An empty range, so the cell loops find nothing until File sets a new one.
    it.x1 = it.x0 - 1;
}

void PhysicsGrid::Push(CellList& list, int proxy) {
    if (list.count < CellList::kInline) {
        list.first[list.count++] = proxy;
        return;
    }
    // The list is named by its index, as spills_ may reallocate when it grows. A cell keeps its
    // spill list even after shrinking to kInline or fewer, and fills it again later.
    if (list.spill < 0) {
        list.spill = static_cast<int>(spills_.size());
        spills_.emplace_back();
    }
    spills_[static_cast<std::size_t>(list.spill)].push_back(proxy);
    ++list.count;
}

void PhysicsGrid::Drop(CellList& list, int proxy) {
    auto at = [&](int i) -> int& {
        return i < CellList::kInline
                   ? list.first[i]
                   : spills_[static_cast<std::size_t>(list.spill)][static_cast<std::size_t>(i - CellList::kInline)];
    };
    for (int i = 0; i < list.count; ++i)
        if (at(i) == proxy) {
            // Of 8 entries, dropping number 2 copies number 7, the second spilled one, into its
            // place and pops the spill list. So the inline places stay full while anything is
            // spilled, which at() and ForEach rely on.
            at(i) = at(list.count - 1);
            if (list.count > CellList::kInline) spills_[static_cast<std::size_t>(list.spill)].pop_back();
            --list.count;
            return;
        }
}

int PhysicsGrid::Create(const Box& box, void* user) {
    int proxy;
    if (!free_.empty()) {
        proxy = free_.back();
        free_.pop_back();
    } else {
        proxy = static_cast<int>(items_.size());
        items_.emplace_back();
        boxes_.emplace_back();
        stamps_.push_back(0);
    }
    Item& it = items_[static_cast<std::size_t>(proxy)];
    // A reused number still carries its last owner's state.
    it = Item{};
    it.user = user;
    it.live = true;
    boxes_[static_cast<std::size_t>(proxy)] = Padded(box);
    ++live_;
    File(proxy);
    return proxy;
}

void PhysicsGrid::Move(int proxy, const Box& box) {
    Item& it = items_[static_cast<std::size_t>(proxy)];
    Box& b = boxes_[static_cast<std::size_t>(proxy)];
    b = Padded(box);
    const int x0 = Cell(b.minX), x1 = Cell(b.maxX), y0 = Cell(b.minY), y1 = Cell(b.maxY);
    const bool sameCells = x0 == it.x0 && x1 == it.x1 && y0 == it.y0 && y1 == it.y1;
    // The new box is already stored, so nothing is left to do here. Coordinates that are not
    // finite clamp to a cell and could match by chance, so they go on to ByCell.
    if (sameCells && !it.wide && std::isfinite(b.minX) && std::isfinite(b.maxX) && std::isfinite(b.minY) &&
        std::isfinite(b.maxY))
        return;
    const bool byCell = ByCell(b, x0, x1, y0, y1);
    if (it.wide || !byCell) {
        // Still wide: its entry in wide_ stays right, since queries read the box itself.
        if (it.wide && !byCell) return;
        Unfile(proxy);
        File(proxy);
        return;
    }
    // Leaves the cells it no longer covers and joins the ones it newly covers (lists are
    // folded, so a cell is named by its coordinates, never by its list).
    auto inside = [](int x, int y, int ax0, int ax1, int ay0, int ay1) {
        return x >= ax0 && x <= ax1 && y >= ay0 && y <= ay1;
    };
    for (int y = it.y0; y <= it.y1; ++y)
        for (int x = it.x0; x <= it.x1; ++x)
            if (!inside(x, y, x0, x1, y0, y1)) Drop(Bucket(x, y), proxy);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (!inside(x, y, it.x0, it.x1, it.y0, it.y1)) Push(Bucket(x, y), proxy);
    it.x0 = x0, it.x1 = x1, it.y0 = y0, it.y1 = y1;
}

void PhysicsGrid::Destroy(int proxy) {
    Unfile(proxy);
    Item& it = items_[static_cast<std::size_t>(proxy)];
    it.live = false;
    it.user = nullptr;
    --live_;
    free_.push_back(proxy);
}

bool PhysicsGrid::SegmentMeets(const Box& b, float x1, float y1, float dx, float dy, float maxFraction) const {
    // Slab test of the segment's part [0, maxFraction] against the box.
    float lo = 0, hi = maxFraction;
    auto slab = [&](float p, float d, float min, float max) {
        if (d == 0) return p >= min && p <= max;
        // From p = 0 with d = 10, a side from 2 to 3 is crossed between fractions 0.2 and 0.3; a
        // negative d gives them in reverse, hence the swap.
        float a = (min - p) / d, c = (max - p) / d;
        if (a > c) std::swap(a, c);
        lo = std::max(lo, a);
        hi = std::min(hi, c);
        return lo <= hi;
    };
    return slab(x1, dx, b.minX, b.maxX) && slab(y1, dy, b.minY, b.maxY);
}

}  // namespace engine

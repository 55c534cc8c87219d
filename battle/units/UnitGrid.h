// The battle's units by place, for the target searches: a uniform grid over the field whose cells
// hold the registry slots of the units standing in them.
//
// Design note. The grid follows the registry through its revision count and the units' places
// through their transforms, which tell it when a placement changes; it reads a changed place
// again at the next query, so it always agrees with what Transform::position reads then. A
// query returns every unit whose cell meets the square around its circle, in registry (slot)
// order, and the searches run their full checks on those as they would on the whole registry:
// the units left out are the ones those checks turn away, so the targets are the same. Places
// outside the grid fall into its border cells; units without a finite place or a transform of
// their own to watch are returned by every query. Each cell keeps the units of each camp apart
// (a unit's camp read again whenever its place is read or it is registered again, the only times a
// unit's camp can change), so a nearest walk for one camp's enemies passes the other camp by.
// The place read last is kept with each unit and handed to the nearest walk's distance: it is
// what the unit's transform reads until the grid is told otherwise. The walk passes by the cells
// lying further off than the nearest found so far or the limit, and walks only the rings that
// meet the bounds of the walked groups' filled rows and columns.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "battle/units/ZombieObject.h"
#include "engine/Dictionary.h"
#include "engine/Transform.h"
#include "engine/Vector.h"

class UnitGrid final : public engine::TransformWatcher {
public:
    using Registry = engine::Dictionary<int32_t, engine::Handle<ZombieObject>>;

    // The camps' groups of units in a cell, as bits for Nearest.
    enum Group : unsigned { kEnemies = 1, kPlayers = 2, kOthers = 4, kAll = 7 };
    static Group GroupOf(CampType camp) {
        return camp == CampType::Enemy ? kEnemies : camp == CampType::Player ? kPlayers : kOthers;
    }

    // The field covered by cells (x and y from the origin corner, square cells; at most 64
    // columns and rows, the border cells of a larger shape hold the rest).
    struct Shape {
        float x0 = -8, y0 = -16, cell = 0.5f;
        int columns = 32, rows = 64;
    };

    explicit UnitGrid(const Registry& registry);
    UnitGrid(const Registry& registry, Shape shape);
    ~UnitGrid() override;

    // The live units that may stand within `radius` of `at`, in registry order (the whole
    // registry when the circle reaches past the grid). The list is the grid's own until the
    // next query.
    const std::vector<ZombieObject*>& Near(engine::Vector2 at, float radius);

    // The nearest unit for `distance(unit, place)` (the unit's distance from `at`, NaN when it is
    // no candidate; it must not be less than the unit's distance from `at`; `place` is the unit's
    // world position, as its transform reads it), the first in registry order among
    // the nearest. Returns false, without an answer, when units without a place make the search
    // unsure; the caller then walks the whole registry. With a `limit`, units further off than
    // it must be no candidates: the walk stops there (found null when none was nearer).
    // Only the units of the `groups` are walked: the others must be no candidates.
    template <class Distance>
    bool Nearest(engine::Vector2 at, Distance&& distance, ZombieObject*& found,
                 float limit = std::numeric_limits<float>::infinity(), unsigned groups = kAll);

private:
    struct Entry {
        engine::Handle<ZombieObject> unit;
        int32_t key = 0;   // the unit's key in the registry
        int cell = kNone;  // group * cells + cell; kNone: not placed; kLoose: in loose_
        int at = 0;        // index in its cell's (or loose_'s) list
        bool dirty = false;
        engine::Vector2 place;  // the world position read last (x, y), while in a cell
    };
    static constexpr int kNone = -1, kLoose = -2;

    void Unplaced(int tag) override;
    void Sync();
    void Place(int slot);
    static int GroupIndex(const ZombieObject* z);
    void Remove(int slot);
    void Put(int slot, int cell);
    // Notes whether the cell (group * cells + cell) holds units.
    void Mark(int cell, bool filled);
    std::vector<int>& ListOf(int cell) { return cell == kLoose ? loose_ : cells_[static_cast<std::size_t>(cell)]; }
    int Column(float x) const;
    int Row(float y) const;
    const std::vector<ZombieObject*>& All();

    const Registry& registry_;
    Shape shape_;
    std::size_t revision_ = std::numeric_limits<std::size_t>::max();
    std::vector<Entry> entries_;           // by registry slot
    static constexpr int kGroups = 3;
    int Cells() const { return shape_.columns * shape_.rows; }
    std::vector<std::vector<int>> cells_;  // slots, by group, then row by row
    // The cells holding units, by group then row (a bit for each column) and by group then
    // column (a bit for each row): a walk passes empty ground by a word at a time.
    std::vector<uint64_t> rowBits_, columnBits_;
    // By group, the rows (and columns) holding any of its units: a walk starts at the first ring
    // meeting their bounds and ends with the ring that holds them all.
    uint64_t filledRows_[kGroups] = {}, filledColumns_[kGroups] = {};
    static constexpr int kMaxSide = 64;  // columns and rows at most (a word's bits)
    // Bits from..to, both in [0, 64).
    static uint64_t Span(int from, int to) { return from > to ? 0 : (~uint64_t(0) >> (63 - (to - from))) << from; }
    std::vector<int> loose_;               // slots returned by every query
    std::vector<int> dirty_;               // slots whose place changed since it was read
    std::vector<uint64_t> marks_;          // slots met by a query
    std::vector<ZombieObject*> found_;
};

template <class Distance>
bool UnitGrid::Nearest(engine::Vector2 at, Distance&& distance, ZombieObject*& found, float limit, unsigned groups) {
    Sync();
    found = nullptr;
    if (!loose_.empty() || !std::isfinite(at.x) || !std::isfinite(at.y) || std::isnan(limit)) return false;
    const int cx = Column(at.x), cy = Row(at.y);
    float best = 0;
    int bestSlot = -1;
    auto consider = [&](int slot) {
        const Entry& e = entries_[static_cast<std::size_t>(slot)];
        ZombieObject* z = e.unit.Get();
        if (!z) return;
        const float d = distance(z, e.place);
        if (std::isnan(d)) return;
        if (bestSlot < 0 || d < best || (d == best && slot < bestSlot)) {
            best = d;
            bestSlot = slot;
            found = z;
        }
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    // How far a unit filed in the cells from (x0, y0) to (x1, y1) stands from `at` at least (a
    // border cell also holds the units past the grid's edge).
    auto gapSq = [&](int x0, int y0, int x1, int y1) {
        const float left = shape_.x0 + static_cast<float>(x0) * shape_.cell;
        const float right = shape_.x0 + static_cast<float>(x1) * shape_.cell + shape_.cell;
        const float bottom = shape_.y0 + static_cast<float>(y0) * shape_.cell;
        const float top = shape_.y0 + static_cast<float>(y1) * shape_.cell + shape_.cell;
        const float dx = x0 > 0 && at.x < left                     ? left - at.x
                         : x1 < shape_.columns - 1 && at.x > right ? at.x - right
                                                                   : 0;
        const float dy = y0 > 0 && at.y < bottom ? bottom - at.y : y1 < shape_.rows - 1 && at.y > top ? at.y - top : 0;
        return dx * dx + dy * dy;
    };
    auto visit = [&](int x, int y) {
        // The margin, as below: a unit whose rounded distance comes out a hair shorter than the
        // cell's still loses to the nearest and stays past the limit.
        const float reach = (bestSlot >= 0 ? std::min(best, limit) : limit) + 1e-3f;
        if (reach < inf && gapSq(x, y, x, y) > reach * reach) return;
        for (int g = 0; g < kGroups; ++g)
            if (groups & (1u << g))
                for (int slot : cells_[static_cast<std::size_t>(g * Cells() + y * shape_.columns + x)]) consider(slot);
    };
    // The cells holding units of the groups: along a row from x0 to x1, up a column from y0 to y1.
    auto inRow = [&](int y, int x0, int x1) {
        uint64_t m = 0;
        for (int g = 0; g < kGroups; ++g)
            if (groups & (1u << g)) m |= rowBits_[static_cast<std::size_t>(g * shape_.rows + y)];
        return m & Span(x0, x1);
    };
    auto inColumn = [&](int x, int y0, int y1) {
        uint64_t m = 0;
        for (int g = 0; g < kGroups; ++g)
            if (groups & (1u << g)) m |= columnBits_[static_cast<std::size_t>(g * shape_.columns + x)];
        return m & Span(y0, y1);
    };
    uint64_t rows = 0, columns = 0;
    for (int g = 0; g < kGroups; ++g)
        if (groups & (1u << g)) {
            rows |= filledRows_[g];
            columns |= filledColumns_[g];
        }
    if (!rows) return true;
    // The bounds of the filled cells: rings wholly outside them hold no unit, and none lies
    // past the ring that takes them in.
    const int minX = std::countr_zero(columns), maxX = 63 - std::countl_zero(columns);
    const int minY = std::countr_zero(rows), maxY = 63 - std::countl_zero(rows);
    // Every filled cell lies at least as far as their bounds.
    if (const float reach = limit + 1e-3f; reach < inf && gapSq(minX, minY, maxX, maxY) > reach * reach) return true;
    const int first = std::max({0, minX - cx, cx - maxX, minY - cy, cy - maxY});
    const int last = std::max({cx - minX, maxX - cx, cy - minY, maxY - cy});
    for (int k = first;; ++k) {
        const int left = cx - k, right = cx + k, bottom = cy - k, top = cy + k;
        // The ring: its first and last rows whole, between them its two sides.
        const int x0 = std::max(left, 0), x1 = std::min(right, shape_.columns - 1);
        for (int y = bottom; y <= top; y += std::max(top - bottom, 1))
            if (y >= 0 && y < shape_.rows)
                for (uint64_t m = inRow(y, x0, x1); m; m &= m - 1) visit(std::countr_zero(m), y);
        const int y0 = std::max(bottom + 1, 0), y1 = std::min(top - 1, shape_.rows - 1);
        if (y0 <= y1)
            for (int x = left; x <= right; x += std::max(right - left, 1))
                if (x >= 0 && x < shape_.columns)
                    for (uint64_t m = inColumn(x, y0, y1); m; m &= m - 1) visit(x, std::countr_zero(m));
        // How far the cells still to walk lie at least (a side at the grid's edge has none left).
        const float toLeft = left <= 0 ? inf : at.x - (shape_.x0 + static_cast<float>(left) * shape_.cell);
        const float toRight =
            right >= shape_.columns - 1 ? inf : shape_.x0 + static_cast<float>(right + 1) * shape_.cell - at.x;
        const float toBottom = bottom <= 0 ? inf : at.y - (shape_.y0 + static_cast<float>(bottom) * shape_.cell);
        const float toTop = top >= shape_.rows - 1 ? inf : shape_.y0 + static_cast<float>(top + 1) * shape_.cell - at.y;
        const float rest = std::min(std::min(toLeft, toRight), std::min(toBottom, toTop));
        if (rest == inf || k >= last) return true;
        // The margin keeps a unit just past the walked cells, whose rounded distance may come
        // out a hair shorter, from tying with one inside or from passing the limit.
        if (bestSlot >= 0 && best < rest - 1e-3f) return true;
        if (limit < rest - 1e-3f) return true;
    }
}

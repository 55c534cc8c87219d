/*
 * Files the registry's units into cells kept apart by camp and answers circle queries from them. A
 * query first runs Sync, which walks the registry only when its revision has moved and then reads
 * again the places of the slots queued by Unplaced. Place turns a position into a cell, while Put
 * and Remove keep the cell lists, each entry's index in its list and the filled-cell bits in step.
 * Near walks the bits under its square, marks the slots it meets and reads the marks back in slot
 * order.
 */
#include "battle/units/UnitGrid.h"

#include <algorithm>
#include <bit>

#include "engine/GameObject.h"

UnitGrid::UnitGrid(const Registry& registry) : UnitGrid(registry, Shape{}) {}

UnitGrid::UnitGrid(const Registry& registry, Shape shape) : registry_(registry), shape_(shape) {
    // Each side is held to 64 because one word carries a bit for each cell along it, and to at
    // least 1 so that the border index stays valid.
    shape_.columns = std::clamp(shape_.columns, 1, kMaxSide);
    shape_.rows = std::clamp(shape_.rows, 1, kMaxSide);
    cells_.resize(static_cast<std::size_t>(kGroups * Cells()));
    rowBits_.resize(static_cast<std::size_t>(kGroups * shape_.rows));
    columnBits_.resize(static_cast<std::size_t>(kGroups * shape_.columns));
}

// Called when a cell gets its first unit or loses its last. With the default 32 by 64 shape, cell
// 2118 splits into group 1 and cell 70, which is column 6 of row 2.
void UnitGrid::Mark(int cell, bool filled) {
    const int g = cell / Cells(), c = cell % Cells(), x = c % shape_.columns, y = c / shape_.columns;
    uint64_t& row = rowBits_[static_cast<std::size_t>(g * shape_.rows + y)];
    uint64_t& column = columnBits_[static_cast<std::size_t>(g * shape_.columns + x)];
    if (filled) {
        row |= uint64_t(1) << x;
        column |= uint64_t(1) << y;
    } else {
        row &= ~(uint64_t(1) << x);
        column &= ~(uint64_t(1) << y);
    }
    const uint64_t yBit = uint64_t(1) << y, xBit = uint64_t(1) << x;
    // Must follow the changes above: a row or column stays filled while another of its cells still
    // holds units.
    filledRows_[g] = row ? filledRows_[g] | yBit : filledRows_[g] & ~yBit;
    filledColumns_[g] = column ? filledColumns_[g] | xBit : filledColumns_[g] & ~xBit;
}

UnitGrid::~UnitGrid() = default;  // the watcher base lets go of the transforms

void UnitGrid::Unplaced(int tag) {
    if (tag < 0 || static_cast<std::size_t>(tag) >= entries_.size()) return;
    Entry& e = entries_[static_cast<std::size_t>(tag)];
    // A slot waits in the queue once, however often its transform changes before the next query.
    if (e.dirty) return;
    e.dirty = true;
    dirty_.push_back(tag);
}

int UnitGrid::Column(float x) const {
    const float f = std::floor((x - shape_.x0) / shape_.cell);
    // Clamped as a float before the cast, since a value too large for int has no defined
    // conversion. With the default shape, x = 0.3 gives column 16 and x = -20 gives column 0. The
    // caller must keep NaN out.
    return f <= 0 ? 0 : f >= static_cast<float>(shape_.columns - 1) ? shape_.columns - 1 : static_cast<int>(f);
}

int UnitGrid::Row(float y) const {
    const float f = std::floor((y - shape_.y0) / shape_.cell);
    return f <= 0 ? 0 : f >= static_cast<float>(shape_.rows - 1) ? shape_.rows - 1 : static_cast<int>(f);
}

void UnitGrid::Put(int slot, int cell) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    if (e.cell == cell) return;
    if (e.cell != kNone) Remove(slot);
    std::vector<int>& list = ListOf(cell);
    e.cell = cell;
    e.at = static_cast<int>(list.size());
    list.push_back(slot);
    if (cell >= 0 && list.size() == 1) Mark(cell, true);
}

void UnitGrid::Remove(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    if (e.cell == kNone) return;
    std::vector<int>& list = ListOf(e.cell);
    const int last = list.back();
    // The last slot fills the gap, so its stored index has to follow it. When the removed slot is
    // itself the last, these writes change nothing.
    list[static_cast<std::size_t>(e.at)] = last;
    entries_[static_cast<std::size_t>(last)].at = e.at;
    list.pop_back();
    if (e.cell >= 0 && list.empty()) Mark(e.cell, false);
    e.cell = kNone;
}

// Reads the unit's place again and files it under its cell.
void UnitGrid::Place(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    ZombieObject* z = e.unit.Get();
    if (!z) {
        Remove(slot);
        Unwatch(slot);
        return;
    }
    // A watch on an earlier transform would not tell of this unit's moves. If the new one can't be
    // watched, a filed cell could go stale, so the unit becomes loose.
    if (Watched(slot) != z->transform()) {
        Unwatch(slot);
        if (!Watch(z->transform(), slot)) {
            Put(slot, kLoose);
            return;
        }
    }
    const engine::Vector3 p = Position(slot);
    // The watch stays on here, so the next change told can file the unit in a cell again.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        Put(slot, kLoose);
        return;
    }
    e.place = {p.x, p.y};
    // With the default shape, a player unit at (0.3, -15.2) gets 1 * 2048 + 1 * 32 + 16 = 2096.
    Put(slot, GroupIndex(z) * Cells() + Row(p.y) * shape_.columns + Column(p.x));
}

int UnitGrid::GroupIndex(const ZombieObject* z) {
    // The group bits 1, 2 and 4 become the indices 0, 1 and 2.
    return std::countr_zero(static_cast<unsigned>(GroupOf(z->campType())));
}

void UnitGrid::Sync() {
    if (revision_ != registry_.Revision()) {
        revision_ = registry_.Revision();
        std::size_t next = 0;  // first slot not yet compared
        auto drop = [&](std::size_t slot) {
            Entry& e = entries_[slot];
            Remove(static_cast<int>(slot));
            Unwatch(static_cast<int>(slot));
            e.unit.Reset();
        };
        for (auto it = registry_.begin(); it != registry_.end(); ++it) {
            const std::size_t slot = it.Slot();
            if (slot >= entries_.size()) entries_.resize(slot + 1);
            // Slots the iterator passed over hold no unit now; this relies on it rising through
            // the slots.
            for (; next < slot; ++next) drop(next);
            next = slot + 1;
            // Taken only after the resize, which may move the entries.
            Entry& e = entries_[slot];
            // A unit taken again from its pool may come back in its slot, under a new key and
            // of the other camp.
            if (e.unit == it->second && e.key == it->first && e.cell != kNone) continue;
            Remove(static_cast<int>(slot));
            Unwatch(static_cast<int>(slot));
            e.unit = it->second;
            e.key = it->first;
            Place(static_cast<int>(slot));
        }
        for (; next < entries_.size(); ++next) drop(next);
        // One bit per slot, rounded up to whole words: 65 slots need 2.
        marks_.assign((entries_.size() + 63) / 64, 0);
    }
    // Places told changed; a slot may be told again while it is read, so the list is read to
    // its end as it grows.
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        const int slot = dirty_[i];
        if (static_cast<std::size_t>(slot) >= entries_.size()) continue;
        // Lowered before the read, so that a change told during it queues the slot again.
        entries_[static_cast<std::size_t>(slot)].dirty = false;
        Place(slot);
    }
    dirty_.clear();
}

const std::vector<ZombieObject*>& UnitGrid::All() {
    found_.clear();
    for (const auto& [id, handle] : registry_)
        if (ZombieObject* z = handle.Get()) found_.push_back(z);
    return found_;
}

const std::vector<ZombieObject*>& UnitGrid::Near(engine::Vector2 at, float radius) {
    Sync();
    // A hair more than the radius: a unit on the square's edge may round inside the circle.
    const float r = std::max(radius, 0.0f) + 0.01f;
    // The negated comparison also sends a NaN radius to the whole registry.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !(r < shape_.cell * static_cast<float>(shape_.rows)))
        return All();
    const int x0 = Column(at.x - r), x1 = Column(at.x + r), y0 = Row(at.y - r), y1 = Row(at.y + r);
    if (x0 == 0 && y0 == 0 && x1 == shape_.columns - 1 && y1 == shape_.rows - 1) return All();
    auto mark = [this](int slot) { marks_[static_cast<std::size_t>(slot) / 64] |= uint64_t(1) << (slot % 64); };
    for (int g = 0; g < kGroups; ++g)
        for (int y = y0; y <= y1; ++y)
            for (uint64_t m = rowBits_[static_cast<std::size_t>(g * shape_.rows + y)] & Span(x0, x1); m; m &= m - 1)
                for (int slot :
                     cells_[static_cast<std::size_t>(g * Cells() + y * shape_.columns + std::countr_zero(m))])
                    mark(slot);
    for (int slot : loose_) mark(slot);
    found_.clear();
    for (std::size_t w = 0; w < marks_.size(); ++w) {
        uint64_t bits = marks_[w];
        // Cleared as it is read, leaving the marks empty for the next query.
        marks_[w] = 0;
        while (bits) {
            const std::size_t slot = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            bits &= bits - 1;
            if (ZombieObject* z = entries_[slot].unit.Get()) found_.push_back(z);
        }
    }
    return found_;
}

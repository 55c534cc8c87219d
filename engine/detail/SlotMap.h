// Shared storage of OrderedMap and Dictionary: entries live in a vector of slots (enumerated by
// slot index) with a hash index from key to slot. The two containers differ only in which slot
// an insertion takes and whether erased slots are compacted away.
//
// Iterators skip empty slots. Erasing never moves other entries, so erasing while iterating
// (through the iterator erase returns, or erasing other keys) is safe; inserting may
// reallocate and invalidates iterators.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::detail {

template <class K, class V, class Hash, class Eq, class Derived>
class SlotMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;

protected:
    struct Slot {
        std::optional<value_type> entry;
        long nextFree = -1;  // free-list link while empty (used by Dictionary)

        Slot() = default;
        Slot(const Slot&) = default;
        Slot(Slot&&) = default;
        // The key is const, so assignment rebuilds the entry in place.
        Slot& operator=(const Slot& o) {
            if (this != &o) {
                entry.reset();
                if (o.entry) entry.emplace(*o.entry);
                nextFree = o.nextFree;
            }
            return *this;
        }
        Slot& operator=(Slot&& o) {
            if (this != &o) {
                entry.reset();
                if (o.entry) entry.emplace(std::move(*o.entry));
                nextFree = o.nextFree;
            }
            return *this;
        }
    };
    using Slots = std::vector<Slot>;

public:
    template <bool Const>
    class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SlotMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;
        using SlotsPtr = std::conditional_t<Const, const Slots*, Slots*>;

        Iter() = default;
        Iter(SlotsPtr slots, std::size_t i) : slots_(slots), i_(i) { Skip(); }
        template <bool C = Const, class = std::enable_if_t<C>>
        Iter(const Iter<false>& o) : slots_(o.slots_), i_(o.i_) {}

        reference operator*() const { return *(*slots_)[i_].entry; }
        pointer operator->() const { return &*(*slots_)[i_].entry; }
        Iter& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter t = *this;
            ++*this;
            return t;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.i_ == b.i_; }
        // Slot index of the entry (stable until the entry is erased or the map compacts).
        std::size_t Slot() const { return i_; }

    private:
        template <bool>
        friend class Iter;
        friend class SlotMap;
        void Skip() {
            while (i_ < slots_->size() && !(*slots_)[i_].entry) ++i_;
        }
        SlotsPtr slots_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    size_type size() const { return index_.size(); }
    // Counts the changes of which entry holds which slot or value: insertions, insert_or_assign,
    // erasures and clears (a value written through a reference is not counted).
    std::size_t Revision() const { return revision_; }
    bool empty() const { return index_.empty(); }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? end() : iterator(&slots_, it->second);
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? end() : const_iterator(&slots_, it->second);
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }
    size_type count(const K& key) const { return index_.count(key); }

    V& at(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("key not found");
        return slots_[it->second].entry->second;
    }
    const V& at(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("key not found");
        return slots_[it->second].entry->second;
    }
    // Pointer to the value, or nullptr (the C# TryGetValue).
    V* TryGet(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
    }
    const V* TryGet(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
    }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        auto it = index_.find(key);
        if (it != index_.end()) return {iterator(&slots_, it->second), false};
        std::size_t slot = Self().TakeSlot();
        slots_[slot].entry.emplace(std::piecewise_construct, std::forward_as_tuple(key),
                                   std::forward_as_tuple(std::forward<Args>(args)...));
        index_.emplace(key, slot);
        ++revision_;
        return {iterator(&slots_, slot), true};
    }
    std::pair<iterator, bool> insert(const value_type& kv) { return try_emplace(kv.first, kv.second); }
    std::pair<iterator, bool> insert(value_type&& kv) { return try_emplace(kv.first, std::move(kv.second)); }
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto r = try_emplace(key, std::forward<M>(value));
        if (!r.second) {
            r.first->second = std::forward<M>(value);
            ++revision_;
        }
        return r;
    }
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // Removes the key; returns 1 when it was there.
    size_type erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        std::size_t slot = it->second;
        index_.erase(it);
        slots_[slot].entry.reset();
        Self().FreeSlot(slot);
        ++revision_;
        return 1;
    }
    // Removes the entry and returns the iterator to the next one.
    iterator erase(const_iterator pos) {
        std::size_t slot = pos.i_;
        index_.erase(slots_[slot].entry->first);
        slots_[slot].entry.reset();
        Self().FreeSlot(slot);
        ++revision_;
        return iterator(&slots_, slot + 1);
    }
    iterator erase(iterator pos) { return erase(const_iterator(pos)); }

    void clear() {
        slots_.clear();
        index_.clear();
        Self().Cleared();
        ++revision_;
    }
    void reserve(size_type n) {
        slots_.reserve(n);
        index_.reserve(n);
    }

    friend bool operator==(const Derived& a, const Derived& b) {
        if (a.size() != b.size()) return false;
        auto i = a.begin(), j = b.begin();
        for (; i != a.end(); ++i, ++j)
            if (!(i->first == j->first && i->second == j->second)) return false;
        return true;
    }

protected:
    Derived& Self() { return static_cast<Derived&>(*this); }

    Slots slots_;
    std::unordered_map<K, std::size_t, Hash, Eq> index_;
    std::size_t revision_ = 0;
};

}  // namespace engine::detail

// A hash map enumerated in insertion order. Erasing keeps the order of the rest; a key erased
// and inserted again goes to the end; assigning to an existing key keeps its place.
#pragma once

#include "engine/detail/SlotMap.h"

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap : public detail::SlotMap<K, V, Hash, Eq, OrderedMap<K, V, Hash, Eq>> {
    using Base = detail::SlotMap<K, V, Hash, Eq, OrderedMap<K, V, Hash, Eq>>;
    friend Base;

public:
    OrderedMap() = default;
    OrderedMap(std::initializer_list<typename Base::value_type> init) {
        for (auto& kv : init) this->insert(kv);
    }

private:
    std::size_t TakeSlot() {
        // Compact when more than half the slots are holes; iterators are invalidated by an
        // insertion anyway.
        if (holes_ > 16 && holes_ * 2 > this->slots_.size()) Compact();
        this->slots_.emplace_back();
        return this->slots_.size() - 1;
    }
    void FreeSlot(std::size_t) { ++holes_; }
    void Cleared() { holes_ = 0; }
    void Compact() {
        typename Base::Slots packed;
        packed.reserve(this->slots_.size() - holes_ + 1);
        for (auto& s : this->slots_) {
            if (!s.entry) continue;
            this->index_[s.entry->first] = packed.size();
            packed.emplace_back();
            packed.back().entry.emplace(std::move(*s.entry));
        }
        this->slots_.swap(packed);
        holes_ = 0;
    }
    std::size_t holes_ = 0;
};

}  // namespace engine

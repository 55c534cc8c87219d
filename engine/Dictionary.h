// A hash map enumerated the way .NET's Dictionary<K,V> enumerates: by entry slot. Entries are
// appended to the end, except that a removed entry's slot is reused by the next insertion, the
// most recently freed slot first. So: add 1 2 3 4, remove 2 then 3, add 5 and 6 → 1, 6, 5, 4.
// Game rules that walk "the dictionary's order" use this container; new code that wants
// insertion order uses OrderedMap.
#pragma once

#include "engine/detail/SlotMap.h"

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class Dictionary : public detail::SlotMap<K, V, Hash, Eq, Dictionary<K, V, Hash, Eq>> {
    using Base = detail::SlotMap<K, V, Hash, Eq, Dictionary<K, V, Hash, Eq>>;
    friend Base;

public:
    Dictionary() = default;
    Dictionary(std::initializer_list<typename Base::value_type> init) {
        for (auto& kv : init) this->insert(kv);
    }

private:
    std::size_t TakeSlot() {
        if (freeList_ >= 0) {
            auto slot = static_cast<std::size_t>(freeList_);
            freeList_ = this->slots_[slot].nextFree;
            return slot;
        }
        this->slots_.emplace_back();
        return this->slots_.size() - 1;
    }
    void FreeSlot(std::size_t slot) {
        this->slots_[slot].nextFree = freeList_;
        freeList_ = static_cast<long>(slot);
    }
    void Cleared() { freeList_ = -1; }
    long freeList_ = -1;
};

}  // namespace engine

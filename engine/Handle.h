// Weak handle to a scene object or component: the way to hold another object across frames.
// Eight bytes, a table lookup to read; empty once the object is destroyed (at the Destroy call,
// not at the end of the frame), and never names a later object that reuses the memory.
// Main thread only, like the objects themselves.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

template <class T>
class Handle {
    static_assert(std::is_base_of_v<Object, T>, "handles name engine objects");

public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(const T* object) {  // NOLINT: implicit on purpose, like a pointer
        if (object && object->IsAlive()) {
            index_ = object->slotIndex();
            generation_ = object->slotGeneration();
        }
    }
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    Handle(const Handle<U>& other) : index_(other.index_), generation_(other.generation_) {}

    // Null once the object is destroyed.
    T* Get() const {
        if (generation_ == 0) return nullptr;
        const detail::ObjectSlot& s = detail::g_objectSlots[index_];
        return s.generation == generation_ ? static_cast<T*>(s.object) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { index_ = 0; generation_ = 0; }

    // Identity of the handle, also after the object is gone.
    bool operator==(const Handle& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    uint64_t Key() const { return (uint64_t(index_) << 32) | generation_; }

    // A handle of a derived type, checked: empty when the object is not a U.
    template <class U>
    Handle<U> Cast() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

private:
    template <class U>
    friend class Handle;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0 = empty; live slots never carry 0
};

// A call of the object's method that does nothing once the object is gone: a button's action,
// bound without holding the screen.
template <class T>
auto Call(Handle<T> handle, void (T::*method)()) {
    return [handle, method] {
        if (T* object = handle.Get()) (object->*method)();
    };
}

}  // namespace engine

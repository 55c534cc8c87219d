// ComponentCast<T>(c): dynamic_cast<T*>(c) for components, remembered by the component's
// dynamic type. A failed or deep dynamic_cast walks the class's bases comparing type names,
// which the per-frame searches (GetComponent, the UI's layout gathering) paid for every
// component they passed. Every object of one most-derived type holds its T part at the same
// offset from its Component part (or has none), so the real cast runs once per (type, T) and
// thread, and later casts compare the type's tag (its type_info's address) alone.
#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

template <class T, class C>
T* ComponentCast(C* c) {
    if (!c) return nullptr;
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;  // kNone: not a T
    };
    constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::vector<Known> known;
    const std::type_info* type = &typeid(*c);
    auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_cv_t<C>*>(c));
    for (const Known& k : known)
        if (k.type == type) return k.offset == kNone ? nullptr : reinterpret_cast<T*>(bytes + k.offset);
    T* t = dynamic_cast<T*>(c);
    known.push_back({type, t ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(t)) - bytes : kNone});
    return t;
}

}  // namespace engine

// ComponentCast<T>(c): dynamic_cast<T*>(c) for components, through a type tag. A failed or deep
// dynamic_cast walks the class's bases comparing type names, which the per-frame searches
// (GetComponent, the UI's layout gathering, the event walks) paid for every component they
// passed. Instead each dynamic component type gets a small dense tag, given the first time one
// of its objects is cast and kept in the component; each target T keeps a table by tag of
// whether that type is a T and where its T part lies from its Component part (the same for
// every object of one most-derived type, virtual bases included). A cast is then a bounds check,
// a load and an add; the real dynamic_cast runs once per (type, T) and thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace detail {
struct ComponentTypes {
    // The tag of the component's dynamic type (given once per type, thread-safe).
    template <class C>
    static int32_t TagOf(const C& c) {
        if (c.typeIndex_ < 0) c.typeIndex_ = TagOfType(typeid(c));
        return c.typeIndex_;
    }
    static int32_t TagOfType(const std::type_info& type);
    // Types tagged so far.
    static int32_t Count();
};
}  // namespace detail

template <class T, class C>
T* ComponentCast(C* c) {
    if (!c) return nullptr;
    constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();  // not a T
    constexpr std::ptrdiff_t kUnknown = kNone + 1;                                // not cast yet
    thread_local std::vector<std::ptrdiff_t> offsets;
    const Component* base = c;
    const auto tag = static_cast<std::size_t>(detail::ComponentTypes::TagOf(*base));
    auto* bytes = reinterpret_cast<char*>(const_cast<Component*>(base));
    if (tag < offsets.size()) {
        const std::ptrdiff_t offset = offsets[tag];
        if (offset == kNone) return nullptr;
        if (offset != kUnknown) return reinterpret_cast<T*>(bytes + offset);
    } else {
        offsets.resize(tag + 1, kUnknown);
    }
    T* t = dynamic_cast<T*>(c);
    offsets[tag] = t ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(t)) - bytes : kNone;
    return t;
}

}  // namespace engine

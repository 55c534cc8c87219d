// JSON forms of the save records' collections: a map is a JSON object whose keys are the
// decimal text of an integer key, the member name of an enum key or the text key itself; a
// list is an array. Reading replaces the collection whole; a null collection (or a null value
// inside one) reads as empty, so no rule ever meets a missing collection.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Dictionary.h"

// Member names of an enum used as a map key: specialise with a static `names` array of
// {value, "Name"} pairs.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

template <NamedEnum E>
std::optional<std::string_view> EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::names)
        if (v == value) return name;
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::names)
        if (name == n) return v;
    return std::nullopt;
}

namespace savejson {

template <class K>
struct KeyText;

template <>
struct KeyText<int32_t> {
    static std::string Write(int32_t key) { return std::to_string(key); }
    static int32_t Read(const std::string& text) {
        int32_t value = 0;
        const char* end = text.data() + text.size();
        const char* first = text.data();
        if (first != end && *first == '+') ++first;
        auto [ptr, ec] = std::from_chars(first, end, value);
        if (ec != std::errc() || ptr != end || first == end)
            throw std::invalid_argument("map key \"" + text + "\" is not a 32-bit integer");
        return value;
    }
};

template <>
struct KeyText<std::string> {
    static const std::string& Write(const std::string& key) { return key; }
    static const std::string& Read(const std::string& text) { return text; }
};

template <NamedEnum E>
struct KeyText<E> {
    // A value without a member (a newer version's) keeps its number so nothing is lost.
    static std::string Write(E key) {
        if (auto name = EnumName(key)) return std::string(*name);
        return std::to_string(static_cast<int64_t>(key));
    }
    static E Read(const std::string& text) {
        if (auto v = EnumFromName<E>(text)) return *v;
        return static_cast<E>(KeyText<int32_t>::Read(text));
    }
};

// A value read from JSON; null gives the value type's empty value.
template <class V, class J>
V ReadValue(const J& j) {
    if (j.is_null()) return V{};
    V v{};
    j.get_to(v);
    return v;
}

}  // namespace savejson

template <class K, class V>
struct nlohmann::adl_serializer<engine::Dictionary<K, V>> {
    template <class J>
    static void to_json(J& j, const engine::Dictionary<K, V>& map) {
        j = J::object();
        for (const auto& [key, value] : map) j[savejson::KeyText<K>::Write(key)] = value;
    }
    template <class J>
    static void from_json(const J& j, engine::Dictionary<K, V>& map) {
        map.clear();
        if (j.is_null()) return;
        if (!j.is_object()) throw std::invalid_argument("a saved map must be a JSON object");
        for (auto it = j.begin(); it != j.end(); ++it)
            map[savejson::KeyText<K>::Read(it.key())] = savejson::ReadValue<V>(it.value());
    }
};

// A text that may be null (written as null, read from null).
template <>
struct nlohmann::adl_serializer<std::optional<std::string>> {
    template <class J>
    static void to_json(J& j, const std::optional<std::string>& text) {
        if (text) j = *text;
        else j = nullptr;
    }
    template <class J>
    static void from_json(const J& j, std::optional<std::string>& text) {
        if (j.is_null()) text.reset();
        else text = j.template get<std::string>();
    }
};

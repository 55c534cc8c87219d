// The wire JSON of the game-server API records, both ways, for every record of NakamaHttp.
// Writing: members in declaration order under their snake_case keys, absent members left out,
// enums by name, no whitespace, texts escaped with upper-case \u hex. Reading: unknown keys
// skipped, missing keys keep the constructor's value, numbers and booleans also when quoted,
// enums by name (quoted or bare, exact case) or by number.
//
// A record opts in with `static constexpr auto WireFields()` returning a tuple of
// WireField(key, &Record::Member); an enum with a `WireEnumNames(Enum)` overload found by ADL.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "server_client/WireValue.h"

namespace NakamaHttp {

// Member types of the records.
using Text = std::optional<std::string>;          // may be absent; "" is present
template <class T> using List = std::optional<std::vector<T>>;
template <class K, class V> using Map = std::optional<std::map<K, V>>;
using JsonAny = nlohmann::ordered_json;           // an untyped JSON value

template <class R, class T>
struct WireFieldDef {
    const char* key;
    T R::*member;
};

template <class R, class T>
constexpr WireFieldDef<R, T> WireField(const char* key, T R::*member) {
    return {key, member};
}

template <class R>
concept WireRecord = requires { R::WireFields(); };

template <class E>
concept WireEnum = std::is_enum_v<E> && requires(E e) { WireEnumNames(e); };

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// --- scalar pieces (WireFormat.cpp) ----------------------------------------------------------
namespace wire {

void AppendString(std::string& out, std::string_view text);
void AppendDouble(std::string& out, double value);
void AppendAny(std::string& out, const JsonAny& value);

int64_t ReadInteger(const WireValue& v, int64_t min, int64_t max, const char* type);
double ReadDouble(const WireValue& v);
bool ReadBool(const WireValue& v);
std::string ReadText(const WireValue& v);
JsonAny ReadAny(const WireValue& v);
// Enum: name (string or bare word, exact case) or number; fails on an unknown name.
int32_t ReadEnumValue(const WireValue& v, std::string_view enumName,
                      const std::pair<int32_t, const char*>* names, std::size_t count);
[[noreturn]] void Mismatch(const WireValue& v, const char* expected);

}  // namespace wire

// --- writing --------------------------------------------------------------------------------
inline void WriteWire(std::string& out, const std::string& v) { wire::AppendString(out, v); }
inline void WriteWire(std::string& out, bool v) { out += v ? "true" : "false"; }
inline void WriteWire(std::string& out, int32_t v) { out += std::to_string(v); }
inline void WriteWire(std::string& out, int64_t v) { out += std::to_string(v); }
inline void WriteWire(std::string& out, double v) { wire::AppendDouble(out, v); }
inline void WriteWire(std::string& out, const JsonAny& v) { wire::AppendAny(out, v); }

template <WireEnum E>
void WriteWire(std::string& out, E v) {
    for (const auto& [value, name] : WireEnumNames(v)) {
        if (value == static_cast<int32_t>(v)) {
            out += '"';
            out += name;
            out += '"';
            return;
        }
    }
    out += std::to_string(static_cast<int32_t>(v));  // a value without a name travels as its number
}

template <class T> void WriteWire(std::string& out, const std::optional<T>& v);
template <class T> void WriteWire(std::string& out, const std::vector<T>& v);
template <class V> void WriteWire(std::string& out, const std::map<std::string, V>& v);
template <class V> void WriteWire(std::string& out, const std::map<int32_t, V>& v);
template <WireRecord R> void WriteWire(std::string& out, const R& record);

template <class T>
void WriteWire(std::string& out, const std::optional<T>& v) {
    if (v) {
        WriteWire(out, *v);
    } else {
        out += "null";
    }
}

template <class T>
void WriteWire(std::string& out, const std::vector<T>& v) {
    out += '[';
    bool first = true;
    for (const auto& item : v) {
        if (!first) out += ',';
        first = false;
        const T& value = item;
        WriteWire(out, value);
    }
    out += ']';
}

template <class V>
void WriteWire(std::string& out, const std::map<std::string, V>& v) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : v) {
        if (!first) out += ',';
        first = false;
        wire::AppendString(out, key);
        out += ':';
        WriteWire(out, value);
    }
    out += '}';
}

// Integer keys travel as their decimal texts, the only form a JSON key can take.
template <class V>
void WriteWire(std::string& out, const std::map<int32_t, V>& v) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : v) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += std::to_string(key);
        out += "\":";
        WriteWire(out, value);
    }
    out += '}';
}

template <WireRecord R>
void WriteWire(std::string& out, const R& record) {
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... field) {
            [[maybe_unused]] auto one = [&](const auto& f) {
                const auto& value = record.*(f.member);
                using T = std::remove_cvref_t<decltype(value)>;
                if constexpr (IsOptional<T>::value) {
                    if (!value) return;  // absent members are left out, never written as null
                }
                if (!first) out += ',';
                first = false;
                out += '"';
                out += f.key;
                out += "\":";
                WriteWire(out, value);
            };
            (one(field), ...);
        },
        R::WireFields());
    out += '}';
}

template <class T>
std::string ToWireJson(const T& value) {
    std::string out;
    WriteWire(out, value);
    return out;
}

// --- reading --------------------------------------------------------------------------------
inline void ReadWire(const WireValue& v, std::string& out) { out = wire::ReadText(v); }
inline void ReadWire(const WireValue& v, bool& out) { out = wire::ReadBool(v); }
inline void ReadWire(const WireValue& v, int32_t& out) {
    out = static_cast<int32_t>(wire::ReadInteger(v, INT32_MIN, INT32_MAX, "int32"));
}
inline void ReadWire(const WireValue& v, int64_t& out) {
    out = wire::ReadInteger(v, INT64_MIN, INT64_MAX, "int64");
}
inline void ReadWire(const WireValue& v, double& out) { out = wire::ReadDouble(v); }
inline void ReadWire(const WireValue& v, JsonAny& out) { out = wire::ReadAny(v); }

template <WireEnum E>
void ReadWire(const WireValue& v, E& out) {
    const auto& names = WireEnumNames(E{});
    out = static_cast<E>(wire::ReadEnumValue(v, "enum", names.data(), names.size()));
}

template <class T> void ReadWire(const WireValue& v, std::optional<T>& out);
template <class T> void ReadWire(const WireValue& v, std::vector<T>& out);
template <class V> void ReadWire(const WireValue& v, std::map<std::string, V>& out);
template <class V> void ReadWire(const WireValue& v, std::map<int32_t, V>& out);
template <WireRecord R> void ReadWire(const WireValue& v, R& out);

template <class T>
void ReadWire(const WireValue& v, std::optional<T>& out) {
    if (v.IsNull()) {
        out.reset();
        return;
    }
    T value{};
    ReadWire(v, value);
    out = std::move(value);
}

template <class T>
void ReadWire(const WireValue& v, std::vector<T>& out) {
    if (v.kind != WireValue::Kind::Array) wire::Mismatch(v, "array");
    std::vector<T> items;
    items.reserve(v.items.size());
    for (const auto& item : v.items) {
        T value{};
        ReadWire(item, value);
        items.push_back(std::move(value));
    }
    out = std::move(items);
}

template <class V>
void ReadWire(const WireValue& v, std::map<std::string, V>& out) {
    if (v.kind != WireValue::Kind::Object) wire::Mismatch(v, "object");
    std::map<std::string, V> map;
    for (const auto& [key, item] : v.members) {
        V value{};
        ReadWire(item, value);
        map[key] = std::move(value);
    }
    out = std::move(map);
}

template <class V>
void ReadWire(const WireValue& v, std::map<int32_t, V>& out) {
    if (v.kind != WireValue::Kind::Object) wire::Mismatch(v, "object");
    std::map<int32_t, V> map;
    for (const auto& [key, item] : v.members) {
        WireValue keyValue;
        keyValue.kind = WireValue::Kind::String;
        keyValue.text = key;
        const auto k = static_cast<int32_t>(wire::ReadInteger(keyValue, INT32_MIN, INT32_MAX, "int32 key"));
        V value{};
        ReadWire(item, value);
        map[k] = std::move(value);
    }
    out = std::move(map);
}

template <WireRecord R>
void ReadWire(const WireValue& v, R& out) {
    if (v.kind != WireValue::Kind::Object) wire::Mismatch(v, "object");
    R record{};
    const auto fields = R::WireFields();
    for (const auto& member : v.members) {
        const std::string& key = member.first;  // not a structured binding: lambdas capture it
        const WireValue& item = member.second;
        std::apply(
            [&](const auto&... field) {
                [[maybe_unused]] auto one = [&](const auto& f) {
                    if (key == f.key) {
                        ReadWire(item, record.*(f.member));
                        return true;
                    }
                    return false;
                };
                (void)(one(field) || ...);  // keys that match no member are skipped
            },
            fields);
    }
    out = std::move(record);
}

// Reads a whole answer text as a record. An answer that is empty or null yields none.
template <WireRecord R>
std::optional<R> FromWireJson(std::string_view text) {
    bool blank = true;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            blank = false;
            break;
        }
    }
    if (blank) return std::nullopt;
    const WireValue root = WireValue::Parse(text);
    if (root.IsNull()) return std::nullopt;
    R record{};
    ReadWire(root, record);
    return record;
}

}  // namespace NakamaHttp

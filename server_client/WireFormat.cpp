#include "server_client/WireFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace NakamaHttp::wire {
namespace {

const char* KindName(WireValue::Kind kind) {
    switch (kind) {
        case WireValue::Kind::Null: return "null";
        case WireValue::Kind::Bool: return "boolean";
        case WireValue::Kind::Number: return "number";
        case WireValue::Kind::String: return "string";
        case WireValue::Kind::Word: return "bare word";
        case WireValue::Kind::Array: return "array";
        case WireValue::Kind::Object: return "object";
    }
    return "value";
}

bool ParseDouble(std::string_view text, double& out) {
    if (text == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (text == "Infinity") {
        out = std::numeric_limits<double>::infinity();
        return true;
    }
    if (text == "-Infinity") {
        out = -std::numeric_limits<double>::infinity();
        return true;
    }
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

void Mismatch(const WireValue& v, const char* expected) {
    throw WireReadError(std::string("JSON: expected ") + expected + ", found " + KindName(v.kind));
}

void AppendString(std::string& out, std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void AppendDouble(std::string& out, double value) {
    // JSON has no literal for these; they travel as the strings the reader also accepts.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ptr);
}

void AppendAny(std::string& out, const JsonAny& value) {
    switch (value.type()) {
        case JsonAny::value_t::null:
        case JsonAny::value_t::discarded: out += "null"; break;
        case JsonAny::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
        case JsonAny::value_t::number_integer: out += std::to_string(value.get<int64_t>()); break;
        case JsonAny::value_t::number_unsigned: out += std::to_string(value.get<uint64_t>()); break;
        case JsonAny::value_t::number_float: AppendDouble(out, value.get<double>()); break;
        case JsonAny::value_t::string: AppendString(out, value.get_ref<const std::string&>()); break;
        case JsonAny::value_t::binary: out += "null"; break;
        case JsonAny::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& item : value) {
                if (!first) out += ',';
                first = false;
                AppendAny(out, item);
            }
            out += ']';
            break;
        }
        case JsonAny::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (!first) out += ',';
                first = false;
                AppendString(out, key);
                out += ':';
                AppendAny(out, item);
            }
            out += '}';
            break;
        }
    }
}

int64_t ReadInteger(const WireValue& v, int64_t min, int64_t max, const char* type) {
    if (v.kind != WireValue::Kind::Number && v.kind != WireValue::Kind::String) Mismatch(v, type);
    std::string_view text = v.text;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        // 5.0 or 1e3 are whole numbers too; a fraction or anything else is not.
        double d = 0;
        if (!ParseDouble(text, d) || !std::isfinite(d) || d != std::trunc(d) ||
            d < static_cast<double>(min) || d >= -static_cast<double>(INT64_MIN)) {
            throw WireReadError(std::string("JSON: '") + v.text.substr(0, 40) + "' is not an " + type);
        }
        value = static_cast<int64_t>(d);
    }
    if (value < min || value > max) {
        throw WireReadError(std::string("JSON: ") + v.text.substr(0, 40) + " is out of range for " + type);
    }
    return value;
}

double ReadDouble(const WireValue& v) {
    if (v.kind != WireValue::Kind::Number && v.kind != WireValue::Kind::String &&
        v.kind != WireValue::Kind::Word) {
        Mismatch(v, "number");
    }
    double d = 0;
    if (!ParseDouble(v.text, d)) {
        throw WireReadError("JSON: '" + v.text.substr(0, 40) + "' is not a number");
    }
    return d;
}

bool ReadBool(const WireValue& v) {
    if (v.kind == WireValue::Kind::Bool) return v.boolean;
    if (v.kind == WireValue::Kind::String || v.kind == WireValue::Kind::Word) {
        std::string lower;
        for (char c : v.text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower == "true") return true;
        if (lower == "false") return false;
    }
    Mismatch(v, "boolean");
}

std::string ReadText(const WireValue& v) {
    switch (v.kind) {
        case WireValue::Kind::String:
        case WireValue::Kind::Number:
        case WireValue::Kind::Word: return v.text;
        case WireValue::Kind::Bool: return v.boolean ? "true" : "false";
        default: Mismatch(v, "string");
    }
}

JsonAny ReadAny(const WireValue& v) {
    switch (v.kind) {
        case WireValue::Kind::Null: return nullptr;
        case WireValue::Kind::Bool: return v.boolean;
        case WireValue::Kind::String:
        case WireValue::Kind::Word: return v.text;
        case WireValue::Kind::Number: {
            const bool decimal = v.text.find_first_of(".eE") != std::string::npos;
            const char* end = v.text.data() + v.text.size();
            if (!decimal) {
                int64_t i = 0;
                auto [p, ec] = std::from_chars(v.text.data(), end, i);
                if (ec == std::errc() && p == end) return i;
                uint64_t u = 0;
                auto [pu, ecu] = std::from_chars(v.text.data(), end, u);
                if (ecu == std::errc() && pu == end) return u;
            }
            double d = 0;
            std::from_chars(v.text.data(), end, d);
            return d;
        }
        case WireValue::Kind::Array: {
            JsonAny array = JsonAny::array();
            for (const auto& item : v.items) array.push_back(ReadAny(item));
            return array;
        }
        case WireValue::Kind::Object: {
            JsonAny object = JsonAny::object();
            for (const auto& [key, item] : v.members) object[key] = ReadAny(item);
            return object;
        }
    }
    return nullptr;
}

int32_t ReadEnumValue(const WireValue& v, std::string_view enumName,
                      const std::pair<int32_t, const char*>* names, std::size_t count) {
    if (v.kind == WireValue::Kind::String || v.kind == WireValue::Kind::Word) {
        for (std::size_t i = 0; i < count; ++i) {
            if (v.text == names[i].second) return names[i].first;
        }
        const bool numeric = !v.text.empty() &&
                             v.text.find_first_not_of("-0123456789") == std::string::npos;
        if (!numeric) {
            throw WireReadError("JSON: '" + v.text.substr(0, 40) + "' names no member of the " +
                                std::string(enumName));
        }
    }
    return static_cast<int32_t>(ReadInteger(v, INT32_MIN, INT32_MAX, "enum"));
}

}  // namespace NakamaHttp::wire

// JSON text of a nlohmann value, written straight into a string: the same text as
// dump(-1, ' ', false, error_handler_t::replace), several times faster for the small records
// the save tick writes every two seconds (nlohmann's serializer goes through a virtual call
// per character). Texts that need escaping, and floating-point numbers, are handed to nlohmann
// so the two never differ.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// A quoted, escaped JSON string; invalid UTF-8 becomes U+FFFD.
inline void AppendJsonString(std::string& out, std::string_view text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\') {
            out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
    }
    out += '"';
    out.append(text);
    out += '"';
}

template <class Json>
void AppendJsonText(std::string& out, const Json& j) {
    char digits[24];
    switch (j.type()) {
        case nlohmann::json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (!first) out += ',';
                first = false;
                AppendJsonString(out, it.key());
                out += ':';
                AppendJsonText(out, it.value());
            }
            out += '}';
            return;
        }
        case nlohmann::json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& item : j) {
                if (!first) out += ',';
                first = false;
                AppendJsonText(out, item);
            }
            out += ']';
            return;
        }
        case nlohmann::json::value_t::string: AppendJsonString(out, j.template get_ref<const typename Json::string_t&>()); return;
        case nlohmann::json::value_t::boolean: out += j.template get<bool>() ? "true" : "false"; return;
        case nlohmann::json::value_t::number_integer: {
            const auto r = std::to_chars(digits, digits + sizeof digits, j.template get<std::int64_t>());
            out.append(digits, r.ptr);
            return;
        }
        case nlohmann::json::value_t::number_unsigned: {
            const auto r = std::to_chars(digits, digits + sizeof digits, j.template get<std::uint64_t>());
            out.append(digits, r.ptr);
            return;
        }
        case nlohmann::json::value_t::number_float: out += j.dump(); return;
        case nlohmann::json::value_t::null:
        case nlohmann::json::value_t::binary:
        case nlohmann::json::value_t::discarded: out += j.dump(); return;
    }
}

template <class Json>
std::string JsonText(const Json& j) {
    std::string out;
    out.reserve(256);
    AppendJsonText(out, j);
    return out;
}

}  // namespace engine

/*
 * Reads the payload of an identity token by cutting out its middle segment, turning base64url into
 * plain base64, decoding it and parsing the JSON.
 */
#include "online/AppleToken.h"

#include <nlohmann/json.hpp>

#include "engine/Base64.h"
#include "engine/JsonLimits.h"

std::optional<AppleToken> AppleToken::FromIdentityToken(const std::string& token) {
    const auto first = token.find('.');
    if (first == std::string::npos) return std::nullopt;
    const auto second = token.find('.', first + 1);
    // For "a.b.c" the dots are at 1 and 3, so one character from index 2 is taken: "b". Without a
    // second dot the rest of the text is the segment.
    std::string segment = token.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    while (segment.size() % 4 != 0) segment += '=';
    for (char& c : segment) c = c == '-' ? '+' : c == '_' ? '/' : c;
    const auto bytes = engine::Base64::Decode(segment);
    if (!bytes) return std::nullopt;
    const auto json = engine::ParseJsonWithinLimit(*bytes);
    if (!json.is_object()) return std::nullopt;
    try {
        AppleToken t;
        // A missing or null field keeps its default, while one of the wrong type, such as a text
        // for exp, throws and the whole token is refused.
        auto read = [&json](const char* name, auto& field) {
            if (auto it = json.find(name); it != json.end() && !it->is_null()) it->get_to(field);
        };
        read("iss", t.iss);
        read("aud", t.aud);
        read("exp", t.exp);
        read("iat", t.iat);
        read("sub", t.sub);
        read("c_hash", t.c_hash);
        read("auth_time", t.auth_time);
        read("nonce_supported", t.nonce_supported);
        read("real_user_status", t.real_user_status);
        return t;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

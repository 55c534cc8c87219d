/*
 * Builds and checks HS256 session tokens. Sign joins the encoded header and claims with a dot and
 * appends an HMAC over that exact text; Verify computes the same HMAC and compares it before
 * decoding anything. UnverifiedPayload shares only the splitting step, so its result says nothing
 * about who issued the token.
 */
#include "tools/server/Jwt.h"

#include <nlohmann/json.hpp>

#include "engine/Base64.h"
#include "engine/JsonLimits.h"
#include "tools/server/Crypto.h"

namespace localserver {

namespace {

bool SplitToken(const std::string& token, std::string& header, std::string& payload,
                std::string& signature) {
    std::size_t a = token.find('.');
    if (a == std::string::npos) return false;
    std::size_t b = token.find('.', a + 1);
    // Exactly two dots are accepted: "a.b" and "a.b.c.d" fail, while empty parts, as in "..", pass
    // this step.
    if (b == std::string::npos || token.find('.', b + 1) != std::string::npos) return false;
    header = token.substr(0, a);
    payload = token.substr(a + 1, b - a - 1);
    signature = token.substr(b + 1);
    return true;
}

}  // namespace

std::string Jwt::Sign(const TokenClaims& claims, const std::string& key) {
    nlohmann::json payload = {{"tid", claims.tokenId}, {"uid", claims.userId},
                              {"usn", claims.username}, {"iat", claims.issuedAt},
                              {"exp", claims.expiresAt}};
    std::string signingInput = engine::Base64::EncodeUrl(R"({"alg":"HS256","typ":"JWT"})") + "." +
                               engine::Base64::EncodeUrl(payload.dump());
    return signingInput + "." + engine::Base64::EncodeUrl(crypto::HmacSha256(key, signingInput));
}

std::optional<TokenClaims> Jwt::Verify(const std::string& token, const std::string& key,
                                       std::int64_t now) {
    std::string header, payload, signature;
    if (!SplitToken(token, header, payload, signature)) return std::nullopt;
    // The HMAC is taken over the parts as they arrived, since encoding the JSON anew could change
    // spacing or key order and with it the signature.
    std::string expected = engine::Base64::EncodeUrl(crypto::HmacSha256(key, header + "." + payload));
    if (!crypto::ConstantTimeEquals(expected, signature)) return std::nullopt;
    const auto headerJson = engine::Base64::DecodeAny(header);
    const auto payloadJson = engine::Base64::DecodeAny(payload);
    if (!headerJson || !payloadJson) return std::nullopt;
    auto h = engine::ParseJsonWithinLimit(*headerJson);
    auto p = engine::ParseJsonWithinLimit(*payloadJson);
    if (!h.is_object() || h.value("alg", "") != "HS256" || !p.is_object()) return std::nullopt;
    TokenClaims claims;
    // "uid" and "exp" must be present, as at() throws without them; the other claims fall back to
    // defaults, but a wrong type throws for them too.
    try {
        claims.tokenId = p.value("tid", "");
        claims.userId = p.at("uid").get<std::string>();
        claims.username = p.value("usn", "");
        claims.issuedAt = p.value("iat", std::int64_t{0});
        claims.expiresAt = p.at("exp").get<std::int64_t>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    // A token with "exp" 1000 passes when now is 999 and fails at 1000.
    if (claims.userId.empty() || claims.expiresAt <= now) return std::nullopt;
    return claims;
}

std::optional<std::string> Jwt::UnverifiedPayload(const std::string& token) {
    std::string header, payload, signature;
    if (!SplitToken(token, header, payload, signature)) return std::nullopt;
    // Only the split and the Base64 are checked here; parsing the text as JSON is up to the
    // caller.
    return engine::Base64::DecodeAny(payload);
}

}  // namespace localserver

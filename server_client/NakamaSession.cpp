#include "server_client/NakamaSession.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Base64.h"
#include "engine/JsonLimits.h"
#include "engine/WallClock.h"

namespace NakamaHttp {
namespace {

// The claims part of a JWT (header.claims.signature), or none. The signature is the server's
// business: the client only reads what the token says about itself.
std::optional<nlohmann::json> Claims(const std::string& token) {
    const auto first = token.find('.');
    if (first == std::string::npos) return std::nullopt;
    const auto second = token.find('.', first + 1);
    if (second == std::string::npos) return std::nullopt;
    auto payload = engine::Base64::DecodeAny(std::string_view(token).substr(first + 1, second - first - 1));
    if (!payload) return std::nullopt;
    auto claims = engine::ParseJsonWithinLimit(*payload);
    if (claims.is_discarded() || !claims.is_object()) return std::nullopt;
    return claims;
}

int64_t Expiry(const nlohmann::json& claims) {
    auto it = claims.find("exp");
    if (it == claims.end() || !it->is_number()) return 0;
    const double exp = it->get<double>();
    if (!std::isfinite(exp) || exp <= 0 || exp > 9.0e15) return 0;
    return static_cast<int64_t>(exp);
}

std::string TextClaim(const nlohmann::json& claims, const char* key) {
    auto it = claims.find(key);
    return it != claims.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int64_t NowUnix() {
    return engine::WallClock::NowSeconds();
}

}  // namespace

NakamaSession::NakamaSession(std::string authToken, std::string refreshToken, bool created)
    : authToken_(std::move(authToken)), refreshToken_(std::move(refreshToken)), created_(created) {
    if (auto claims = Claims(authToken_)) {
        expireTime_ = Expiry(*claims);
        userId_ = TextClaim(*claims, "uid");
        username_ = TextClaim(*claims, "usn");
        if (auto vrs = claims->find("vrs"); vrs != claims->end() && vrs->is_object()) {
            for (const auto& [key, value] : vrs->items()) {
                if (value.is_string()) vars_[key] = value.get<std::string>();
            }
        }
    }
    if (auto claims = Claims(refreshToken_)) refreshExpireTime_ = Expiry(*claims);
}

std::shared_ptr<const NakamaSession> NakamaSession::Restore(const std::string& authToken,
                                                            const std::string& refreshToken) {
    if (authToken.empty()) return nullptr;
    return std::make_shared<const NakamaSession>(authToken, refreshToken, false);
}

bool NakamaSession::IsExpired() const { return HasExpired(NowUnix()); }
bool NakamaSession::IsRefreshExpired() const { return HasRefreshExpired(NowUnix()); }

}  // namespace NakamaHttp

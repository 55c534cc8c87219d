/*
 * Signs a session token and a refresh token together, and later decides whether a presented one
 * still counts. Issue gives each token its own lifetime and key; Check lets Jwt::Verify judge it
 * first, then asks the database whether it was revoked and whether its user still exists. Revoke
 * fills the table that Check reads, so a logout takes effect at the next check.
 */
#include "tools/server/Sessions.h"

#include "tools/server/Crypto.h"
#include "tools/server/Wire.h"

namespace localserver {

Sessions::Sessions(ServerContext& context)
    : context_(context),
      tokenKey_(context.settings.encryptionKey),
      refreshKey_(context.settings.refreshEncryptionKey) {
    // Without configured keys, tokens are good for this run only.
    if (tokenKey_.empty()) tokenKey_ = crypto::RandomBytes(32);
    if (refreshKey_.empty()) refreshKey_ = crypto::RandomBytes(32);
}

nlohmann::json Sessions::Issue(const UserRow& user, bool created) {
    std::int64_t now = wire::Now();
    // Each token gets its own id, so revoking one of the pair does not revoke the other.
    TokenClaims claims{crypto::NewUuid(), user.id, user.username, now,
                       now + context_.settings.tokenExpirySec};
    TokenClaims refresh{crypto::NewUuid(), user.id, user.username, now,
                        now + context_.settings.refreshTokenExpirySec};
    nlohmann::json out = nlohmann::json::object();
    wire::Put(out, "created", created);
    out["token"] = Jwt::Sign(claims, tokenKey_);
    out["refresh_token"] = Jwt::Sign(refresh, refreshKey_);
    out["user_id"] = user.id;
    return out;
}

std::optional<TokenClaims> Sessions::CheckToken(const std::string& token) {
    return Check(token, tokenKey_);
}

std::optional<TokenClaims> Sessions::CheckRefreshToken(const std::string& token) {
    return Check(token, refreshKey_);
}

std::optional<TokenClaims> Sessions::Check(const std::string& token, const std::string& key) {
    std::int64_t now = wire::Now();
    auto claims = Jwt::Verify(token, key, now);
    if (!claims) return std::nullopt;
    Statement revoked(context_.db, "SELECT 1 FROM revoked_tokens WHERE token_id = ?");
    revoked.Bind(1, claims->tokenId);
    if (revoked.Step()) return std::nullopt;
    if (!Users::Find(context_.db, claims->userId)) return std::nullopt;
    return claims;
}

void Sessions::Revoke(const TokenClaims& claims) {
    // Entries past their expiry can go, because Verify refuses such tokens by time alone; without
    // this the table would keep growing.
    Statement prune(context_.db, "DELETE FROM revoked_tokens WHERE expires < ?");
    prune.Bind(1, wire::Now()).Run();
    Statement st(context_.db, "INSERT OR REPLACE INTO revoked_tokens (token_id, expires) VALUES (?, ?)");
    st.BindAll(claims.tokenId, claims.expiresAt).Run();
}

}  // namespace localserver

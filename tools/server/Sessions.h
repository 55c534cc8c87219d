// Issues and checks session and refresh tokens, and remembers the ones logged out.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "tools/server/Jwt.h"
#include "tools/server/ServerContext.h"
#include "tools/server/Users.h"

namespace localserver {

class Sessions {
public:
    explicit Sessions(ServerContext& context);

    // The Session record: {"created", "token", "refresh_token", "user_id"}.
    nlohmann::json Issue(const UserRow& user, bool created);
    // A token that is signed, unexpired, not logged out and whose user still exists.
    std::optional<TokenClaims> CheckToken(const std::string& token);
    std::optional<TokenClaims> CheckRefreshToken(const std::string& token);
    void Revoke(const TokenClaims& claims);

private:
    std::optional<TokenClaims> Check(const std::string& token, const std::string& key);

    ServerContext& context_;
    std::string tokenKey_;
    std::string refreshKey_;
};

}  // namespace localserver

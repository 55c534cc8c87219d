// Session tokens: HS256 JSON web tokens with the claims "tid" (token id), "uid" (user id),
// "usn" (user name), "iat" and "exp" (Unix seconds).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

struct TokenClaims {
    std::string tokenId;
    std::string userId;
    std::string username;
    std::int64_t issuedAt = 0;
    std::int64_t expiresAt = 0;
};

class Jwt {
public:
    static std::string Sign(const TokenClaims& claims, const std::string& key);
    // The claims of a well-formed token signed with the key that has not expired at `now`.
    static std::optional<TokenClaims> Verify(const std::string& token, const std::string& key,
                                             std::int64_t now);
    // The payload of a token without checking any signature (the test form of the
    // platform sign-in tokens); none when it is not three dot-separated parts of JSON.
    static std::optional<std::string> UnverifiedPayload(const std::string& token);
};

}  // namespace localserver

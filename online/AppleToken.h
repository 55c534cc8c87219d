// The payload of an Apple identity token (the middle of its three base64url segments).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct AppleToken {
    std::string iss;
    std::string aud;
    int64_t exp = 0;
    int64_t iat = 0;
    std::string sub;
    std::string c_hash;
    int64_t auth_time = 0;
    bool nonce_supported = false;
    int32_t real_user_status = 0;

    // None when the token has no second segment, it does not decode or is not such JSON.
    static std::optional<AppleToken> FromIdentityToken(const std::string& token);
};

// The game-server session object: the auth token and refresh token a sign-in answered, with
// the user id, user name, variables and expiry read from the auth token's claims. Immutable,
// so the client can swap it whole between threads. A token whose claims cannot be read counts
// as expired (and has no user id).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace NakamaHttp {

class NakamaSession {
public:
    NakamaSession(std::string authToken, std::string refreshToken, bool created);

    // A session from a token saved earlier; none when the token is empty.
    static std::shared_ptr<const NakamaSession> Restore(const std::string& authToken,
                                                        const std::string& refreshToken = {});

    const std::string& AuthToken() const { return authToken_; }
    const std::string& RefreshToken() const { return refreshToken_; }
    bool Created() const { return created_; }
    const std::string& UserId() const { return userId_; }
    const std::string& Username() const { return username_; }
    const std::map<std::string, std::string>& Vars() const { return vars_; }
    // Unix seconds; 0 when the token says nothing readable.
    int64_t ExpireTime() const { return expireTime_; }
    int64_t RefreshExpireTime() const { return refreshExpireTime_; }

    bool HasExpired(int64_t unixNow) const { return expireTime_ <= unixNow; }
    bool HasRefreshExpired(int64_t unixNow) const { return refreshExpireTime_ <= unixNow; }
    // Against the device clock.
    bool IsExpired() const;
    bool IsRefreshExpired() const;

private:
    std::string authToken_;
    std::string refreshToken_;
    bool created_;
    std::string userId_;
    std::string username_;
    std::map<std::string, std::string> vars_;
    int64_t expireTime_ = 0;
    int64_t refreshExpireTime_ = 0;
};

}  // namespace NakamaHttp

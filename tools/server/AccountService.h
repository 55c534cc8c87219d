// Sign-in, sessions, linking and the account itself: device, e-mail (password or code),
// Apple, Google and Facebook sign-in, refresh and log-out, link and unlink, account read,
// update, merge and deletion, and the publisher-id association.
//
// Apple and Google tokens are accepted in a test form: any three-part token whose middle
// part is Base64url JSON with "sub" (the platform user id) and, optionally, "exp"; the
// signature is not checked. The Google server auth code and the Facebook token are
// accepted as "test:" followed by the platform user id.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "tools/server/Router.h"
#include "tools/server/ServerContext.h"
#include "tools/server/Sessions.h"

namespace localserver {

class AccountService {
public:
    AccountService(ServerContext& context, Sessions& sessions);
    void Register(Router& router);

private:
    nlohmann::json Authenticate(Identity kind, const std::string& value, bool create,
                                const std::string& passwordHash = {});
    void Link(const std::string& userId, Identity kind, const std::string& value);
    void Unlink(const std::string& userId, Identity kind, const std::string& value);
    void SendCode(const std::string& email, const std::string& purpose, const std::string& userId,
                  bool createAccount);
    void CheckCode(const std::string& email, const std::string& purpose, const std::string& userId,
                   const std::string& code);
    nlohmann::json Merge(const std::string& keptId, const std::string& fromToken);
    UserRow MustFind(const std::string& userId);

    ServerContext& context_;
    Sessions& sessions_;
};

}  // namespace localserver

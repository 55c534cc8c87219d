// What every service of the server shares: its settings, database, log and test hooks.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "tools/server/Database.h"
#include "tools/server/ServerLog.h"
#include "tools/server/ServerSettings.h"

namespace localserver {

using EmailCodeHook = std::function<void(const std::string& email, const std::string& code)>;

struct ServerContext {
    explicit ServerContext(const ServerSettings& s) : settings(s), db(s.DatabasePath()) {}

    ServerSettings settings;
    Database db;
    ServerLog log;

    // The e-mail codes go here and to the log, never to a mail server.
    void DeliverEmailCode(const std::string& email, const std::string& code);
    void SetEmailCodeHook(EmailCodeHook hook);
    std::string LastEmailCode(const std::string& email);

private:
    std::mutex hookMutex_;
    EmailCodeHook emailCodeHook_;
    std::map<std::string, std::string> lastEmailCodes_;
};

}  // namespace localserver

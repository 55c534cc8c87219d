/*
 * Passes each e-mail code to the log and an optional hook and remembers the latest per address;
 * hookMutex_ guards both the hook and the codes.
 */
#include "tools/server/ServerContext.h"

namespace localserver {

void ServerContext::DeliverEmailCode(const std::string& email, const std::string& code) {
    log.Info("E-mail code for " + email + ": " + code);
    EmailCodeHook hook;
    {
        std::lock_guard<std::mutex> lock(hookMutex_);
        lastEmailCodes_[email] = code;
        hook = emailCodeHook_;
    }
    // Called on a copy after the lock is released, so a hook may call LastEmailCode() without
    // deadlocking.
    if (hook) hook(email, code);
}

void ServerContext::SetEmailCodeHook(EmailCodeHook hook) {
    std::lock_guard<std::mutex> lock(hookMutex_);
    emailCodeHook_ = std::move(hook);
}

std::string ServerContext::LastEmailCode(const std::string& email) {
    std::lock_guard<std::mutex> lock(hookMutex_);
    auto it = lastEmailCodes_.find(email);
    return it == lastEmailCodes_.end() ? std::string() : it->second;
}

}  // namespace localserver

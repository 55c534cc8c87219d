/*
 * Turns the stored e-mail and password into link, unlink and sign-in requests and leaves running
 * them, logging and error handling to the base class helpers. The credentials have to be set
 * before these calls. Link and Unlink refuse when either one is empty.
 */
#include "online/EmailPasswordAuthProvider.h"

#include "online/NakamaLog.h"

using NakamaHttp::NakamaHttpClient;

// Returns a copy, so a request built from it keeps its credentials even if SetEmailAndPassword is
// called while it is pending.
NakamaHttp::AccountEmail EmailPasswordAuthProvider::Account() const {
    NakamaHttp::AccountEmail account;
    account.Email = email;
    account.Password = password;
    return account;
}

engine::Task<LinkResult> EmailPasswordAuthProvider::Link() {
    if (email.empty() || password.empty()) {
        NakamaLog::LogError("Email and password wasn't set correctly!");
        // This is no coroutine: missing credentials are logged during the call, and the caller
        // gets a finished task without any request being made.
        return engine::Task<LinkResult>::FromResult(LinkResult::Fail);
    }
    // No stack traces in this build; the status names the failure instead.
    return LinkWith([account = Account()](NakamaHttpClient& client) { return Discard(client.LinkEmailAsync(account)); },
                    "Succesfully linked with email/password!", "Failed To link with email/password. -> ", true);
}

engine::Task<bool> EmailPasswordAuthProvider::Unlink() {
    if (email.empty() || password.empty()) {
        NakamaLog::LogError("Email and password wasn't set correctly!");
        return engine::Task<bool>::FromResult(false);
    }
    // Marked unlinked before the request: a failed unlink is not retried from here.
    SetUnlinked();
    return UnlinkWith([account = Account()](NakamaHttpClient& client) { return Discard(client.UnlinkEmailAsync(account)); },
                      "Failed to unlink email/password.\n", "Email unlinked");
}

engine::Task<std::shared_ptr<NakamaHttpClient>> EmailPasswordAuthProvider::Authenticate() {
    NakamaHttp::AuthenticateEmailRequest request;
    request.Account = Account();
    // Create is off so that an unknown e-mail fails to sign in instead of making a new, empty
    // account.
    request.Create = false;
    return AuthenticateWith([request](NakamaHttpClient& client) { return Discard(client.AuthenticateEmailAsync(request)); },
                            "Failed to create session with email/password.\n");
}

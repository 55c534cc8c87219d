#include "online/EmailPasswordAuthProvider.h"

#include "online/AuthProviderErrors.h"
#include "online/NakamaLog.h"
#include "online/NakamaServer.h"

using NakamaHttp::NakamaHttpClient;

NakamaHttp::AccountEmail EmailPasswordAuthProvider::Account() const {
    NakamaHttp::AccountEmail account;
    account.Email = email;
    account.Password = password;
    return account;
}

engine::Task<LinkResult> EmailPasswordAuthProvider::Link() {
    if (email.empty() || password.empty()) {
        NakamaLog::LogError("Email and password wasn't set correctly!");
        co_return LinkResult::Fail;
    }
    auto server = Nakama.lock();
    auto client = server ? server->Client() : nullptr;
    if (!client) co_return LinkResult::Fail;
    const NakamaHttp::AccountEmail account = Account();
    std::exception_ptr error;
    try {
        co_await client->LinkEmailAsync(account);
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) {
        NakamaLog::LogInfo("Succesfully linked with email/password!");
        SetLinked();
        co_return LinkResult::Success;
    }
    std::exception_ptr holder;
    if (const auto* api = authprovider::AsApiError(error, holder)) {
        if (api->GrpcStatusCode() == authprovider::kAlreadyExists) {
            NakamaLog::LogWarning("MERGE Accounts!");
            co_return LinkResult::AnotherAccountAlreadyExists;
        }
        // No stack traces in this build; the status names the failure instead.
        NakamaLog::LogError("Failed To link with email/password. -> " + api->Message() + " " + api->ToString());
    }
    co_return LinkResult::Fail;
}

engine::Task<bool> EmailPasswordAuthProvider::Unlink() {
    if (email.empty() || password.empty()) {
        NakamaLog::LogError("Email and password wasn't set correctly!");
        co_return false;
    }
    SetUnlinked();
    auto server = Nakama.lock();
    auto client = server ? server->Client() : nullptr;
    const NakamaHttp::AccountEmail account = Account();
    std::exception_ptr error;
    try {
        if (!client) throw std::runtime_error("Not connected to the game server.");
        co_await client->UnlinkEmailAsync(account);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        NakamaLog::LogError("Failed to unlink email/password.\n" + authprovider::MessageOf(error));
        co_return false;
    }
    NakamaLog::LogInfo("Email unlinked");
    co_return true;
}

engine::Task<std::shared_ptr<NakamaHttpClient>> EmailPasswordAuthProvider::Authenticate() {
    auto server = Nakama.lock();
    auto client = server ? server->NewClient() : nullptr;
    NakamaHttp::AuthenticateEmailRequest request;
    request.Account = Account();
    request.Create = false;
    std::exception_ptr error;
    try {
        if (!client) throw std::runtime_error("No game server to sign in to.");
        co_await client->AuthenticateEmailAsync(request);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        NakamaLog::LogError("Failed to create session with email/password.\n" + authprovider::MessageOf(error));
        co_return nullptr;
    }
    co_return client;
}

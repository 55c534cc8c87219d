#include "online/GooglePlayAuthProvider.h"

#include "engine/TaskCompletionSource.h"
#include "online/AuthProviderErrors.h"
#include "online/NakamaLog.h"
#include "online/NakamaServer.h"

using NakamaHttp::NakamaHttpClient;

engine::Task<bool> GooglePlayAuthProvider::EnsureLogin() {
    if (!_library) co_return false;
    if (_library->IsAuthenticated()) co_return true;
    engine::TaskCompletionSource<platform::SignInStatus> done;
    _library->ManuallyAuthenticate([done](platform::SignInStatus status) mutable { done.TrySetResult(status); });
    const platform::SignInStatus status = co_await done.GetTask();
    if (status == platform::SignInStatus::Success) co_return true;
    NakamaLog::LogError("[GooglePlayAuthProvider.EnsureLogin] Failed to login with Google Play Games. -> " + platform::ToString(status));
    co_return false;
}

engine::Task<std::string> GooglePlayAuthProvider::GetServerToken() {
    if (!_library) co_return std::string();
    engine::TaskCompletionSource<std::string> done;
    _library->RequestServerSideAccess(false, [done](const std::string& code) mutable { done.TrySetResult(code); });
    std::string code = co_await done.GetTask();
    NakamaLog::LogInfo("Google Play Games server auth code received.");
    co_return code;
}

engine::Task<LinkResult> GooglePlayAuthProvider::Link() {
    NakamaLog::LogInfo("Linking Google Play Games");
    if (!co_await EnsureLogin()) co_return LinkResult::Fail;
    const std::string code = co_await GetServerToken();
    if (code.empty()) {
        NakamaLog::LogError("Server token is null or empty.");
        co_return LinkResult::Fail;
    }
    auto server = Nakama.lock();
    auto client = server ? server->Client() : nullptr;
    if (!client) {
        NakamaLog::LogError("Nakama or Nakama.Client is null before LinkGoogleAsync");
        co_return LinkResult::Fail;
    }
    NakamaHttp::LinkGoogleWithCodeRequest request;
    request.Code = code;
    std::exception_ptr error;
    try {
        co_await client->LinkGoogleWithCodeAsync(request);
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) {
        NakamaLog::LogInfo("Successfully linked Google Play Games!");
        SetLinked();
        co_return LinkResult::Success;
    }
    std::exception_ptr holder;
    if (const auto* api = authprovider::AsApiError(error, holder)) {
        if (api->GrpcStatusCode() == authprovider::kAlreadyExists) {
            NakamaLog::LogWarning("MERGE Accounts!");
            co_return LinkResult::AnotherAccountAlreadyExists;
        }
        NakamaLog::LogError("Failed To link Google Play Games. -> " + api->Message());
    } else {
        NakamaLog::LogError("Unexpected error: " + authprovider::MessageOf(error));
    }
    co_return LinkResult::Fail;
}

engine::Task<bool> GooglePlayAuthProvider::Unlink() {
    auto server = Nakama.lock();
    auto client = server ? server->Client() : nullptr;
    std::exception_ptr error;
    try {
        if (!client) throw std::runtime_error("Not connected to the game server.");
        NakamaHttp::AccountGoogle account;
        account.Token = std::string();
        co_await client->UnlinkGoogleAsync(account);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        NakamaLog::LogError("Failed to unlink Google Play Games.\n" + authprovider::MessageOf(error));
        co_return false;
    }
    SetUnlinked();
    NakamaLog::LogInfo("Google Play Games unlinked");
    co_return true;
}

engine::Task<std::shared_ptr<NakamaHttpClient>> GooglePlayAuthProvider::Authenticate() {
    if (!co_await EnsureLogin()) co_return nullptr;
    const std::string code = co_await GetServerToken();
    if (code.empty()) co_return nullptr;
    auto server = Nakama.lock();
    auto client = server ? server->NewClient() : nullptr;
    NakamaHttp::AuthenticateGoogleWithCodeRequest request;
    request.Code = code;
    request.Create = false;
    std::exception_ptr error;
    try {
        if (!client) throw std::runtime_error("No game server to sign in to.");
        co_await client->AuthenticateGoogleWithCodeAsync(request);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        NakamaLog::LogError("Failed to create session with Google Play Games.\n" + authprovider::MessageOf(error));
        co_return nullptr;
    }
    co_return client;
}

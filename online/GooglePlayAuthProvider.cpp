/*
 * Signs in to Google Play Games, asks it for a server auth code and passes that code to the game
 * server to link or authenticate. Link and Authenticate follow the same order: EnsureLogin, then
 * GetServerToken, then the base class helper with the request. A failure at either of the first
 * two steps ends the flow before the game server is contacted. Unlink needs no platform sign-in
 * and goes straight to the helper.
 */
#include "online/GooglePlayAuthProvider.h"

#include "engine/TaskCompletionSource.h"
#include "online/NakamaLog.h"

using NakamaHttp::NakamaHttpClient;

// An existing platform sign-in is reused, so the manual sign-in is started only when
// IsAuthenticated is false.
engine::Task<bool> GooglePlayAuthProvider::EnsureLogin() {
    if (!_library) co_return false;
    if (_library->IsAuthenticated()) co_return true;
    engine::TaskCompletionSource<platform::SignInStatus> done;
    // The callback holds a copy of the completion source that feeds the same task, which turns the
    // platform's callback into something to await. TrySetResult lets a repeated callback pass
    // without effect.
    _library->ManuallyAuthenticate([done](platform::SignInStatus status) mutable { done.TrySetResult(status); });
    const platform::SignInStatus status = co_await done.GetTask();
    if (status == platform::SignInStatus::Success) co_return true;
    NakamaLog::LogError("[GooglePlayAuthProvider.EnsureLogin] Failed to login with Google Play Games. -> " + platform::ToString(status));
    co_return false;
}

// Yields an empty string when there is no library; callers treat an empty code as failure. It does
// not sign in itself, so EnsureLogin has to succeed first.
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
    // The code is requested anew for each attempt and is not stored, because a server auth code
    // can be redeemed only once.
    const std::string code = co_await GetServerToken();
    if (code.empty()) {
        NakamaLog::LogError("Server token is null or empty.");
        co_return LinkResult::Fail;
    }
    NakamaHttp::LinkGoogleWithCodeRequest request;
    request.Code = code;
    // The lambda owns a copy of the request. An "already exists" answer comes back from LinkWith
    // as AnotherAccountAlreadyExists, not as Fail, so it must be passed on unchanged.
    auto linking = LinkWith([request](NakamaHttpClient& client) { return Discard(client.LinkGoogleWithCodeAsync(request)); },
                            "Successfully linked Google Play Games!", "Failed To link Google Play Games. -> ", false,
                            "Nakama or Nakama.Client is null before LinkGoogleAsync");
    co_return co_await linking;
}

engine::Task<bool> GooglePlayAuthProvider::Unlink() {
    return UnlinkWith(
        [](NakamaHttpClient& client) {
            NakamaHttp::AccountGoogle account;
            account.Token = std::string();
            return Discard(client.UnlinkGoogleAsync(account));
        },
        "Failed to unlink Google Play Games.\n", "Google Play Games unlinked");
}

engine::Task<std::shared_ptr<NakamaHttpClient>> GooglePlayAuthProvider::Authenticate() {
    if (!co_await EnsureLogin()) co_return nullptr;
    const std::string code = co_await GetServerToken();
    if (code.empty()) co_return nullptr;
    NakamaHttp::AuthenticateGoogleWithCodeRequest request;
    request.Code = code;
    // Without this, signing in with an unlinked Google account would create a new server account
    // instead of failing.
    request.Create = false;
    auto signingIn = AuthenticateWith(
        [request](NakamaHttpClient& client) { return Discard(client.AuthenticateGoogleWithCodeAsync(request)); },
        "Failed to create session with Google Play Games.\n");
    co_return co_await signingIn;
}

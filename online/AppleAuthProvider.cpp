/*
 * Signs in with Apple and uses the resulting identity token to link, unlink or authenticate a
 * server account. Link and Authenticate both start with EnsureLogin, which tries the stored
 * credentials, then a quick login, then the full sign-in. The token travels through the secure
 * store: SetCredential writes it there and the server requests read it back. Init must find a
 * supported platform first; without it `_appleAuthManager` stays null and every login attempt ends
 * in Failure.
 */
#include "online/AppleAuthProvider.h"

#include "engine/SecureStore.h"
#include "engine/TaskCompletionSource.h"
#include "online/AppleToken.h"
#include "online/NakamaTimer.h"
#include "online/NakamaLog.h"
#include "online/TrustedTime.h"

using NakamaHttp::NakamaHttpClient;

std::string ToString(AppleSignInStatus status) {
    switch (status) {
        case AppleSignInStatus::Success: return "Success";
        case AppleSignInStatus::Failure: return "Failure";
        case AppleSignInStatus::Canceled: return "Canceled";
    }
    // Reached only by a value outside the enum, which is printed as its number.
    return std::to_string(static_cast<int32_t>(status));
}

// The base class is constructed before the members, so it gets a copy of `nakama` and only the
// later `_nakama` may move from it.
AppleAuthProvider::AppleAuthProvider(std::weak_ptr<INakamaServerAccess> nakama, std::shared_ptr<platform::IAppleSignIn> library)
    : NakamaAuthProvider(nakama), _library(std::move(library)), _nakama(std::move(nakama)) {}

// The timer callback captures `this`, so it has to be cancelled before the object goes away.
AppleAuthProvider::~AppleAuthProvider() { Dispose(); }

void AppleAuthProvider::DeleteStoredCredentials() {
    engine::SecureStore::DeleteKey(AppleUserIdKey);
    engine::SecureStore::DeleteKey(AppleTokenKey);
}

void AppleAuthProvider::Init() {
    if (!_library || !_library->IsCurrentPlatformSupported()) {
        NakamaLog::LogWarning("This platform does not support Sign in with Apple.");
        return;
    }
    _appleAuthManager = _library;
    if (auto server = _nakama.lock(); server && server->Timer()) {
        // The provider lives as long as the server's provider list, which outlives the timer.
        server->Timer()->UpdateCallback([this] { OnUpdate(); }, UpdateKey);
    }
    // The callback captures nothing and DeleteStoredCredentials is static, so it does not depend
    // on this provider still being alive.
    _appleAuthManager->SetCredentialsRevokedCallback([](const std::string& text) {
        NakamaLog::LogWarning("Apple credentials revoked! " + text);
        DeleteStoredCredentials();
    });
}

void AppleAuthProvider::OnUpdate() {
    if (_appleAuthManager) _appleAuthManager->Update();
}

void AppleAuthProvider::Dispose() {
    if (auto server = _nakama.lock(); server && server->Timer()) server->Timer()->CancelCallback(UpdateKey);
}

// Goes from the least intrusive way to the most. A quick login that fails or is cancelled still
// leads to the full sign-in, so a Canceled returned from here comes from that last step alone.
engine::Task<AppleSignInStatus> AppleAuthProvider::EnsureLogin() {
    if (!_appleAuthManager) co_return AppleSignInStatus::Failure;
    AppleSignInStatus status = co_await CheckLoginState();
    if (status == AppleSignInStatus::Success) co_return status;
    status = co_await AttemptQuickLogin();
    if (status == AppleSignInStatus::Success) co_return status;
    co_return co_await SignInWithApple();
}

// Turns the library's two callbacks into one awaitable answer; the copies of `done` in the lambdas
// complete the task awaited at the end. An error counts as not authorized rather than being
// thrown. `_appleAuthManager` must be set, which CheckLoginState makes sure of before calling.
engine::Task<bool> AppleAuthProvider::CheckCredentialStatusForUserId(std::string userId) {
    engine::TaskCompletionSource<bool> done;
    _appleAuthManager->GetCredentialState(
        userId,
        [done](platform::AppleCredentialState state) mutable {
            switch (state) {
                case platform::AppleCredentialState::Revoked:
                case platform::AppleCredentialState::NotFound:
                    engine::SecureStore::DeleteKey(AppleUserIdKey);
                    done.TrySetResult(false);
                    return;
                case platform::AppleCredentialState::Authorized: done.TrySetResult(true); return;
                default: done.TrySetResult(false); return;
            }
        },
        [done](const platform::AppleAuthError& error) mutable {
            NakamaLog::LogError("Error while trying to get credential state for AppleID " + error.codeName + " " + error.text);
            done.TrySetResult(false);
        });
    co_return co_await done.GetTask();
}

engine::Task<AppleSignInStatus> AppleAuthProvider::CheckLoginState() {
    if (!_appleAuthManager) co_return AppleSignInStatus::Failure;
    // Both keys are needed: the user id to ask Apple for the credential state, the token to send
    // to the server.
    if (!engine::SecureStore::HasKey(AppleUserIdKey) || !engine::SecureStore::HasKey(AppleTokenKey)) {
        co_return AppleSignInStatus::Failure;
    }
    const bool authorized = co_await CheckCredentialStatusForUserId(engine::SecureStore::GetString(AppleUserIdKey));
    if (authorized) {
        const auto token = AppleToken::FromIdentityToken(engine::SecureStore::GetString(AppleTokenKey));
        if (!token) {
            NakamaLog::LogError("Failed to parse saved token");
        } else if (token->exp >= TrustedTime::Timestamp()) {
            co_return AppleSignInStatus::Success;
        }
    }
    // Reached whenever the stored pair was not accepted, including when the state lookup itself
    // reported an error. Both keys go together, so the next check stops at the HasKey test.
    DeleteStoredCredentials();
    co_return AppleSignInStatus::Failure;
}

// Shared by the quick and the full sign-in, which differ only in the library call and the log
// text.
engine::Task<AppleSignInStatus> AppleAuthProvider::Login(bool quick) {
    if (!_appleAuthManager) co_return AppleSignInStatus::Failure;
    engine::TaskCompletionSource<AppleSignInStatus> done;
    auto onCredential = [this, done](const platform::AppleCredential& credential) mutable {
        if (!credential.isAppleIdCredential) {
            NakamaLog::LogError("Failed to retrieve Apple id credential");
            done.TrySetResult(AppleSignInStatus::Failure);
            return;
        }
        // The credential has to be stored before the task completes, because the awaiting Link or
        // Authenticate reads the token from the store next.
        SetCredential(credential);
        done.TrySetResult(AppleSignInStatus::Success);
    };
    auto onError = [quick, done](const platform::AppleAuthError& error) mutable {
        NakamaLog::LogError(std::string(quick ? "Quick Apple Login Failed " : "Sign in with Apple failed ") + error.codeName + " " +
                            error.text);
        // Code 1001 is the only one reported as Canceled, which Link passes on as Cancel; code
        // 1000, for example, becomes Failure and makes Link answer Fail.
        done.TrySetResult(error.code == 1001 ? AppleSignInStatus::Canceled : AppleSignInStatus::Failure);
    };
    if (quick) {
        _appleAuthManager->QuickLogin(onCredential, onError);
    } else {
        _appleAuthManager->LoginWithAppleId(true, onCredential, onError);
    }
    co_return co_await done.GetTask();
}

engine::Task<AppleSignInStatus> AppleAuthProvider::AttemptQuickLogin() { return Login(true); }
engine::Task<AppleSignInStatus> AppleAuthProvider::SignInWithApple() { return Login(false); }

// The identity token arrives as bytes and is stored as text. Only the user id may go to the log.
void AppleAuthProvider::SetCredential(const platform::AppleCredential& credential) {
    const std::string token(credential.identityToken.begin(), credential.identityToken.end());
    NakamaLog::LogInfo("Apple token obtained for " + credential.user);
    engine::SecureStore::SetString(AppleUserIdKey, credential.user);
    engine::SecureStore::SetString(AppleTokenKey, token);
}

engine::Task<LinkResult> AppleAuthProvider::Link() {
    const AppleSignInStatus status = co_await EnsureLogin();
    if (status == AppleSignInStatus::Failure) co_return LinkResult::Fail;
    if (status == AppleSignInStatus::Canceled) co_return LinkResult::Cancel;
    NakamaHttp::AccountApple account;
    account.Token = engine::SecureStore::GetString(AppleTokenKey);
    // The lambda holds its own copy of `account`, so the request does not rely on this function's
    // local.
    auto linking = LinkWith([account](NakamaHttpClient& client) { return Discard(client.LinkAppleAsync(account)); },
                            "Successfully linked Apple!", "Failed To link Apple. -> ");
    co_return co_await linking;
}

// Works without any Apple sign-in and leaves the stored user id and token in place.
engine::Task<bool> AppleAuthProvider::Unlink() {
    return UnlinkWith(
        [](NakamaHttpClient& client) {
            NakamaHttp::AccountApple account;
            account.Token = std::string();  // the server unlinks whatever Apple account is linked
            return Discard(client.UnlinkAppleAsync(account));
        },
        "Failed to unlink Apple.\n", "Apple unlinked");
}

// Signs a client in to the account that already owns this Apple id. During a merge Link has just
// stored a token, so EnsureLogin can normally succeed from the store without asking the player
// again. A null result makes AccountLinking's merge road throw.
engine::Task<std::shared_ptr<NakamaHttpClient>> AppleAuthProvider::Authenticate() {
    const AppleSignInStatus status = co_await EnsureLogin();
    if (status != AppleSignInStatus::Success) co_return nullptr;
    NakamaHttp::AuthenticateAppleRequest request;
    NakamaHttp::AccountApple account;
    account.Token = engine::SecureStore::GetString(AppleTokenKey);
    request.Account = account;
    // Only an existing account is wanted here; an unknown Apple id must fail instead of creating a
    // new one.
    request.Create = false;
    auto signingIn = AuthenticateWith(
        [request](NakamaHttpClient& client) { return Discard(client.AuthenticateAppleAsync(request)); },
        "Failed to create session with Apple.\n");
    co_return co_await signingIn;
}

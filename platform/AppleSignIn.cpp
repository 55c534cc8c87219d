/*
 * Hands out one process-wide Sign in with Apple object and implements two kinds of it: one that
 * answers requests with a fixed error, and one that plays scripted answers. The scripted kind
 * queues its replies until Update runs them. A mutex guards the shared pointer but not that queue,
 * so requests and Update belong on one thread.
 */
#include "platform/AppleSignIn.h"

#include <mutex>

namespace platform {

namespace {
std::mutex gMutex;
std::shared_ptr<IAppleSignIn> gCurrent;

AppleAuthError NotSupported() { return {1000, "Unknown", "Sign in with Apple is not supported on this platform."}; }
}  // namespace

std::shared_ptr<IAppleSignIn> IAppleSignIn::Current() {
    std::lock_guard lock(gMutex);
    // Also runs after SetCurrent was given null, so the result is never null.
    if (!gCurrent) gCurrent = std::make_shared<UnsupportedAppleSignIn>();
    return gCurrent;
}

void IAppleSignIn::SetCurrent(std::shared_ptr<IAppleSignIn> library) {
    std::lock_guard lock(gMutex);
    gCurrent = std::move(library);
}

void UnsupportedAppleSignIn::GetCredentialState(const std::string&, std::function<void(AppleCredentialState)>,
                                                ErrorCallback error) {
    if (error) error(NotSupported());
}
void UnsupportedAppleSignIn::QuickLogin(CredentialCallback, ErrorCallback error) {
    if (error) error(NotSupported());
}
void UnsupportedAppleSignIn::LoginWithAppleId(bool, CredentialCallback, ErrorCallback error) {
    if (error) error(NotSupported());
}

FakeAppleSignIn::Answer FakeAppleSignIn::Credential(const std::string& user, const std::string& token) {
    return Answer{AppleCredential{true, user, std::vector<uint8_t>(token.begin(), token.end())}, {}};
}

FakeAppleSignIn::Answer FakeAppleSignIn::Error(int32_t code, std::string codeName, std::string text) {
    // The absent credential is what makes Deliver take the error path.
    return Answer{std::nullopt, {code, std::move(codeName), std::move(text)}};
}

void FakeAppleSignIn::RevokeCredentials(const std::string& text) {
    pending_.push_back([this, text] {
        // revoked_ is looked up on delivery, so a callback set after RevokeCredentials but before
        // Update still gets the text.
        if (revoked_) revoked_(text);
    });
}

void FakeAppleSignIn::Update() {
    // Callbacks may queue more work; deliver only what was pending when the frame began.
    std::deque<std::function<void()>> now;
    // Walking pending_ itself would break as well, since adding to a deque invalidates the loop's
    // iterators.
    now.swap(pending_);
    for (auto& f : now) f();
}

void FakeAppleSignIn::GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> success,
                                         ErrorCallback error) {
    ++stateQueries;
    pending_.push_back([this, userId, success, error] {
        // The script is read when Update runs, so stateError and credentialState can still be
        // changed after the request.
        if (stateError) {
            if (error) error(*stateError);
            return;
        }
        std::optional<AppleCredentialState> state = credentialState ? credentialState(userId) : std::nullopt;
        if (success) success(state.value_or(AppleCredentialState::NotFound));
    });
}

void FakeAppleSignIn::Deliver(const Answer& answer, CredentialCallback success, ErrorCallback error) {
    // Here the answer is copied at the request, unlike in the state query: a later change to
    // quickLogin or fullLogin affects later logins only.
    pending_.push_back([answer, success, error] {
        if (answer.credential) {
            if (success) success(*answer.credential);
        } else if (error) {
            error(answer.error);
        }
    });
}

void FakeAppleSignIn::QuickLogin(CredentialCallback success, ErrorCallback error) {
    ++quickLogins;
    Deliver(quickLogin, std::move(success), std::move(error));
}

void FakeAppleSignIn::LoginWithAppleId(bool, CredentialCallback success, ErrorCallback error) {
    ++fullLogins;
    Deliver(fullLogin, std::move(success), std::move(error));
}

}  // namespace platform

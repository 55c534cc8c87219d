// The platform's Sign in with Apple library as the Apple provider sees it, with the Linux default
// (not supported) and a scriptable fake for tests and headless runs. Callbacks are delivered
// from Update, which the provider calls every frame, never from inside the request itself.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AppleCredentialState : int32_t { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

struct AppleAuthError {
    int32_t code = 0;  // 1001: cancelled by the player
    std::string codeName;
    std::string text;
};

struct AppleCredential {
    bool isAppleIdCredential = true;
    std::string user;
    std::vector<uint8_t> identityToken;  // the identity token's UTF-8 bytes
};

class IAppleSignIn {
public:
    using CredentialCallback = std::function<void(const AppleCredential&)>;
    using ErrorCallback = std::function<void(const AppleAuthError&)>;
    virtual ~IAppleSignIn() = default;

    virtual bool IsCurrentPlatformSupported() const = 0;
    virtual void Update() = 0;
    virtual void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> success,
                                    ErrorCallback error) = 0;
    virtual void QuickLogin(CredentialCallback success, ErrorCallback error) = 0;
    virtual void LoginWithAppleId(bool includeEmail, CredentialCallback success, ErrorCallback error) = 0;

    // The library the Apple provider uses; by default the one for this platform (none on Linux).
    static std::shared_ptr<IAppleSignIn> Current();
    static void SetCurrent(std::shared_ptr<IAppleSignIn> library);
};

// Linux and other platforms without Sign in with Apple.
class UnsupportedAppleSignIn final : public IAppleSignIn {
public:
    bool IsCurrentPlatformSupported() const override { return false; }
    void Update() override {}
    void SetCredentialsRevokedCallback(std::function<void(const std::string&)>) override {}
    void GetCredentialState(const std::string&, std::function<void(AppleCredentialState)>, ErrorCallback error) override;
    void QuickLogin(CredentialCallback, ErrorCallback error) override;
    void LoginWithAppleId(bool, CredentialCallback, ErrorCallback error) override;
};

// Answers as scripted; each answer waits for the next Update.
class FakeAppleSignIn final : public IAppleSignIn {
public:
    struct Answer {
        std::optional<AppleCredential> credential;  // none: the error below
        AppleAuthError error;
    };
    bool supported = true;
    // Credential state by user id; absent: NotFound. stateError set: the state query fails.
    std::function<std::optional<AppleCredentialState>(const std::string&)> credentialState;
    std::optional<AppleAuthError> stateError;
    Answer quickLogin{std::nullopt, {1000, "Unknown", "no quick login"}};
    Answer fullLogin{std::nullopt, {1001, "Canceled", "cancelled"}};
    int quickLogins = 0;
    int fullLogins = 0;
    int stateQueries = 0;

    static Answer Credential(const std::string& user, const std::string& token);
    static Answer Error(int32_t code, std::string codeName, std::string text);
    void RevokeCredentials(const std::string& text);

    bool IsCurrentPlatformSupported() const override { return supported; }
    void Update() override;
    void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) override { revoked_ = std::move(callback); }
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> success,
                            ErrorCallback error) override;
    void QuickLogin(CredentialCallback success, ErrorCallback error) override;
    void LoginWithAppleId(bool includeEmail, CredentialCallback success, ErrorCallback error) override;

private:
    void Deliver(const Answer& answer, CredentialCallback success, ErrorCallback error);
    std::function<void(const std::string&)> revoked_;
    std::deque<std::function<void()>> pending_;
};

}  // namespace platform

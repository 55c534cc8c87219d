// The platform's Google Play Games library as the Google provider sees it, with the Linux default
// (never signed in, a manual sign-in is cancelled) and a scriptable fake for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class SignInStatus : int32_t { Success = 0, InternalError = 1, Canceled = 2 };

std::string ToString(SignInStatus status);

class IGooglePlayGames {
public:
    virtual ~IGooglePlayGames() = default;
    virtual bool IsAuthenticated() const = 0;
    virtual void ManuallyAuthenticate(std::function<void(SignInStatus)> callback) = 0;
    // A one-time server auth code (empty when there is none).
    virtual void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string&)> callback) = 0;

    // The library the Google provider uses; by default the one for this platform.
    static std::shared_ptr<IGooglePlayGames> Current();
    static void SetCurrent(std::shared_ptr<IGooglePlayGames> library);
};

class UnsupportedGooglePlayGames final : public IGooglePlayGames {
public:
    bool IsAuthenticated() const override { return false; }
    void ManuallyAuthenticate(std::function<void(SignInStatus)> callback) override {
        if (callback) callback(SignInStatus::Canceled);
    }
    void RequestServerSideAccess(bool, std::function<void(const std::string&)> callback) override {
        if (callback) callback(std::string());
    }
};

class FakeGooglePlayGames final : public IGooglePlayGames {
public:
    bool signedIn = false;
    SignInStatus manualSignIn = SignInStatus::Success;  // Success also signs in
    std::string serverAuthCode;
    int manualSignIns = 0;
    int codeRequests = 0;
    bool lastForceRefresh = true;

    bool IsAuthenticated() const override { return signedIn; }
    void ManuallyAuthenticate(std::function<void(SignInStatus)> callback) override {
        ++manualSignIns;
        if (manualSignIn == SignInStatus::Success) signedIn = true;
        if (callback) callback(manualSignIn);
    }
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string&)> callback) override {
        ++codeRequests;
        lastForceRefresh = forceRefreshToken;
        if (callback) callback(serverAuthCode);
    }
};

}  // namespace platform

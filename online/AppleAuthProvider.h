// Sign in with Apple: links the Apple account to the signed-in server account, unlinks it, or
// signs a second client in to the account that owns it. The Apple user id and identity token
// are kept in the protected store only; the token is never logged.
#pragma once

#include <memory>
#include <string>

#include "online/NakamaAuthProvider.h"
#include "platform/AppleSignIn.h"

enum class AppleSignInStatus : int32_t { Success = 0, Failure = 1, Canceled = 2 };

std::string ToString(AppleSignInStatus status);

class AppleAuthProvider final : public NakamaAuthProvider {
public:
    static constexpr const char* AppleUserIdKey = "AppleUserId";
    static constexpr const char* AppleTokenKey = "AppleTokenKey";
    static constexpr const char* UpdateKey = "AppleAuthProvider.Update";

    explicit AppleAuthProvider(std::weak_ptr<INakamaServerAccess> nakama,
                               std::shared_ptr<platform::IAppleSignIn> library = platform::IAppleSignIn::Current());
    ~AppleAuthProvider() override;

    std::string ClassName() const override { return "AppleAuthProvider"; }
    ELoginType LoginType() const override { return ELoginType::Apple; }
    void Init() override;
    engine::Task<LinkResult> Link() override;
    engine::Task<bool> Unlink() override;
    engine::Task<std::shared_ptr<NakamaHttp::NakamaHttpClient>> Authenticate() override;
    void Dispose();

    engine::Task<AppleSignInStatus> EnsureLogin();
    engine::Task<AppleSignInStatus> CheckLoginState();
    engine::Task<AppleSignInStatus> AttemptQuickLogin();
    engine::Task<AppleSignInStatus> SignInWithApple();
    void OnUpdate();

private:
    engine::Task<bool> CheckCredentialStatusForUserId(std::string userId);
    engine::Task<AppleSignInStatus> Login(bool quick);
    void SetCredential(const platform::AppleCredential& credential);
    static void DeleteStoredCredentials();

    std::shared_ptr<platform::IAppleSignIn> _library;
    // Set by Init when the platform supports Sign in with Apple.
    std::shared_ptr<platform::IAppleSignIn> _appleAuthManager;
    std::weak_ptr<INakamaServerAccess> _nakama;
};

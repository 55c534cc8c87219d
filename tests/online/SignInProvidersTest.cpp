// The three sign-in providers against the local game server: links, unlinks and second-client
// sign-ins, the platform stand-ins' answers, and credentials kept out of logs and preferences.
#ifdef KEEPLINE_HAS_SERVER

#include "online/SignInSettings.h"
#include "tests/online/SignInFixture.h"

namespace signintest {
namespace {

using engine::LogLevel;

TEST_F(SignInTest, LinkedFlagIsFalseUntilLinkedAndAgainAfterUnlinked) {
    Start();
    for (const auto& p : nakama_->AuthProviders()) {
        EXPECT_FALSE(p->IsLinked()) << p->ClassName();
        p->SetLinked();
        EXPECT_TRUE(p->IsLinked());
        EXPECT_EQ(engine::PlayerPrefs::GetInt(p->ClassName()), 1);
        p->SetUnlinked();
        EXPECT_FALSE(p->IsLinked());
        EXPECT_EQ(engine::PlayerPrefs::GetInt(p->ClassName()), -1);
    }
}

TEST_F(SignInTest, ProviderOfEachLoginTypeAndAnUnknownValueIsAnError) {
    EXPECT_EQ(NakamaUtils::ToNakamaAuthProvider(ELoginType::Apple, nakama_)->ClassName(), "AppleAuthProvider");
    EXPECT_EQ(NakamaUtils::ToNakamaAuthProvider(ELoginType::Google, nakama_)->ClassName(), "GooglePlayAuthProvider");
    EXPECT_EQ(NakamaUtils::ToNakamaAuthProvider(ELoginType::Email, nakama_)->ClassName(), "EmailPasswordAuthProvider");
    try {
        NakamaUtils::ToNakamaAuthProvider(static_cast<ELoginType>(7), nakama_);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("loginType"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("7"), std::string::npos);
    }
}

TEST_F(SignInTest, LinuxLoginTypesAreASettingWithEmailByDefault) {
    EXPECT_EQ(SignInSettings::ParseLoginTypes(" google, EMAIL,,bogus,Email "), (std::vector<ELoginType>{ELoginType::Google, ELoginType::Email}));
    EXPECT_TRUE(SignInSettings::ParseLoginTypes("").empty());
    unsetenv(SignInSettings::LoginTypesVariable);
    EXPECT_EQ(SignInSettings::PlatformLoginTypes(), std::vector<ELoginType>{ELoginType::Email});
    setenv(SignInSettings::LoginTypesVariable, "Apple,Email", 1);
    EXPECT_EQ(SignInSettings::PlatformLoginTypes(), (std::vector<ELoginType>{ELoginType::Apple, ELoginType::Email}));
    unsetenv(SignInSettings::LoginTypesVariable);
}

// --- e-mail, for real against the server ---

TEST_F(SignInTest, EmailLinksAuthenticatesAndUnlinksWithoutLoggingThePassword) {
    Start();
    engine::LogCapture log;
    const std::string me = nakama_->UserId();
    manager_->SetEmailCredentials("Player@Example.com", "secret-pass-1");
    EXPECT_TRUE(Await(manager_->LogIn(ELoginType::Email)));
    EXPECT_TRUE(Provider<EmailPasswordAuthProvider>()->IsLinked());
    EXPECT_TRUE(manager_->IsLoggedIn());
    EXPECT_EQ(events_, std::vector<std::string>{"log_in"});
    EXPECT_TRUE(log.Contains("Succesfully linked with email/password!"));

    auto second = Await(Provider<EmailPasswordAuthProvider>()->Authenticate());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetSession()->UserId(), me);

    EXPECT_TRUE(Await(AccountLinking::UnlinkProvider<EmailPasswordAuthProvider>(nakama_)));
    EXPECT_FALSE(Provider<EmailPasswordAuthProvider>()->IsLinked());
    EXPECT_TRUE(log.Contains("Email unlinked"));
    EXPECT_FALSE(Await(Provider<EmailPasswordAuthProvider>()->Authenticate()));  // no longer linked
    EXPECT_TRUE(log.Contains("Failed to create session with email/password."));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-pass-1"), std::string::npos) << line.text;
}

TEST_F(SignInTest, EmailWithoutCredentialsFailsWithoutARequest) {
    Start();
    engine::LogCapture log;
    EXPECT_FALSE(Await(manager_->LogIn(ELoginType::Email)));  // the failed link unlinks: also refused
    EXPECT_FALSE(Await(Provider<EmailPasswordAuthProvider>()->Unlink()));
    EXPECT_EQ(log.Count(LogLevel::Error, "Email and password wasn't set correctly!"), 3u);
    EXPECT_TRUE(wire_->SentTo("/link/email").empty());
    EXPECT_TRUE(events_.empty());
}

TEST_F(SignInTest, EmailUnlinkThatFailsOnTheServerLeavesTheFlagUnlinked) {
    Start();
    auto email = Provider<EmailPasswordAuthProvider>();
    email->SetEmailAndPassword("a@example.com", "secret-pass-1");
    email->SetLinked();
    wire_->Fail("/v2/account/unlink/email");
    engine::LogCapture log;
    EXPECT_FALSE(Await(email->Unlink()));
    EXPECT_FALSE(email->IsLinked());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EmailPasswordAuthProvider"), -1);
    EXPECT_TRUE(log.Contains("Failed to unlink email/password.\nInternal error."));
}

TEST_F(SignInTest, ProviderNotInTheListGivesFalseAndSendsNothing) {
    Start({ELoginType::Email});
    engine::LogCapture log;
    EXPECT_FALSE(Await(AccountLinking::LinkProvider<AppleAuthProvider>(nakama_, nullptr)));
    EXPECT_FALSE(Await(AccountLinking::UnlinkProvider<GooglePlayAuthProvider>(nakama_)));
    EXPECT_TRUE(log.Contains("Auth Provider not found: AppleAuthProvider"));
    EXPECT_TRUE(log.Contains("Auth Provider not found: GooglePlayAuthProvider"));
    EXPECT_FALSE(Await(manager_->LogIn(ELoginType::Apple)));
    EXPECT_TRUE(wire_->SentTo("/apple").empty());
    EXPECT_TRUE(wire_->SentTo("/google").empty());
}

// --- Apple, on the fake library ---

TEST_F(SignInTest, AppleLinkKeepsIdAndTokenInTheProtectedStoreOnly) {
    const std::string token = PlatformToken("apple-user-1", TrustedTime::Timestamp() + 3600);
    apple_->fullLogin = platform::FakeAppleSignIn::Credential("apple-user-1", token);
    Start();
    engine::LogCapture log;
    EXPECT_TRUE(Await(manager_->LogIn(ELoginType::Apple)));
    EXPECT_EQ(apple_->quickLogins, 1);  // nothing stored: quick login first, then the full one
    EXPECT_EQ(apple_->fullLogins, 1);
    EXPECT_EQ(engine::SecureStore::GetString("AppleUserId"), "apple-user-1");
    EXPECT_EQ(engine::SecureStore::GetString("AppleTokenKey"), token);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AppleUserId"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AppleTokenKey"));
    EXPECT_TRUE(Provider<AppleAuthProvider>()->IsLinked());
    EXPECT_TRUE(log.Contains("Apple token obtained for apple-user-1"));
    EXPECT_TRUE(log.Contains("Successfully linked Apple!"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    const auto sent = wire_->SentTo("/v2/account/link/apple");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0].body)["token"], token);
}

TEST_F(SignInTest, StoredAppleTokenIsAcceptedUpToItsExpiryThenDeletedForAQuickLogin) {
    Start();
    auto apple = Provider<AppleAuthProvider>();
    apple_->credentialState = [](const std::string&) { return platform::AppleCredentialState::Authorized; };
    const int64_t now = TrustedTime::Timestamp();
    struct Case {
        int64_t exp;
        bool accepted;
    };
    for (const Case& c : {Case{now, true}, Case{now - 1, false}}) {
        engine::SecureStore::SetString("AppleUserId", "apple-user-1");
        engine::SecureStore::SetString("AppleTokenKey", PlatformToken("apple-user-1", c.exp));
        apple_->quickLogins = 0;
        EXPECT_EQ(Await(apple->CheckLoginState()), c.accepted ? AppleSignInStatus::Success : AppleSignInStatus::Failure);
        EXPECT_EQ(engine::SecureStore::HasKey("AppleUserId"), c.accepted);
        EXPECT_EQ(engine::SecureStore::HasKey("AppleTokenKey"), c.accepted);
        apple_->quickLogin = platform::FakeAppleSignIn::Credential("apple-user-1", PlatformToken("apple-user-1", now + 60));
        EXPECT_EQ(Await(apple->EnsureLogin()), AppleSignInStatus::Success);
        EXPECT_EQ(apple_->quickLogins, c.accepted ? 0 : 1) << c.exp;
    }
}

TEST_F(SignInTest, AppleCredentialStatesAndUnreadableTokens) {
    Start();
    auto apple = Provider<AppleAuthProvider>();
    struct Case {
        std::optional<platform::AppleCredentialState> state;
        bool stateError;
        std::string token;
        bool userIdKept;
        std::string logged;
    };
    const std::string good = PlatformToken("u", TrustedTime::Timestamp() + 60);
    const Case cases[] = {
        {platform::AppleCredentialState::Revoked, false, good, false, ""},
        {std::nullopt, false, good, false, ""},  // not found
        {platform::AppleCredentialState::Transferred, false, good, false, ""},
        {std::nullopt, true, good, false, "Error while trying to get credential state for AppleID Unknown boom"},
        {platform::AppleCredentialState::Authorized, false, "one.%%%.three", false, "Failed to parse saved token"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        engine::SecureStore::SetString("AppleUserId", "u");
        engine::SecureStore::SetString("AppleTokenKey", c.token);
        apple_->credentialState = [&c](const std::string&) { return c.state; };
        apple_->stateError = c.stateError ? std::optional<platform::AppleAuthError>({1000, "Unknown", "boom"}) : std::nullopt;
        EXPECT_EQ(Await(apple->CheckLoginState()), AppleSignInStatus::Failure);
        EXPECT_FALSE(engine::SecureStore::HasKey("AppleUserId"));
        EXPECT_FALSE(engine::SecureStore::HasKey("AppleTokenKey"));
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        }
    }
}

TEST_F(SignInTest, AppleCancelledDialogCancelsTheLinkWithoutUnlinking) {
    apple_->fullLogin = platform::FakeAppleSignIn::Error(1001, "Canceled", "the player closed it");
    Start();
    engine::LogCapture log;
    EXPECT_FALSE(Await(manager_->LogIn(ELoginType::Apple)));
    EXPECT_TRUE(log.Contains("NakamaServer Link Result: Cancel"));
    EXPECT_TRUE(log.Contains("Sign in with Apple failed Canceled the player closed it"));
    EXPECT_TRUE(wire_->SentTo("/apple").empty());
    EXPECT_EQ(Await(Provider<AppleAuthProvider>()->Authenticate()), nullptr);
    apple_->fullLogin = platform::FakeAppleSignIn::Error(1000, "Unknown", "x");
    EXPECT_EQ(Await(Provider<AppleAuthProvider>()->Link()), LinkResult::Fail);
}

TEST_F(SignInTest, AppleRevokedCredentialsAreDeleted) {
    Start();
    engine::SecureStore::SetString("AppleUserId", "u");
    engine::SecureStore::SetString("AppleTokenKey", "t");
    engine::LogCapture log;
    apple_->RevokeCredentials("revoked by the user");
    Frame();
    EXPECT_FALSE(engine::SecureStore::HasKey("AppleUserId"));
    EXPECT_FALSE(engine::SecureStore::HasKey("AppleTokenKey"));
    EXPECT_TRUE(log.Contains("Apple credentials revoked! revoked by the user"));
}

TEST_F(SignInTest, WithoutSignInWithAppleLinkFailsAuthenticateGivesNoneAndUnlinkStillAsks) {
    platform::IAppleSignIn::SetCurrent(nullptr);  // the Linux default
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("This platform does not support Sign in with Apple."));
    auto apple = Provider<AppleAuthProvider>();
    EXPECT_EQ(Await(apple->Link()), LinkResult::Fail);
    EXPECT_EQ(Await(apple->Authenticate()), nullptr);
    EXPECT_TRUE(wire_->SentTo("/v2/account/link/apple").empty());
    Await(apple->Unlink());
    const auto sent = wire_->SentTo("/v2/account/unlink/apple");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0].body)["token"], "");
}

// --- Google Play Games, on the fake library ---

TEST_F(SignInTest, GoogleLinksWithTheServerCodeAndUnlinksWithAnEmptyToken) {
    google_->manualSignIn = platform::SignInStatus::Success;
    google_->serverAuthCode = "test:google-user-1";
    Start();
    engine::LogCapture log;
    EXPECT_TRUE(Await(manager_->LogIn(ELoginType::Google)));
    EXPECT_EQ(google_->manualSignIns, 1);
    EXPECT_FALSE(google_->lastForceRefresh);
    EXPECT_TRUE(Provider<GooglePlayAuthProvider>()->IsLinked());
    EXPECT_TRUE(log.Contains("Successfully linked Google Play Games!"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("google-user-1"), std::string::npos) << line.text;

    auto second = Await(Provider<GooglePlayAuthProvider>()->Authenticate());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetSession()->UserId(), nakama_->UserId());

    EXPECT_TRUE(Await(Provider<GooglePlayAuthProvider>()->Unlink()));
    EXPECT_FALSE(Provider<GooglePlayAuthProvider>()->IsLinked());
    const auto sent = wire_->SentTo("/v2/account/unlink/google");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0].body)["token"], "");
}

TEST_F(SignInTest, GoogleFailuresBeforeTheRequest) {
    Start();
    auto google = Provider<GooglePlayAuthProvider>();
    struct Case {
        platform::SignInStatus status;
        std::string code;
        std::string logged;
    };
    const Case cases[] = {
        {platform::SignInStatus::Canceled, "test:x", "[GooglePlayAuthProvider.EnsureLogin] Failed to login with Google Play Games. -> Canceled"},
        {platform::SignInStatus::InternalError, "test:x", "Failed to login with Google Play Games. -> InternalError"},
        {platform::SignInStatus::Success, "", "Server token is null or empty."},
    };
    for (const Case& c : cases) {
        google_->signedIn = false;
        google_->manualSignIn = c.status;
        google_->serverAuthCode = c.code;
        engine::LogCapture log;
        EXPECT_EQ(Await(google->Link()), LinkResult::Fail);
        EXPECT_EQ(Await(google->Authenticate()), nullptr);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
    EXPECT_TRUE(wire_->SentTo("/google").empty());

    platform::IGooglePlayGames::SetCurrent(nullptr);  // the Linux default: cancelled
    engine::LogCapture log;
    GooglePlayAuthProvider linuxGoogle(nakama_);
    EXPECT_EQ(Await(linuxGoogle.Link()), LinkResult::Fail);
    EXPECT_TRUE(log.Contains("Failed to login with Google Play Games. -> Canceled"));
}

TEST_F(SignInTest, GoogleAccountOfAnotherPlayerAsksForAMergeAndStaysUnlinked) {
    const std::string other = OtherAccount();
    Raw("POST", "/v2/account/link/google/code", {{"code", "test:google-owned"}}, other);
    google_->signedIn = true;
    google_->serverAuthCode = "test:google-owned";
    Start();
    engine::LogCapture log;
    EXPECT_EQ(Await(Provider<GooglePlayAuthProvider>()->Link()), LinkResult::AnotherAccountAlreadyExists);
    EXPECT_TRUE(log.Contains("MERGE Accounts!"));
    EXPECT_FALSE(Provider<GooglePlayAuthProvider>()->IsLinked());
}

}  // namespace
}  // namespace signintest

#endif

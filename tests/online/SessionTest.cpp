// The server session: environments from the deployment file, device sign-in, the stored token,
// expiry, the retry schedule, deep links and what reaches the logs.
#include <atomic>

#include "online/NakamaServer.h"
#include "online/WebRequest.h"
#include "tests/online/OnlineFixture.h"

namespace onlinetest {
namespace {

// The order matters: tests replace environments[0] to change Local and call pop_back() to remove
// Prod.
NakamaServerSettings Settings(const std::string& localHost = "127.0.0.1", const std::string& scheme = "http") {
    NakamaServerSettings s;
    s.environments.push_back({NakamaEnvironmentType::Local, scheme, localHost, 7350, "testkey", ""});
    s.environments.push_back({NakamaEnvironmentType::Prod, "https", "play.example", 443, "prodkey", ""});
    s.forcedEnvironment = NakamaEnvironmentType::Local;
    return s;
}

// Tests NakamaServer alone, against a fake that knows the device sign-in and answers 404 to the
// rest. Handler and tests share State under its mutex, and time moves by frames, so long waits
// cost nothing.
class Session : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // Minus 210 minutes is minus 3.5 hours. The sign-in sends whole hours cut towards zero, so
        // the test below expects -3 and not -4.
        NakamaUtils::SetUtcOffsetMinutes([] { return -210; });  // -3:30
        backend_->SetHandler([st = st_, now = now_](const engine::HttpRequest& r) {
            std::lock_guard lock(st->mutex);
            ++st->requests;
            for (const auto& [name, value] : r.headers) {
                // Kept so that a test can check that no request carried a token belonging to
                // another environment.
                if (name == "Authorization") st->authorizations.push_back(value);
            }
            if (r.url.find("/v2/account/authenticate/device") != std::string::npos) {
                // Parsing with exceptions off turns a malformed body into a discarded value, so
                // the handler still answers and the test fails on its own comparison.
                st->lastBody = nlohmann::json::parse(r.body.value_or("{}"), nullptr, false);
                st->lastUrl = r.url;
                // A 500 is an answer from a server that was reached. The server logs it as an
                // error, unlike a transport failure, which gets a single warning.
                if (st->failSignIn) return engine::HttpResponse{500, {}, R"({"code":13,"message":"down"})"};
                // The lifetime is added to the fixture's clock, so a negative expiresIn yields a
                // token that has lapsed on arrival.
                nlohmann::json answer{{"token", MakeToken("user-9", *now + st->expiresIn)}, {"refresh_token", ""}, {"created", true}};
                return engine::HttpResponse{200, {}, answer.dump()};
            }
            return engine::HttpResponse{404, {}, "{}"};
        });
    }
    // Gives a server with the fake backend in place but not started, so a test can subscribe or
    // plant a token beforehand.
    std::shared_ptr<NakamaServer> Make(NakamaServerSettings s = Settings()) {
        auto server = std::make_shared<NakamaServer>(std::move(s));
        server->SetHttpBackend(backend_);
        return server;
    }
    int Requests() {
        std::lock_guard lock(st_->mutex);
        return st_->requests;
    }
    // Computed from the environment without a server, so a token can be stored under the right key
    // before one exists.
    static std::string LocalTokenKey() { return NakamaServer::TokenKeyFor(Settings().environments[0]); }
    // Seconds until the next sign-in, zero or negative when it is overdue. One timer key serves
    // both the expiry of a session and the retry after a failure, so the caller has to know which
    // of them is scheduled.
    double Wait(NakamaServer& server) { return server.Timer()->DueTime(NakamaServer::ReAuthenticateKey) - engine::Time::unscaledTime(); }

    // Shared with the fake server's handler, which may still answer after the test ends.
    struct State {
        std::mutex mutex;
        int requests = 0;
        bool failSignIn = false;
        int64_t expiresIn = 7200;
        nlohmann::json lastBody;
        std::string lastUrl;
        std::vector<std::string> authorizations;
    };
    std::shared_ptr<State> st_ = std::make_shared<State>();
};

TEST_F(Session, DeviceSignInStoresTheTokenProtectedAndSchedulesExpiry) {
    auto server = Make();
    int authenticated = 0;
    server->OnUserAuthenticated.Subscribe([&] { ++authenticated; });
    bool finished = false;
    // Subscribed before the start, because in other cases, such as a stored token, start-up
    // finishes inside StartServer().
    server->SubscribeOnInitFinishedEvent([&] { finished = true; });
    engine::LogCapture log;
    server->StartServer("corvane-1", {});
    // With no stored token the start-up has to wait for the answer, which arrives through the
    // pumped queue.
    EXPECT_FALSE(finished);
    ASSERT_TRUE(PumpUntil([&] { return server->IsUserAuthenticated(); }));
    EXPECT_TRUE(finished);
    EXPECT_EQ(authenticated, 1);
    EXPECT_EQ(server->UserId(), "user-9");
    {
        std::lock_guard lock(st_->mutex);
        EXPECT_EQ(st_->lastBody["id"], server->DeviceId());
        EXPECT_NE(st_->lastUrl.find("corvane_id=corvane-1"), std::string::npos) << st_->lastUrl;
        EXPECT_NE(st_->lastUrl.find("utc_offset=-3"), std::string::npos) << st_->lastUrl;
        // The create parameter is left out of the request altogether.
        EXPECT_EQ(st_->lastUrl.find("create="), std::string::npos) << st_->lastUrl;
    }
    EXPECT_EQ(engine::SecureStore::GetString(server->TokenKey()), MakeToken("user-9", *now_ + 7200));
    // The token belongs in the secure store alone; the plain preferences must not hold a copy.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("nakama.token"));
    EXPECT_NEAR(Wait(*server), 7200, 1);
    // The device id is the device sign-in's credential: never whole in the log.
    EXPECT_TRUE(log.Contains("Created new device id: " + server->DeviceId().substr(0, 4) + "…"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(server->DeviceId()), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(server->UserId()), std::string::npos) << line.text;  // nor the user id
    }
    EXPECT_TRUE(log.Contains("Logged in with id. user…"));
    EXPECT_TRUE(log.Contains("[Nakama] Session expires in 7200 seconds"));
    // The stored device id record keeps its exact form.
    const auto state = nlohmann::json::parse(engine::PlayerPrefs::GetString("nakama.login_state"));
    // Compares the whole object, so an extra field or a renamed key would fail. Ids stored by
    // earlier runs are read back in this form.
    EXPECT_EQ(state, (nlohmann::json{{"_deviceID", server->DeviceId()}}));
    EXPECT_EQ(server->DeviceId().size(), 36u);
}

TEST_F(Session, RestoredTokenSignsInWithoutARequestAndExpiredOneSignsInAgain) {
    engine::SecureStore::SetString(LocalTokenKey(), MakeToken("user-5", *now_ + 600));
    auto server = Make();
    bool finished = false;
    server->SubscribeOnInitFinishedEvent([&] { finished = true; });
    server->StartServer("c", {});
    EXPECT_TRUE(finished);  // during StartServer itself
    EXPECT_TRUE(server->IsUserAuthenticated());
    EXPECT_EQ(server->UserId(), "user-5");
    // The user id comes out of the stored token itself, so no request is needed to restore the
    // session.
    EXPECT_EQ(Requests(), 0);
    EXPECT_NEAR(Wait(*server), 600, 1);

    // Reaching the expiry signs in again. Checked before the main thread's queue runs: the fake
    // server may already have answered on its thread.
    FrameBeforePump(601.0f);
    EXPECT_FALSE(server->IsUserAuthenticated());
    ASSERT_TRUE(PumpUntil([&] { return server->IsUserAuthenticated(); }));
    EXPECT_EQ(Requests(), 1);
    // The stored token named user-5 and the fake names user-9, so the id tells which of the two is
    // in use.
    EXPECT_EQ(server->UserId(), "user-9");

    // Expired or unreadable stored tokens: a fresh sign-in.
    for (const std::string& token : {MakeToken("user-5", *now_ - 10), std::string("not a token")}) {
        // Dispose() ends the session but leaves the stored token, so the next start finds exactly
        // what is planted here. A lapsed token and an unreadable one take the same path: one new
        // request each.
        engine::SecureStore::SetString(LocalTokenKey(), token);
        server->Dispose();
        const int before = Requests();
        server->StartServer("c", {});
        EXPECT_FALSE(server->IsUserAuthenticated());
        ASSERT_TRUE(PumpUntil([&] { return server->IsUserAuthenticated(); }));
        EXPECT_EQ(Requests(), before + 1);
    }
}

TEST_F(Session, TokenIsKeptPerEnvironmentAndNeverSentToAnother) {
    const NakamaServerSettings home = Settings();
    const std::string homeToken = MakeToken("user-5", *now_ + 600);
    engine::SecureStore::SetString(LocalTokenKey(), homeToken);
    engine::SecureStore::SetString("nakama.token", homeToken);  // an older build's, of no known environment

    // Another server key, port or host is another environment: its own device sign-in.
    const std::pair<const char*, NakamaEnvironmentDefinition> others[] = {
        {"key", {NakamaEnvironmentType::Local, "http", "127.0.0.1", 7350, "otherkey", ""}},
        {"port", {NakamaEnvironmentType::Local, "http", "127.0.0.1", 7351, "testkey", ""}},
        {"host", {NakamaEnvironmentType::Local, "http", "localhost", 7350, "testkey", ""}},
    };
    for (const auto& [what, env] : others) {
        SCOPED_TRACE(what);
        NakamaServerSettings settings = home;
        settings.environments[0] = env;
        auto server = Make(settings);
        const int before = Requests();
        server->StartServer("c", {});
        // Checked before pumping, because a wrongly adopted token would show its user during
        // StartServer() itself.
        EXPECT_NE(server->UserId(), "user-5");
        ASSERT_TRUE(PumpUntil([&] { return server->IsUserAuthenticated(); }));
        EXPECT_EQ(Requests(), before + 1);
        EXPECT_EQ(server->UserId(), "user-9");
        EXPECT_NE(server->TokenKey(), LocalTokenKey());
        // Ends this server's session and its timers before the next one counts its requests.
        server->Dispose();
    }
    {
        std::lock_guard lock(st_->mutex);
        for (const auto& value : st_->authorizations) EXPECT_EQ(value.find(homeToken), std::string::npos) << value;
    }
    // The token under the old key names no environment, so it is neither used nor kept: the first
    // start removes it.
    EXPECT_FALSE(engine::SecureStore::HasKey("nakama.token"));

    // The home environment still has its own token.
    auto server = Make(home);
    const int before = Requests();
    server->StartServer("c", {});
    // The three foreign sign-ins stored their tokens under keys of their own, so the home token is
    // untouched and restores without a request.
    EXPECT_EQ(server->UserId(), "user-5");
    EXPECT_EQ(Requests(), before);
}

TEST_F(Session, SessionAlreadyPastExpiryReauthenticatesNextFrame) {
    st_->expiresIn = -5;
    auto server = Make();
    server->StartServer("c", {});
    // A token five seconds past its expiry still completes the sign-in; it is the renewal that
    // falls due at once.
    ASSERT_TRUE(PumpUntil([&] { return server->IsUserAuthenticated(); }));
    EXPECT_LE(Wait(*server), 0);
    const int before = Requests();
    // The timer fires in a frame and not inside the sign-in itself. Such a server therefore causes
    // at most one request a frame and no endless loop within a call.
    Frame(0.016f);
    EXPECT_TRUE(PumpUntil([&] { return Requests() == before + 1 && server->IsUserAuthenticated(); }));
}

TEST_F(Session, RetryScheduleGrowsOnlineAndStaysShortOffline) {
    st_->failSignIn = true;
    auto server = Make();
    engine::LogCapture log;
    bool finished = false;
    server->SubscribeOnInitFinishedEvent([&] { finished = true; });
    server->StartServer("c", {});
    std::vector<int> waits;
    for (int i = 0; i < 7; ++i) {
        // Each round waits for the failed answer to schedule the next attempt before it reads the
        // delay.
        ASSERT_TRUE(PumpUntil([&] { return server->Timer()->HasCallback(NakamaServer::ReAuthenticateKey); }));
        EXPECT_TRUE(finished);  // the game goes on while sign-in retries
        const double wait = Wait(*server);
        waits.push_back(static_cast<int>(std::lround(wait)));
        if (i == 6) {
            std::lock_guard lock(st_->mutex);
            st_->failSignIn = false;  // the next attempt succeeds
        }
        // The extra hundredth carries the clock just past the due time, whatever the rounding to
        // float.
        Frame(static_cast<float>(wait) + 0.01f);  // the retry fires and a new request starts
    }
    // The wait starts at 4 s, doubles with each failure and is capped at 120 s: after 64 would
    // come 128, which becomes 120 and stays there.
    EXPECT_EQ(waits, (std::vector<int>{4, 8, 16, 32, 64, 120, 120}));

    // A success resets the count.
    ASSERT_TRUE(PumpUntil([&] { return server->IsUserAuthenticated(); }));
    // The first attempt and six retries failed; the seventh retry succeeded and added no error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[Nakama] Failed to log in. \n"), 7u);
    EXPECT_EQ(server->AuthenticationAttempts(), 0);

    // Unreachable: every 2 s, the count stays 0, nothing logged.
    {
        std::lock_guard lock(st_->mutex);
        st_->failSignIn = true;
    }
    NakamaUtils::SetReachability([] { return false; });
    log.Clear();
    server->ReAuthenticate();
    for (int i = 0; i < 3; ++i) {
        // The earlier success left its expiry scheduled under the same key, about 7200 s away.
        // Asking for less than 3 s skips that entry and waits for the retry.
        ASSERT_TRUE(PumpUntil([&] { return server->Timer()->HasCallback(NakamaServer::ReAuthenticateKey) && Wait(*server) < 3; }));
        EXPECT_EQ(std::lround(Wait(*server)), 2);
        EXPECT_EQ(server->AuthenticationAttempts(), 0);
        // Just past the 2 s delay, so each round sees a newly scheduled retry and not the same one
        // again.
        Frame(2.01f);
    }
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to log in"), 0u);
}

// No answer at all (no route, no name) is no failure of the player's: said once, the retries
// go on growing, and the trusted time waits for a server that answers.
TEST_F(Session, AServerOutOfReachIsSaidOnceAndTheClockAsksNothing) {
    // Atomic because the fake server reads and counts on its own threads while the test changes
    // the flag.
    struct Net {
        std::atomic<bool> down{true};
        std::atomic<int> timeRequests{0};
    };
    auto net = std::make_shared<Net>();
    // Takes the place of the fixture's handler, so Requests() and st_ count nothing in this test.
    backend_->SetHandler([net, now = now_](const engine::HttpRequest& r) {
        if (r.url.find("/v2/server_time") != std::string::npos) {
            ++net->timeRequests;
            return engine::HttpResponse{200, {}, R"({"epoch_seconds":1900000000})"};
        }
        if (net->down) throw engine::HttpTransportError("HTTP request failed: Could not resolve host: play.example");
        nlohmann::json answer{{"token", MakeToken("user-9", *now + 7200)}, {"refresh_token", ""}, {"created", true}};
        return engine::HttpResponse{200, {}, answer.dump()};
    });
    // The trusted clock sends its requests through WebRequest, which has a backend of its own. It
    // is static, so the end of the test sets it back to null.
    WebRequest::SetBackend(backend_);
    NakamaServerSettings settings = Settings();
    settings.environments[0].trustedTimeEndpoint = "http://127.0.0.1:7350/v2/server_time";
    auto server = Make(settings);
    // The clock is installed before the server starts, so it would have had every chance to ask
    // during the failed attempts.
    TrustedTime::Install();
    engine::LogCapture log;
    server->StartServer("c", {});
    std::vector<int> waits;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(PumpUntil([&] { return server->Timer()->HasCallback(NakamaServer::ReAuthenticateKey); }));
        waits.push_back(static_cast<int>(std::lround(Wait(*server))));
        Frame(static_cast<float>(Wait(*server)) + 0.01f);
    }
    // The same growing waits as after a 500. What differs is the log: one warning for the whole
    // outage and no error.
    EXPECT_EQ(waits, (std::vector<int>{4, 8, 16}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Nakama] No game server can be reached"), 1u);
    EXPECT_EQ(net->timeRequests, 0);

    // The server answers from the next attempt on (the fourth, already sent, fails first): the
    // clock asks its time at the next frame.
    ASSERT_TRUE(PumpUntil([&] { return server->Timer()->HasCallback(NakamaServer::ReAuthenticateKey); }));
    EXPECT_EQ(std::lround(Wait(*server)), 32);
    // Changed only after the fourth failure has scheduled its 32 s wait, so that attempt cannot
    // succeed by accident.
    net->down = false;
    Frame(static_cast<float>(Wait(*server)) + 0.01f);
    ASSERT_TRUE(PumpUntil([&] { return server->IsUserAuthenticated(); }));
    // Signing in gives the clock its endpoint, but the clock asks in a frame and not in the
    // callback.
    Frame();
    ASSERT_TRUE(PumpUntil([&] { return TrustedTime::Trusted; }));
    EXPECT_EQ(net->timeRequests, 1);

    // Out of reach once more: said again, and the clock stops asking.
    net->down = true;
    server->ReAuthenticate();
    ASSERT_TRUE(PumpUntil([&] { return server->Timer()->HasCallback(NakamaServer::ReAuthenticateKey); }));
    // The success in between ended the first outage, so this one is announced again.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Nakama] No game server can be reached"), 2u);
    // An empty endpoint is what stops the clock: it has nobody to ask until a sign-in succeeds
    // again.
    EXPECT_TRUE(TrustedTime::ServerEndpoint.empty());
    WebRequest::SetBackend(nullptr);
}

TEST_F(Session, OfflineAsksNothingAndKeepsTheProductionCheckQuiet) {
    NakamaServerSettings settings = Settings();
    settings.offline = true;
    auto server = Make(settings);
    engine::LogCapture log;
    bool finished = false;
    server->SubscribeOnInitFinishedEvent([&] { finished = true; });
    server->StartServer("c", {});
    // Offline the start-up is over inside the call: no client is made, so there is no answer to
    // wait for.
    EXPECT_TRUE(finished);
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(server->Client(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // Without a Prod entry the check speaks, offline or not.
    settings.environments.pop_back();
    auto noProd = Make(settings);
    noProd->StartServer("c", {});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No production server defined"), 1u);
}

TEST_F(Session, DisposeDropsLateAnswersAndClearUserDataForgetsTheDevice) {
    auto server = Make();
    server->StartServer("c", {});
    const std::string firstId = server->DeviceId();
    // The sign-in is still on its way here. Its answer may arrive while the queue is pumped, and
    // must not bring back a session that has been disposed of.
    server->Dispose();
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_FALSE(server->IsUserAuthenticated());
    EXPECT_FALSE(server->IsInitFinished());
    EXPECT_EQ(server->Client(), nullptr);
    EXPECT_EQ(server->UserId(), "");

    server->StartServer("c", {});
    EXPECT_EQ(server->DeviceId(), firstId);  // kept across starts
    ASSERT_TRUE(PumpUntil([&] { return server->IsUserAuthenticated(); }));
    // Goes further than Dispose(): it removes the stored token and the login state, so the next
    // start makes a new device id.
    server->ClearUserData();
    EXPECT_FALSE(engine::SecureStore::HasKey(server->TokenKey()));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("nakama.login_state"));
    server->Dispose();
    server->StartServer("c", {});
    EXPECT_NE(server->DeviceId(), firstId);
}

TEST_F(Session, EnvironmentChoiceAndTransportRules) {
    {
        engine::LogCapture log;
        auto settings = Settings();
        settings.environments.pop_back();  // no Prod
        auto server = Make(settings);
        server->StartServer("c", {});
        EXPECT_TRUE(log.Contains("No production server defined."));
        server->Dispose();
    }
    {
        engine::LogCapture log;
        auto settings = Settings();
        // The list has no Staging entry, and the server does not fall back to another environment.
        settings.forcedEnvironment = NakamaEnvironmentType::Staging;
        auto server = Make(settings);
        bool finished = false;
        server->SubscribeOnInitFinishedEvent([&] { finished = true; });
        server->StartServer("c", {});
        EXPECT_TRUE(log.Contains("[Nakama] No environment found for the type of Staging"));
        EXPECT_TRUE(finished);  // an orderly stop: no client, not signed in, start-up over
        EXPECT_EQ(server->Client(), nullptr);
        EXPECT_FALSE(server->IsUserAuthenticated());
    }
    {
        engine::LogCapture log;
        // The host is not a loopback address, so the token and key would cross the network
        // unencrypted; the client is refused.
        auto server = Make(Settings("play.example", "http"));
        server->StartServer("c", {});
        EXPECT_EQ(server->Client(), nullptr);  // plain http off the device: refused
        EXPECT_TRUE(log.Contains("plain http"));
    }
    // Parsed as addresses: nothing that looks loopback but would go to a resolver passes.
    for (const char* host : {"127.0.0.1", "localhost", "LocalHost", "::1", "[::1]", "0:0:0:0:0:0:0:1", "127.1.2.3",
                             "127.255.255.255", "::ffff:127.0.0.1"}) {
        EXPECT_TRUE(NakamaUtils::IsLoopbackHost(host)) << host;
    }
    for (const char* host : {"127.0.0.999", "127.0.0.1.evil.com", "127.1", "0177.0.0.1", "0x7f.0.0.1", "127.0.0.01",
                             "128.0.0.1", "example.com", "127.0.0", "localhost.", "::2", "[127.0.0.1]", "", "[::1"}) {
        EXPECT_FALSE(NakamaUtils::IsLoopbackHost(host)) << host;
    }
    {
        auto server = Make(Settings("[::1]"));
        server->StartServer("c", {});
        ASSERT_NE(server->Client(), nullptr);  // the URL form of an IPv6 literal makes a client
        server->Dispose();
    }
    auto server = Make();
    // The type passed in decides, so Prod is returned although the settings force Local.
    EXPECT_EQ(server->GetCurrentEnvironment(NakamaEnvironmentType::Prod)->serverKey, "prodkey");
    EXPECT_EQ(server->GetEnvironment(NakamaEnvironmentType::Local)->ToString(), "Environment type: Local");
}

TEST_F(Session, ShippedSettingsFileNamesEveryEnvironment) {
    const auto s = NakamaServerSettings::LoadFile(NakamaServerSettings::ShippedFile());
    ASSERT_EQ(s.environments.size(), 4u);
    std::set<NakamaEnvironmentType> types;
    for (const auto& e : s.environments) {
        // Four entries and four distinct types together mean that none is listed twice.
        types.insert(e.type);
        EXPECT_TRUE(e.HasSafeTransport()) << e.ToString();
        EXPECT_FALSE(e.serverKey.empty());
    }
    EXPECT_EQ(types.size(), 4u);
    const auto local = std::find_if(s.environments.begin(), s.environments.end(),
                                    [](const auto& e) { return e.type == NakamaEnvironmentType::Local; });
    EXPECT_TRUE(NakamaUtils::IsLoopbackHost(local->host));
    // An unknown type name and a top level that is not an object both throw, so a damaged file
    // cannot pass for an empty list.
    EXPECT_THROW(NakamaServerSettings::FromJson(R"({"environments":[{"type":"Moon"}]})"), std::runtime_error);
    EXPECT_THROW(NakamaServerSettings::FromJson("[]"), std::runtime_error);
}

TEST_F(Session, DeepLinksAndSuffixes) {
    // Lists the outputs even for links that fail: whatever was read before the failure is kept, so
    // a link without an environment still yields its key.
    struct Case {
        const char* url;
        bool ok;
        const char* key;
        std::optional<NakamaEnvironmentType> env;
        const char* variant;
    };
    const Case cases[] = {
        {"keepline://open?key=abc&environment=PROD&variant=b", true, "abc", NakamaEnvironmentType::Prod, "b"},
        {"keepline://open?environment=2&key=k", true, "k", NakamaEnvironmentType::Staging, ""},
        {"keepline://open?key=abc", false, "abc", std::nullopt, ""},
        {"keepline://open?key=abc&environment=moon", false, "abc", std::nullopt, ""},
        {"keepline://open", false, "", std::nullopt, ""},
        {"keepline://open?key=abc&broken", false, "abc", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // The starting values differ from every expected result, so a parse that left an output
        // untouched would be noticed.
        std::string key = "x", variant = "x";
        std::optional<NakamaEnvironmentType> env = NakamaEnvironmentType::Dev;
        EXPECT_EQ(DeepLinkHelper::TryParseUrl(c.url, key, env, variant), c.ok) << c.url;
        EXPECT_EQ(key, c.key) << c.url;
        EXPECT_EQ(env, c.env) << c.url;
        EXPECT_EQ(variant, c.variant) << c.url;
    }
    // Local and Dev share one suffix, and Prod has none, so players of the released game see
    // nothing added.
    EXPECT_EQ(NakamaEnvironmentTypeExtensions::ToStringSuffix(NakamaEnvironmentType::Local), " (Dev)");
    EXPECT_EQ(NakamaEnvironmentTypeExtensions::ToStringSuffix(NakamaEnvironmentType::Dev), " (Dev)");
    EXPECT_EQ(NakamaEnvironmentTypeExtensions::ToStringSuffix(NakamaEnvironmentType::Staging), " (QA)");
    EXPECT_EQ(NakamaEnvironmentTypeExtensions::ToStringSuffix(NakamaEnvironmentType::Prod), "");
    engine::LogCapture log;
    EXPECT_EQ(NakamaEnvironmentTypeExtensions::ToStringSuffix(std::nullopt), "");
    EXPECT_TRUE(log.Contains("nakamaEnvironment is null"));
}

TEST_F(Session, LogLevelGatesAndPrefix) {
    engine::LogCapture log;
    // Each level lets one more kind through: 0 is silent, 1 gives errors, 2 adds warnings and 3
    // adds information. Over the four rounds that makes three errors, two warnings and one
    // information line.
    for (int level = 0; level <= 3; ++level) {
        NakamaLog::logLevel = level;
        NakamaLog::LogInfo("i");
        NakamaLog::LogWarning("w");
        NakamaLog::LogError("e");
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[Nakama] i"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Nakama] w"), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[Nakama] e"), 3u);
    // Keeps the first four characters and puts an ellipsis for the rest, enough to tell ids apart
    // in a log without giving them away.
    EXPECT_EQ(NakamaLog::MaskId("0123456789"), "0123…");
}

}  // namespace
}  // namespace onlinetest

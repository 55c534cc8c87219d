// The server manager: one instance, start-up with the configurator (online and offline), the
// 120-frame tick and the lifecycle flush, log-out with its last cloud write, account deletion
// and the leaderboard and profile calls.
#include <SDL2/SDL_events.h>

#include "online/NakamaManager.h"
#include "tests/online/OnlineFixture.h"

namespace onlinetest {
namespace {

// Notes the calls in order, so a test can compare the whole sequence, such as install followed by
// loaded.
class TestConfigurator : public IDataConfigurator {
public:
    std::vector<std::string> calls;
    // Registers two kinds and leaves out FixtureTaskData, which the test of the not-installed
    // message depends on.
    void InstallData(NakamaManager& m) override {
        calls.push_back("install");
        m.CreateData<FixtureStageData>();
        m.CreateData<FixtureMoneyData>();
    }
    // Answers at once with KeepCurrent, so a load that meets two accounts does not stall waiting
    // for a player. The call is not noted in the list.
    void OpenCloudSaveSelectAccountPopUp(const std::vector<std::shared_ptr<ServerBaseData>>&,
                                         std::function<void(AccountMergeOption)> close) override {
        close(AccountMergeOption::KeepCurrent);
    }
    void ReloadGame() override { calls.push_back("reload"); }
    void OnDataLoaded(bool isReloading) override { calls.push_back(isReloading ? "loaded(reloading)" : "loaded"); }
};

// Runs a real NakamaManager and NakamaServer against a fake backend that answers by URL: sign-in,
// deletion, leaderboard and profile here, and whatever is left over goes to the fixture's cloud.
class ServerManager : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // The flag is static and log-out sets it to true, so without this reset a test would
        // inherit it from the one before.
        NakamaManager::ReloadingGame = false;
        backend_->SetHandler([st = st_, now = now_, cloud = cloud_](const engine::HttpRequest& r) {
            {
                std::lock_guard lock(st->mutex);
                // Recorded before the offline check, so Seen() also returns requests that went on
                // to fail.
                st->seen.push_back(r);
                if (st->offline) throw engine::HttpTransportError("connection refused");
            }
            if (r.url.find("/v2/account/authenticate/device") != std::string::npos) {
                // The session lasts two hours from the fixture's clock and has no refresh token,
                // so it stays valid through these tests.
                nlohmann::json answer{{"token", MakeToken("user-1", *now + 7200)}, {"refresh_token", ""}, {"created", true}};
                return engine::HttpResponse{200, {}, answer.dump()};
            }
            if (r.url.find("/v2/account/delete") != std::string::npos) return st->deleteAnswer;
            if (r.url.find("/v2/leaderboard") != std::string::npos) return engine::HttpResponse{200, {}, "{}"};
            if (r.url.find("/v2/player_profile") != std::string::npos) {
                return engine::HttpResponse{200, {}, R"({"player_profile":{"display_name":"Ann","user_id":"user-1"}})"};
            }
            return cloud->Handle(r);
        });
        NakamaServerSettings s;
        s.environments.push_back({NakamaEnvironmentType::Local, "http", "127.0.0.1", 7350, "testkey", ""});
        // Never dialled, because forcedEnvironment selects Local. The entry is still needed: the
        // server logs an error when no Prod environment is defined, and one test here counts
        // errors.
        s.environments.push_back({NakamaEnvironmentType::Prod, "https", "play.example", 443, "k", ""});
        s.forcedEnvironment = NakamaEnvironmentType::Local;
        nakama_ = std::make_shared<NakamaServer>(s);
        nakama_->SetHttpBackend(backend_);
        config_ = std::make_shared<TestConfigurator>();
    }
    void TearDown() override {
        // The manager is released while the fixture it runs on still stands. It also frees the
        // single instance, since Create() gives null as long as another one lives.
        manager_.reset();
        OnlineFixture::TearDown();
    }
    // Begins the start-up without waiting for it; each test pumps until started_ is set. The flag
    // is cleared here because some tests start twice.
    void Start() {
        manager_ = NakamaManager::Create(nakama_);
        ASSERT_NE(manager_, nullptr);
        started_ = false;
        manager_->StartServer(config_, [this] { started_ = true; });
        server_->deviceId = nakama_->DeviceId();  // so Folder() and FileOf() name this device's files
    }
    // Returns copies made under the lock, because the fake server may be adding requests from its
    // own threads meanwhile.
    std::vector<engine::HttpRequest> Seen(const std::string& fragment) {
        std::lock_guard lock(st_->mutex);
        std::vector<engine::HttpRequest> out;
        for (const auto& r : st_->seen) {
            if (r.url.find(fragment) != std::string::npos) out.push_back(r);
        }
        return out;
    }

    // Shared with the fake server's handler, which may still answer after the test ends.
    struct State {
        std::mutex mutex;
        std::vector<engine::HttpRequest> seen;
        bool offline = false;
        engine::HttpResponse deleteAnswer{200, {}, "{}"};
    };
    std::shared_ptr<State> st_ = std::make_shared<State>();
    std::shared_ptr<NakamaServer> nakama_;
    std::shared_ptr<TestConfigurator> config_;
    std::shared_ptr<NakamaManager> manager_;
    bool started_ = false;
};

TEST_F(ServerManager, OneInstanceAndDataBeforeStart) {
    auto first = NakamaManager::Create(nakama_);
    // A second Create() is refused with null and does not hand back the living instance; that one
    // is reached through Instance().
    EXPECT_EQ(NakamaManager::Create(nakama_), nullptr);
    EXPECT_EQ(NakamaManager::Instance(), first);
    engine::LogCapture log;
    // Asking for data before StartServer() gives null and a log line, not a crash. Its wording
    // differs from the one for a kind that was never installed.
    EXPECT_EQ(first->GetData<FixtureStageData>(), nullptr);
    EXPECT_TRUE(log.Contains("[Nakama] Nakama not initialized when asking data of type FixtureStageData."));
    // The id is available before the server starts: it is made on first request, has the 36
    // characters of a hyphenated UUID, and is stored at once in the preferences.
    const std::string id = first->CorvaneID();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CorvaneID"), id);
}

TEST_F(ServerManager, OnlineStartLoadsThenCallsBack) {
    Start();
    ASSERT_TRUE(PumpUntil([&] { return started_; }));
    // The kinds have to be registered before the load, because the store drops registrations that
    // come after it.
    EXPECT_EQ(config_->calls, (std::vector<std::string>{"install", "loaded"}));
    EXPECT_TRUE(nakama_->IsUserAuthenticated());
    EXPECT_TRUE(manager_->DatasLoaded());
    EXPECT_EQ(manager_->UserId(), "user-1");
    EXPECT_EQ(Seen("/v2/storage").size(), 1u);  // the cloud read of the load
    engine::LogCapture log;
    EXPECT_EQ(manager_->GetData<FixtureTaskData>(), nullptr);
    EXPECT_TRUE(log.Contains("[Nakama] Data of type FixtureTaskData not installed."));
}

TEST_F(ServerManager, OfflineStartGoesOnWithLocalFiles) {
    st_->offline = true;
    Start();
    ASSERT_TRUE(PumpUntil([&] { return started_; }));
    EXPECT_FALSE(nakama_->IsUserAuthenticated());
    ASSERT_NE(manager_->GetData<FixtureMoneyData>(), nullptr);
    // There is neither a file nor a cloud answer, so the record holds its default of 100 coins.
    EXPECT_EQ(manager_->GetData<FixtureMoneyData>()->coins, 100);
    EXPECT_TRUE(nakama_->Timer()->HasCallback(NakamaServer::ReAuthenticateKey));  // retries go on

    // Unreachable network: start-up does not even wait for the first attempt.
    manager_.reset();
    NakamaUtils::SetReachability([] { return false; });
    Start();
    // Checked without pumping: with no reachable network the whole start-up has to finish inside
    // StartServer().
    EXPECT_TRUE(started_);
}

TEST_F(ServerManager, OutOfReachNothingFailsInTheLogAndTheProfileWaitsForTheSession) {
    st_->offline = true;
    engine::LogCapture log;
    Start();
    ASSERT_TRUE(PumpUntil([&] { return started_; }));
    // With no session there is nobody to send a profile for, so it is held back. The second call
    // replaces the first, and Ann is never sent.
    manager_->UpdatePlayerProfile("Ann", "1", "1", nullptr, nullptr);
    manager_->UpdatePlayerProfile("Bo", "2", "3", nullptr, nullptr);
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_TRUE(Seen("/v2/player_profile/update").empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the game plays from its local saves"), 1u);

    // Signed in at last: the latest profile is sent, once.
    {
        // The lock ends with this block, before the new sign-in, because the handler takes the
        // same mutex for each request.
        std::lock_guard lock(st_->mutex);
        st_->offline = false;
    }
    // Signs in now instead of waiting for the retry timer.
    nakama_->ReAuthenticate();
    ASSERT_TRUE(PumpUntil([&] { return Seen("/v2/player_profile/update").size() == 1; }));
    const auto sent = nlohmann::json::parse(*Seen("/v2/player_profile/update")[0].body);
    EXPECT_EQ(sent["display_name"], "Bo");
    EXPECT_EQ(sent["frame_id"], "3");
    // Leaves time for a second send to show itself, so that the count of one means sent once and
    // not merely sent first.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(Seen("/v2/player_profile/update").size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ServerManager, StartUpNeverWaitsLongOnAHangingNetwork) {
    // The handler's first step is to take this mutex, so holding it leaves each request without an
    // answer. Seen() takes it too and must not be called on this thread until the release.
    std::unique_lock hold(st_->mutex);  // every request hangs
    Start();
    // Three frames of 1.01 s allow about 3 s of game time. By then the start-up must have given up
    // waiting and called back, with the sign-in still open.
    for (int i = 0; i < 3 && !started_; ++i) Frame(1.01f);
    EXPECT_TRUE(started_);
    // Lets the blocked requests finish before the fixture is taken down.
    hold.unlock();
}

TEST_F(ServerManager, TicksEvery120thFrameAndOnLifecycleEvents) {
    st_->offline = true;
    Start();
    ASSERT_TRUE(PumpUntil([&] { return started_; }));
    // Frame 1 onwards: nothing is written until frame 120.
    for (int frame = 1; frame < 120; ++frame) {
        Frame();
        EXPECT_FALSE(engine::Files::FileExists(FileOf("FixtureStageData"))) << frame;
    }
    Frame();
    // The 119 frames of the loop and this one make 120, which also shows that pumping during the
    // start-up does not count as frames.
    EXPECT_EQ(engine::Time::frameCount(), 120);
    // Handed to the background writer; a look at the file waits for it.
    EXPECT_TRUE(manager_->GetDataManager()->DataToSave().empty());
    EXPECT_TRUE(engine::Files::FileExists(FileOf("FixtureStageData")));

    auto stage = manager_->GetData<FixtureStageData>();
    stage->level = 31;
    stage->Save();
    manager_->OnAppEvent(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_TRUE(manager_->GetDataManager()->DataToSave().empty());
    stage->level = 32;
    stage->Save();
    // An event with no bearing on the lifecycle must leave the queue alone; mouse motion arrives
    // far too often to write files for.
    manager_->OnAppEvent(SDL_MOUSEMOTION);
    EXPECT_FALSE(manager_->GetDataManager()->DataToSave().empty());
    manager_->OnAppEvent(SDL_QUIT);
    EXPECT_TRUE(manager_->GetDataManager()->DataToSave().empty());
    // The file is Base64 over JSON. It holds 32 and not 31, so the quit event wrote the save that
    // came after the one for the background.
    const auto coded = engine::Files::ReadAllText(FileOf("FixtureStageData"));
    ASSERT_TRUE(coded);
    const auto json = engine::Base64::Decode(*coded);
    ASSERT_TRUE(json);
    EXPECT_EQ(nlohmann::json::parse(*json)["level"], 32);
}

TEST_F(ServerManager, LogOutWritesOnceMoreThenClearsAndReloads) {
    Start();
    ASSERT_TRUE(PumpUntil([&] { return started_; }));
    const std::string corvane = manager_->CorvaneID();
    // Noted before the log-out, because the device id belongs to the user data that is cleared and
    // the next start makes a new one.
    const std::string deviceId = nakama_->DeviceId();
    auto stage = manager_->GetData<FixtureStageData>();
    stage->level = 64;
    stage->Save();  // queued, not yet ticked
    manager_->LogOut();
    // When online the log-out outlasts the call, since it waits for the cloud write; IsDestroyed()
    // turns true once it is through.
    ASSERT_TRUE(PumpUntil([&] { return manager_->IsDestroyed(); }));
    {
        std::lock_guard lock(cloud_->mutex);
        ASSERT_TRUE(cloud_->objects.count("FixtureStageData"));
        // Level 64 was merely queued when LogOut() was called. Finding it in the cloud proves the
        // order: flush the queue, write to the cloud, then clear.
        EXPECT_EQ(nlohmann::json::parse(cloud_->objects["FixtureStageData"].value)["level"], 64);
    }
    EXPECT_EQ(config_->calls.back(), "reload");
    EXPECT_TRUE(NakamaManager::ReloadingGame);
    EXPECT_FALSE(engine::Files::DirectoryExists(engine::Files::PathInData("NakamaLocal_" + deviceId)));
    EXPECT_FALSE(engine::SecureStore::HasKey(nakama_->TokenKey()));
    // The instance is given up although manager_ still holds the object, so the reloaded game can
    // create its own.
    EXPECT_EQ(NakamaManager::Instance(), nullptr);

    // The reloaded game starts a new manager: new device, same install id, told it reloads.
    manager_.reset();
    config_->calls.clear();
    Start();
    ASSERT_TRUE(PumpUntil([&] { return started_; }));
    EXPECT_EQ(config_->calls.back(), "loaded(reloading)");
    // The flag serves one load: it is handed to OnDataLoaded and then lowered, so a further start
    // would report a plain load.
    EXPECT_FALSE(NakamaManager::ReloadingGame);
    EXPECT_NE(nakama_->DeviceId(), deviceId);
    EXPECT_EQ(manager_->CorvaneID(), corvane);
}

TEST_F(ServerManager, LogOutOfflineStillClears) {
    st_->offline = true;
    Start();
    ASSERT_TRUE(PumpUntil([&] { return started_; }));
    manager_->LogOut();
    // Offline there is no cloud write to wait for, so the log-out completes inside the call and
    // needs no pumping.
    EXPECT_TRUE(manager_->IsDestroyed());
    EXPECT_EQ(config_->calls.back(), "reload");
}

TEST_F(ServerManager, DeleteAccountApiErrorKeepsEverything) {
    Start();
    ASSERT_TRUE(PumpUntil([&] { return started_; }));
    // Writes the defaults to disk first, so that the folder exists and its survival after the
    // refused deletion means something.
    manager_->SavePendingData();
    st_->deleteAnswer = {403, {}, R"({"code":7,"message":"not allowed"})"};
    int status = 0;
    std::string message;
    manager_->DeleteAccountAndRestart([&](int s, const std::string& m) { status = s, message = m; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return status != 0; }));
    // The callback receives the HTTP status, 403, and not the code 7 from the body; the text does
    // come from the body.
    EXPECT_EQ(status, 403);
    EXPECT_EQ(message, "not allowed");
    EXPECT_FALSE(manager_->IsDestroyed());
    EXPECT_TRUE(engine::SecureStore::HasKey(nakama_->TokenKey()));
    EXPECT_TRUE(engine::Files::DirectoryExists(Folder()));

    st_->deleteAnswer = {200, {}, "{}"};
    // Both callbacks may be null. The same manager can try again after a refusal, and this time
    // the token goes as well.
    manager_->DeleteAccountAndRestart(nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return manager_->IsDestroyed(); }));
    EXPECT_FALSE(engine::SecureStore::HasKey(nakama_->TokenKey()));
}

TEST_F(ServerManager, LeaderboardScoreIsAtLeastOneAndProfileArrives) {
    Start();
    ASSERT_TRUE(PumpUntil([&] { return started_; }));
    int done = 0;
    // Scores below 1 are raised to 1 before they are sent: -5 and 0 become 1, while 1 and 2 stay
    // as they are.
    for (int score : {-5, 0, 1, 2}) manager_->SetPersonalLeaderboardRecord(score, "stage", [&] { ++done; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return done == 4; }));
    // The requests can arrive in any order and three of them carry the same score, so a multiset
    // compares them by value and count.
    std::multiset<int> scores;
    for (const auto& r : Seen("/v2/leaderboard/record/write")) scores.insert(nlohmann::json::parse(*r.body)["score"].get<int>());
    EXPECT_EQ(scores, (std::multiset<int>{1, 1, 1, 2}));
    std::optional<NakamaHttp::PlayerData> profile;
    manager_->GetPlayerProfile([&](const std::optional<NakamaHttp::PlayerData>& p) { profile = p; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return profile.has_value(); }));
    EXPECT_EQ(profile->DisplayName, "Ann");
}

TEST_F(ServerManager, NoConfiguratorFallsBackToTheDummy) {
    manager_ = NakamaManager::Create(nakama_);
    engine::LogCapture log;
    bool started = false;
    // A missing configurator does not stop the start-up. The dummy takes its place, logs what it
    // was asked to do, and the callback still comes.
    manager_->StartServer(nullptr, [&] { started = true; });
    EXPECT_TRUE(log.Contains("[Nakama] DataConfigurator is null"));
    EXPECT_TRUE(log.Contains("Fake data installation. This is a dummy implementation."));
    ASSERT_TRUE(PumpUntil([&] { return started; }));
    EXPECT_TRUE(log.Contains("On Data Loaded, isReloading: False. This is a dummy implementation."));
}

TEST_F(ServerManager, LogInWithoutProvidersFails) {
    Start();
    ASSERT_TRUE(PumpUntil([&] { return started_; }));
    engine::LogCapture log;
    auto task = manager_->LogIn(ELoginType::Apple);
    EXPECT_FALSE(task.Result());
    EXPECT_TRUE(log.Contains("Auth Provider not found: Apple"));
    // The start-up already signed in by device, and that does not count as being logged in, which
    // takes a provider.
    EXPECT_FALSE(manager_->IsLoggedIn());
}

}  // namespace
}  // namespace onlinetest

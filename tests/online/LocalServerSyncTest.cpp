// The online layer against the local game server over real HTTP, with faults injected on the
// server (latency, 500s, dropped connections, malformed bodies): sign-in, load and cloud sync
// never busy-loop, pick up again when the server recovers, and lose no record.
#ifdef KEEPLINE_HAS_SERVER

#include <atomic>

#include "engine/CurlHttpBackend.h"
#include "online/NakamaManager.h"
#include "tests/online/OnlineFixture.h"
#include "tests/tools/server/ServerTestSupport.h"

namespace onlinetest {
namespace {

// Counts what goes over the wire.
class CountingBackend final : public engine::HttpBackend {
public:
    std::atomic<int> sends{0};
    std::atomic<int> storageWrites{0};
    engine::HttpResponse Send(const engine::HttpRequest& r, const engine::HttpCancelToken* cancel) override {
        ++sends;
        if (r.method == "PUT" && r.url.find("/v2/storage") != std::string::npos) ++storageWrites;
        // No kept-alive connections: the server then stops at once at the end of a test.
        engine::HttpRequest closing = r;
        closing.headers.emplace_back("Connection", "close");
        return real_.Send(closing, cancel);
    }
    std::vector<engine::HttpCookie> Cookies(std::string_view host) const override { return real_.Cookies(host); }
    void Dispose() override { real_.Dispose(); }

private:
    engine::CurlHttpBackend real_;
};

class Installer : public IDataConfigurator {
public:
    void InstallData(NakamaManager& m) override {
        m.CreateData<FixtureStageData>();
        m.CreateData<FixtureMoneyData>();
        m.CreateData<FixtureTaskData>();
    }
    void OpenCloudSaveSelectAccountPopUp(const std::vector<std::shared_ptr<ServerBaseData>>&,
                                         std::function<void(AccountMergeOption)> close) override {
        close(AccountMergeOption::KeepCurrent);
    }
    void ReloadGame() override {}
    void OnDataLoaded(bool) override {}
};

class LocalServerSync : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // The server signs tokens with the real clock; so does the device here.
        NakamaUtils::SetDeviceClock(nullptr);
        TrustedTime::ResetTime();
        local_ = std::make_unique<localserver::LocalServer>(servertest::TestSettings());
        local_->Start();
        NakamaServerSettings settings;
        settings.environments.push_back({NakamaEnvironmentType::Local, "http", "127.0.0.1", local_->Port(), "testkey", ""});
        settings.environments.push_back({NakamaEnvironmentType::Prod, "https", "play.example", 443, "k", ""});
        settings.forcedEnvironment = NakamaEnvironmentType::Local;
        nakama_ = std::make_shared<NakamaServer>(settings);
        nakama_->SetHttpBackend(wire_);
    }
    void TearDown() override {
        manager_.reset();
        nakama_->Dispose();
        PumpFor(std::chrono::milliseconds(50));
        wire_->Dispose();  // closes kept-alive connections, so the server stops at once
        local_.reset();
        OnlineFixture::TearDown();
    }
    void Start() {
        manager_ = NakamaManager::Create(nakama_);
        bool started = false;
        manager_->StartServer(std::make_shared<Installer>(), [&] { started = true; });
        ASSERT_TRUE(PumpUntil([&] { return started; }));
        server_->deviceId = nakama_->DeviceId();  // so Folder() names this device's files
    }
    DataWriter& Writer() { return manager_->GetDataManager()->Handler()->Writer(); }
    bool Idle() {
        return !Writer().Writer().IsSavingToCloud() && !manager_->GetDataManager()->Handler()->Storage().AnyAwaitingCloudCopy();
    }
    // One store tick 15 s later on the trusted clock, and its answers.
    void Cycle() {
        Advance(15);
        manager_->SavePendingData();
        PumpUntil([&] { return Idle(); });
        PumpFor(std::chrono::milliseconds(2));
    }
    nlohmann::json CloudValue(const std::string& key) {
        NakamaHttp::ReadStorageObjectsRequest request;
        request.ObjectIds->push_back({"PlayerData", key, nakama_->UserId()});
        std::optional<NakamaHttp::StorageObjects> answer;
        bool failed = false;
        nakama_->Client()->ReadStorageObjects(
            request, [&](const NakamaHttp::StorageObjects& o) { answer = o; }, [&](const auto&) { failed = true; },
            [&](const auto&) { failed = true; });
        PumpUntil([&] { return answer.has_value() || failed; });
        if (!answer || answer->Objects->empty()) return nullptr;
        return nlohmann::json::parse(answer->Objects->front().Value.value_or("null"));
    }

    std::unique_ptr<localserver::LocalServer> local_;
    std::shared_ptr<CountingBackend> wire_ = std::make_shared<CountingBackend>();
    std::shared_ptr<NakamaServer> nakama_;
    std::shared_ptr<NakamaManager> manager_;
};

TEST_F(LocalServerSync, RecordsReachTheServerAndComeBackOnANewLoad) {
    Start();
    ASSERT_TRUE(nakama_->IsUserAuthenticated());
    auto stage = manager_->GetData<FixtureStageData>();
    stage->level = 41;
    stage->rewards = {{3, 9}};
    stage->Save();
    Cycle();
    EXPECT_TRUE(Writer().CloudPending().empty());
    EXPECT_EQ(CloudValue("FixtureStageData")["level"], 41);

    // Another change, then a fresh load: the cloud copy is newer than nothing on a wiped device.
    stage->level = 42;
    stage->Save();
    Cycle();
    EXPECT_EQ(CloudValue("FixtureStageData")["level"], 42);
    manager_.reset();
    engine::Files::DeleteDirectory(Folder());
    engine::PlayerPrefs::DeleteKey("NakamaLastSeenCloudVersions_FixtureStageData_" + nakama_->DeviceId());
    Advance(15);
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Version mismatch: FixtureStageData"));
    EXPECT_EQ(manager_->GetData<FixtureStageData>()->level, 42);
    ASSERT_EQ(manager_->GetData<FixtureStageData>()->rewards.size(), 1u);
}

TEST_F(LocalServerSync, FaultsNeverBusyLoopAndNothingIsLost) {
    Start();
    ASSERT_TRUE(nakama_->IsUserAuthenticated());
    Cycle();  // the defaults reach the cloud
    localserver::FaultSettings faults;
    faults.latencyMs = 20;
    faults.errorShare = 0.3;
    faults.dropShare = 0.2;
    faults.malformedShare = 0.2;
    faults.requests = -1;
    local_->SetFaults(faults);

    auto stage = manager_->GetData<FixtureStageData>();
    auto money = manager_->GetData<FixtureMoneyData>();
    auto task = manager_->GetData<FixtureTaskData>();
    for (int i = 1; i <= 20; ++i) {
        const int before = wire_->storageWrites;
        stage->level = 100 + i;
        stage->Save();
        money->coins = 1000 + i;
        money->items["gem"] = i;
        money->Save();
        if (i % 3 == 0) {
            task->done = i;
            task->Save();
        }
        // Many ticks between two allowed batches send nothing more.
        for (int k = 0; k < 5; ++k) manager_->SavePendingData();
        Cycle();
        EXPECT_LE(wire_->storageWrites - before, 3) << i;  // at most one request per record per batch
    }
    // Every local file holds the last state whatever the network did.
    FixtureStageData onDisk;
    NakamaStorageReader(manager_->GetDataManager()->Handler()->StoragePtr())
        .ReadFromLocal({std::shared_ptr<ServerBaseData>(&onDisk, [](auto*) {})});
    EXPECT_EQ(onDisk.level, 120);

    // The server recovers: within a few batches everything is there.
    local_->SetFaults({});
    for (int k = 0; k < 6 && !Writer().CloudPending().empty(); ++k) Cycle();
    EXPECT_TRUE(Writer().CloudPending().empty());
    EXPECT_EQ(CloudValue("FixtureStageData")["level"], 120);
    EXPECT_EQ(CloudValue("FixtureMoneyData")["coins"], 1020);
    EXPECT_EQ(CloudValue("FixtureMoneyData")["items"]["gem"], 20);
    EXPECT_EQ(CloudValue("FixtureTaskData")["done"], 18);
}

TEST_F(LocalServerSync, SignInRetriesUntilTheServerAnswersAgain) {
    localserver::FaultSettings faults;
    faults.errorShare = 1;
    faults.requests = -1;
    local_->SetFaults(faults);
    Start();  // the game goes on offline
    EXPECT_FALSE(nakama_->IsUserAuthenticated());
    ASSERT_NE(manager_->GetData<FixtureStageData>(), nullptr);
    const int sent = wire_->sends;
    for (int i = 0; i < 30; ++i) {
        Frame(0.1f);
        PumpFor(std::chrono::milliseconds(1));
    }
    EXPECT_LE(wire_->sends - sent, 1);  // 3 s of frames: at most the 4 s retry's neighbour
    local_->SetFaults({});
    for (int i = 0; i < 20 && !nakama_->IsUserAuthenticated(); ++i) {
        Frame(10.0f);
        PumpUntil([&] { return nakama_->IsUserAuthenticated(); }, std::chrono::seconds(2));
    }
    EXPECT_TRUE(nakama_->IsUserAuthenticated());
    // Queued records then reach the cloud with the next batch.
    auto stage = manager_->GetData<FixtureStageData>();
    stage->level = 77;
    stage->Save();
    Cycle();  // asks the cloud for the records loaded offline first
    Cycle();
    EXPECT_EQ(CloudValue("FixtureStageData")["level"], 77);
}

}  // namespace
}  // namespace onlinetest

#endif

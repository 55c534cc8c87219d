// Cloud sync: batches, spacing on the trusted clock, acknowledgements, version conflicts and the
// merge by version and saved time at load.
#include "online/DataManager.h"
#include "tests/online/OnlineFixture.h"

namespace onlinetest {
namespace {

class CloudSync : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        handler_ = std::make_shared<NakamaDataHandler>(server_);
        store_.SetDataManager(handler_);
        store_.AddDataToSystem<FixtureStageData>();
        store_.AddDataToSystem<FixtureMoneyData>();
        store_.AddDataToSystem<FixtureTaskData>();
    }
    void Load() {
        bool done = false;
        store_.LoadAll([&] { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }
    void Seed(const std::string& key, const std::string& value, const std::string& version, const std::string& time) {
        std::lock_guard lock(cloud_->mutex);
        cloud_->objects[key] = {value, version, time};
    }
    void WriteFile(const ServerBaseData& record) {
        handler_->Storage().WriteToLocal(record.TypeName(), record.ToJsonText());
        engine::PlayerPrefs::Save();
    }
    bool InFlight() { return handler_->Writer().Writer().IsSavingToCloud(); }
    int Writes() {
        std::lock_guard lock(cloud_->mutex);
        return cloud_->writes;
    }
    int Reads() {
        std::lock_guard lock(cloud_->mutex);
        return cloud_->reads;
    }
    int ReadsOf(const std::string& key) {
        std::lock_guard lock(cloud_->mutex);
        return cloud_->readsByKey[key];
    }
    const RecordMap& Pending() { return handler_->Writer().CloudPending(); }
    // Records loaded offline from defaults go up only once the cloud has been asked for them.
    void SettleAwaiting() {
        store_.Tick();
        ASSERT_TRUE(PumpUntil([&] { return !handler_->Storage().AnyAwaitingCloudCopy(); }));
        EXPECT_EQ(Writes(), 0);
    }

    std::shared_ptr<NakamaDataHandler> handler_;
    DataManager store_;
};

TEST_F(CloudSync, BatchSettlesEachRecordOnItsOwn) {
    Load();  // offline: every record from defaults, all queued
    store_.Tick();
    ASSERT_EQ(Pending().size(), 3u);
    SignIn();
    SettleAwaiting();
    cloud_->writeFails["FixtureMoneyData"] = FakeCloud::Fail::Mismatch;
    cloud_->writeFails["FixtureTaskData"] = FakeCloud::Fail::ServerError;
    const auto stageFile = FileOf("FixtureStageData");
    std::filesystem::remove(stageFile);

    store_.Tick();
    EXPECT_TRUE(InFlight());
    ASSERT_TRUE(PumpUntil([&] { return !InFlight() && Reads() == 2; }));
    EXPECT_EQ(Writes(), 3);
    EXPECT_FALSE(Pending().contains("FixtureStageData"));
    EXPECT_TRUE(engine::Files::FileExists(stageFile));  // rewritten on acknowledgement
    EXPECT_EQ(handler_->Storage().GetLastSeenVersion("FixtureStageData"), "v1");
    EXPECT_FALSE(Pending().contains("FixtureMoneyData"));  // handed to a re-read
    EXPECT_EQ(Reads(), 2);
    EXPECT_TRUE(Pending().contains("FixtureTaskData"));  // failed: waits for a later batch

    // Every member travels, defaults included.
    const auto sent = nlohmann::json::parse(cloud_->objects["FixtureStageData"].value);
    EXPECT_EQ(sent, nlohmann::json::parse(R"({"level":1,"name":"start","stars":[1,2],"musicOn":true,"rewards":[]})"));
}

TEST_F(CloudSync, BatchesAreSpacedOnTheTrustedClockAndNeverOverlap) {
    Load();
    SignIn();
    SettleAwaiting();
    cloud_->writeFails["FixtureTaskData"] = FakeCloud::Fail::ServerError;
    store_.Tick();
    ASSERT_TRUE(PumpUntil([&] { return !InFlight(); }));
    ASSERT_EQ(Writes(), 3);
    ASSERT_EQ(Pending().size(), 1u);

    // A failed record is not retried in a loop: the next batch waits more than 14 s.
    for (int i = 0; i < 10; ++i) {
        store_.Tick();
        PumpFor(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Writes(), 3);
    Advance(14);
    store_.Tick();
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(Writes(), 3);
    Advance(1);
    cloud_->writeFails.clear();
    store_.Tick();
    ASSERT_TRUE(PumpUntil([&] { return !InFlight(); }));
    EXPECT_EQ(Writes(), 4);
    EXPECT_TRUE(Pending().empty());

    // Offline or signed out: nothing is sent, the records wait.
    store_.GetData<FixtureStageData>()->Save();
    Advance(60);
    NakamaUtils::SetReachability([] { return false; });
    store_.Tick();
    server_->authenticated = false;
    NakamaUtils::SetReachability(nullptr);
    store_.Tick();
    PumpFor(std::chrono::milliseconds(10));
    EXPECT_EQ(Writes(), 4);
    EXPECT_EQ(Pending().size(), 1u);
}

TEST_F(CloudSync, ChangeDuringAWriteGoesWithTheNextSave) {
    Load();
    store_.Tick();
    SignIn();
    SettleAwaiting();
    store_.Tick();
    std::unique_lock gate(cloud_->mutex);  // holds the answers back
    store_.Tick();
    auto stage = store_.GetData<FixtureStageData>();
    stage->level = 55;
    stage->Save();
    store_.Tick();  // flushes locally; the batch in flight keeps its place
    EXPECT_EQ(Pending().size(), 3u);
    gate.unlock();
    ASSERT_TRUE(PumpUntil([&] { return !InFlight(); }));
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(nlohmann::json::parse(cloud_->objects["FixtureStageData"].value)["level"], 1);
    FixtureStageData onDisk;
    NakamaStorageReader(handler_->StoragePtr()).ReadFromLocal({std::shared_ptr<ServerBaseData>(&onDisk, [](auto*) {})});
    EXPECT_EQ(onDisk.level, 55);  // the acknowledgement rewrote the current state
}

TEST_F(CloudSync, LoadMergesByVersionAndSavedTime) {
    FixtureStageData local;
    local.level = 10;
    WriteFile(local);  // saved at 1'800'000'000
    FixtureMoneyData money;
    money.coins = 5;
    WriteFile(money);
    FixtureTaskData task;
    task.done = 3;
    WriteFile(task);
    handler_->Storage().UpdateLastSeenVersion("FixtureTaskData", "same");
    // The saved time is 2027-01-15T08:00:00Z: one second later wins, an equal time does not.
    Seed("FixtureStageData", R"({"level":20})", "c1", "2027-01-15T08:00:01Z");
    Seed("FixtureMoneyData", R"({"coins":999})", "c2", "2027-01-15T09:00:00+01:00");
    Seed("FixtureTaskData", R"({"done":9})", "same", "2030-01-01T00:00:00Z");
    SignIn();
    Load();
    EXPECT_EQ(store_.GetData<FixtureStageData>()->level, 20);  // newer cloud copy
    EXPECT_EQ(store_.GetData<FixtureMoneyData>()->coins, 5);   // local saved later
    EXPECT_EQ(store_.GetData<FixtureTaskData>()->done, 3);     // version already seen
    EXPECT_EQ(handler_->Storage().GetLastSeenVersion("FixtureStageData"), "c1");
    EXPECT_EQ(handler_->Storage().GetLastSeenVersion("FixtureMoneyData"), "c2");
    EXPECT_EQ(store_.DataToSave().size(), 1u);  // the replaced record is queued
    EXPECT_TRUE(store_.DataToSave().contains("FixtureStageData"));
}

TEST_F(CloudSync, DefaultsNeverOverwriteACloudCopy) {
    // Nothing on this device, so its saved time counts as now, later than the cloud copy;
    // still the cloud copy wins because the local record only holds defaults.
    Seed("FixtureStageData", R"({"level":30,"stars":null})", "c1", "2020-01-01T00:00:00Z");
    SignIn();
    Load();
    auto stage = store_.GetData<FixtureStageData>();
    EXPECT_EQ(stage->level, 30);
    EXPECT_TRUE(stage->stars.empty());
    EXPECT_EQ(store_.GetData<FixtureMoneyData>()->coins, 100);  // no cloud object: untouched
}

TEST_F(CloudSync, DamagedLocalRecordTakesTheCloudCopyAndNeverOverwritesIt) {
    // This device synced the record (same version on both sides), then its file was damaged.
    const std::string good = R"({"level":40,"name":"cloud","stars":[],"musicOn":true,"rewards":[]})";
    Seed("FixtureStageData", good, "c1", "2020-01-01T00:00:00Z");
    handler_->Storage().UpdateLastSeenVersion("FixtureStageData", "c1");
    const auto damage = [&] {
        ASSERT_TRUE(engine::Files::WriteAtomic(FileOf("FixtureStageData"), engine::Base64::Encode(R"({"level":"x"})")));
    };
    const auto cloudValue = [&] {
        std::lock_guard lock(cloud_->mutex);
        return cloud_->objects["FixtureStageData"].value;
    };

    // Online at start: the cloud copy wins at once, whatever its version, and is written back.
    damage();
    SignIn();
    Load();
    EXPECT_EQ(store_.GetData<FixtureStageData>()->level, 40);
    EXPECT_TRUE(engine::Files::Exists(FileOf("FixtureStageData") + ".corrupt"));
    store_.Tick();
    ASSERT_TRUE(PumpUntil([&] { return !InFlight(); }));  // its upload answered before the count below
    FixtureStageData onDisk;
    NakamaStorageReader(handler_->StoragePtr()).ReadFromLocal({std::shared_ptr<ServerBaseData>(&onDisk, [](auto*) {})});
    EXPECT_EQ(onDisk.level, 40);

    // Offline at start, then a restart, still offline: the defaults are played on and saved
    // locally, but none goes up before the cloud has been asked; then the cloud copy wins.
    damage();
    server_->authenticated = false;
    const int writesOnline = Writes();
    auto playOffline = [&] {
        DataManager store;
        store.SetDataManager(std::make_shared<NakamaDataHandler>(server_));
        store.AddDataToSystem<FixtureStageData>();
        bool done = false;
        store.LoadAll([&] { done = true; });
        ASSERT_TRUE(done);
        store.GetData<FixtureStageData>()->Save();
        store.Tick();
    };
    playOffline();
    engine::PlayerPrefs::Discard();  // as a restart reads the preferences again
    playOffline();
    EXPECT_EQ(Writes(), writesOnline);
    DataManager store;
    auto handler = std::make_shared<NakamaDataHandler>(server_);
    store.SetDataManager(handler);
    store.AddDataToSystem<FixtureStageData>();
    store.LoadAll(nullptr);
    EXPECT_EQ(store.GetData<FixtureStageData>()->level, 1);  // the defaults it played on
    SignIn();
    Advance(15);
    store.Tick();
    ASSERT_TRUE(PumpUntil([&] { return !handler->Storage().AnyAwaitingCloudCopy(); }));
    EXPECT_EQ(store.GetData<FixtureStageData>()->level, 40);
    for (int i = 0; i < 3; ++i) {
        Advance(15);
        store.Tick();
        ASSERT_TRUE(PumpUntil([&] { return !handler->Writer().Writer().IsSavingToCloud(); }));
    }
    EXPECT_EQ(nlohmann::json::parse(cloudValue()), nlohmann::json::parse(good));
}

TEST_F(CloudSync, CloudCopyThatDoesNotReadNeverReplacesTheLocalRecord) {
    FixtureStageData local;
    local.level = 10;
    WriteFile(local);
    // Newer than the local save, but its third member is of the wrong type.
    Seed("FixtureStageData", R"({"level":50,"name":"n","stars":{"a":1}})", "c1", "2030-01-01T00:00:00Z");
    Seed("FixtureMoneyData", "[" + std::string(100000, '[') + std::string(100000, ']') + "]", "c2", "2030-01-01T00:00:00Z");
    SignIn();
    engine::LogCapture log;
    Load();
    EXPECT_EQ(store_.GetData<FixtureStageData>()->level, 10);
    EXPECT_EQ(store_.GetData<FixtureMoneyData>()->coins, 100);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "could not be read"), 2u);
    // The next save pushes the local record over the broken copy.
    EXPECT_EQ(handler_->Storage().GetLastSeenVersion("FixtureStageData"), "c1");
}

TEST_F(CloudSync, ReadSpacingAndFailuresFallBackToLocal) {
    FixtureStageData local;
    local.level = 10;
    WriteFile(local);
    SignIn();
    {
        std::lock_guard lock(cloud_->mutex);
        cloud_->readFails = true;
    }
    engine::LogCapture log;
    Load();
    EXPECT_EQ(store_.GetData<FixtureStageData>()->level, 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to read object. "), 3u);
    EXPECT_TRUE(log.Contains("error code: UNAVAILABLE"));
    EXPECT_TRUE(log.Contains("[Nakama] <color=cyan>[Storage]</color> Reading from Cloud FixtureStageData"));
    // A second load within 14 s reads local files only.
    const int reads = Reads();
    Load();
    EXPECT_EQ(Reads(), reads);
}

TEST_F(CloudSync, MismatchRereadBypassesOnlineCheckAndMergesByTime) {
    FixtureStageData local;
    local.level = 10;
    WriteFile(local);
    Load();
    store_.GetData<FixtureStageData>()->Save();
    store_.Tick();
    handler_->Storage().UpdateLastSeenVersion("FixtureStageData", "seen");
    Seed("FixtureStageData", R"({"level":99})", "other", "2020-01-01T00:00:00Z");  // written elsewhere, older
    SignIn();
    store_.Tick();
    NakamaUtils::SetReachability([] { return false; });  // gone just after the batch started
    // The re-read of the rejected record is done once it has taken the cloud's version (the
    // read of the other records, awaiting their cloud copy, goes on beside it).
    ASSERT_TRUE(PumpUntil([&] {
        return !InFlight() && handler_->Storage().GetLastSeenVersion("FixtureStageData") == "other";
    }));
    ASSERT_TRUE(PumpUntil([&] { return !handler_->Storage().AnyAwaitingCloudCopy(); }));
    EXPECT_EQ(ReadsOf("FixtureStageData"), 1);
    EXPECT_EQ(store_.GetData<FixtureStageData>()->level, 10);  // local saved later: kept
    EXPECT_EQ(handler_->Storage().GetLastSeenVersion("FixtureStageData"), "other");
    EXPECT_TRUE(store_.DataToSave().contains("FixtureStageData"));  // pushed again with the new version
    NakamaUtils::SetReachability(nullptr);
    Advance(15);
    store_.Tick();
    store_.Tick();
    ASSERT_TRUE(PumpUntil([&] { return !InFlight() && Pending().empty(); }));
    EXPECT_EQ(nlohmann::json::parse(cloud_->objects["FixtureStageData"].value)["level"], 10);
}

TEST_F(CloudSync, UpdateTimeParsing) {
    const std::pair<const char*, int64_t> table[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2026-12-26T11:15:11Z", 1798283711},
        {"2026-12-26T11:15:11.123456Z", 1798283711},
        {"2026-12-26T12:15:11+01:00", 1798283711},
        {"2026-12-26T08:45:11-02:30", 1798283711},
    };
    for (const auto& [text, unix] : table) EXPECT_EQ(NakamaStorageReader::ParseNakamaTimestampToUnix(text), unix) << text;
    engine::LogCapture log;
    for (const char* bad : {"", "yesterday", "2026-13-01T00:00:00Z", "2026-12-26T11:15:11"}) {
        EXPECT_EQ(NakamaStorageReader::ParseNakamaTimestampToUnix(bad), 0) << bad;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[CloudSave] Failed to parse Nakama update time: "), 4u);
}

}  // namespace
}  // namespace onlinetest

// The record store: registration, load and hooks, the save queue and its flush, replacement,
// clearing and the local rewrite after a merge.
#include "online/DataManager.h"
#include "tests/engine/WriterGate.h"
#include "tests/online/OnlineFixture.h"

namespace onlinetest {
namespace {

// Joins a DataManager to a NakamaDataHandler, and the tests watch both ends of a save:
// DataToSave() holds the records queued in memory, and Writer().CloudPending() holds those whose
// local write has succeeded and whose cloud copy is still due.
class RecordStore : public OnlineFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the handler is built on server_, which belongs to the
        // base fixture.
        OnlineFixture::SetUp();
        handler_ = std::make_shared<NakamaDataHandler>(server_);
        store_.SetDataManager(handler_);
    }
    // Pumps until the finish callback has run, since a load need not end inside LoadAll.
    // ASSERT_TRUE returns from this helper alone: after a failed load the test is marked failed,
    // but its body goes on.
    void Load() {
        bool done = false;
        store_.LoadAll([&] { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }
    // Puts a file under the record's type name without going through the store, so a later load
    // finds it as if an earlier run had saved it, and nothing is queued.
    void WriteFile(const ServerBaseData& record) { handler_->Storage().WriteToLocal(record.TypeName(), record.ToJsonText()); }

    // Kept beside the store so that tests can reach the storage and the writer behind it. Declared
    // before store_, it is destroyed after it.
    std::shared_ptr<NakamaDataHandler> handler_;
    DataManager store_;
};

TEST_F(RecordStore, LoadHooksRecordsAndQueuesOnlyDefaults) {
    FixtureStageData stored;
    stored.level = 9;
    WriteFile(stored);
    // Each hook adds its name, which pins the sequence: the hooks in order of registration, then
    // the finish callback once every record is filled. Money has no file, so its hook runs on
    // defaults.
    std::vector<std::string> order;
    store_.AddDataToSystem<FixtureStageData>([&] { order.push_back("stage"); });
    store_.AddDataToSystem<FixtureMoneyData>([&] { order.push_back("money"); });
    // A second registration of a type throws and leaves the first in place; the count of two names
    // further down shows that it added no entry.
    EXPECT_THROW(store_.AddDataToSystem<FixtureMoneyData>(), std::logic_error);
    EXPECT_EQ(store_.GetData<FixtureStageData>(), nullptr);  // not loaded yet

    bool finished = false;
    store_.LoadAll([&] {
        order.push_back("finish");
        finished = true;
    });
    ASSERT_TRUE(finished);  // offline: the load ends inside the call
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "money", "finish"}));
    EXPECT_EQ(store_.GetData<FixtureStageData>()->level, 9);
    EXPECT_EQ(store_.GetData<FixtureMoneyData>()->coins, 100);
    EXPECT_EQ(store_.GetData<FixtureTaskData>(), nullptr);
    // Only the record filled from defaults is queued.
    ASSERT_EQ(store_.DataToSave().size(), 1u);
    EXPECT_TRUE(store_.DataToSave().contains("FixtureMoneyData"));

    store_.AddDataToSystem<FixtureTaskData>();  // after the first load: dropped
    EXPECT_EQ(store_.RegisteredNames().size(), 2u);

    // Tick() does the whole flush inside the call: the file exists on return, the queue is empty
    // and the record has moved on to the cloud's pending set.
    store_.Tick();
    EXPECT_TRUE(store_.DataToSave().empty());
    EXPECT_TRUE(engine::Files::FileExists(FileOf("FixtureMoneyData")));
    EXPECT_TRUE(handler_->Writer().CloudPending().contains("FixtureMoneyData"));
}

// Save() writes nothing itself, it only queues the record under its type name. The levels 20 to 24
// therefore share one entry, and the tick writes the value the record holds at that moment, 24.
TEST_F(RecordStore, SavesCoalesceUntilTheTick) {
    store_.AddDataToSystem<FixtureStageData>();
    auto early = std::static_pointer_cast<FixtureStageData>(FixtureStageData::StaticType().create());
    // Built by the type's own factory and not by the store, so this instance has no listener.
    // Saving it must simply do nothing.
    early->Save();  // never hooked
    Load();
    // Flushes the defaults that the load queued, so that the size checked after the loop counts
    // the five saves and nothing else.
    store_.Tick();
    auto stage = store_.GetData<FixtureStageData>();
    for (int i = 0; i < 5; ++i) {
        stage->level = 20 + i;
        stage->Save();
    }
    EXPECT_EQ(store_.DataToSave().size(), 1u);
    store_.Tick();
    FixtureStageData back;
    // The reader wants shared pointers but the record lives on the stack; the empty deleter keeps
    // the pointer from freeing it.
    NakamaStorageReader(handler_->StoragePtr()).ReadFromLocal({std::shared_ptr<ServerBaseData>(&back, [](auto*) {})});
    EXPECT_EQ(back.level, 24);
}

TEST_F(RecordStore, ReplaceUnhooksTheOldInstanceAndQueuesTheNew) {
    store_.AddDataToSystem<FixtureStageData>();
    Load();
    auto old = store_.GetData<FixtureStageData>();
    EXPECT_EQ(store_.DataToSave().size(), 1u);  // defaults queued
    auto fresh = std::make_shared<FixtureStageData>();
    fresh->level = 42;
    // The load's defaults are still queued under the same type name, so the replacement must also
    // take over that entry. Otherwise the next tick would write the old instance over the new one.
    store_.ReplaceData(fresh);
    EXPECT_EQ(store_.GetData<FixtureStageData>(), fresh);
    EXPECT_EQ(store_.DataToSave().at("FixtureStageData"), fresh);
    // Empties the queue first; if the old instance were still hooked, its Save() would show up as
    // a new entry.
    store_.Tick();
    old->Save();
    EXPECT_TRUE(store_.DataToSave().empty());
    fresh->Save();
    EXPECT_EQ(store_.DataToSave().size(), 1u);
}

TEST_F(RecordStore, FailedFlushKeepsTheQueueForTheNextTick) {
    store_.AddDataToSystem<FixtureStageData>();
    Load();
    // A directory standing where the temporary file should go makes the write fail. Its child
    // keeps it from being empty, so a plain remove cannot clear the way.
    std::filesystem::create_directories(FileOf("FixtureStageData") + ".temp/blocker");
    EXPECT_ANY_THROW(store_.Tick());
    EXPECT_EQ(store_.DataToSave().size(), 1u);
    // The local file comes first: a record is not offered to the cloud until its own write has
    // succeeded.
    EXPECT_TRUE(handler_->Writer().CloudPending().empty());
    std::filesystem::remove_all(FileOf("FixtureStageData") + ".temp");
    // No new Save() is needed, because the entry kept from the failed tick is what gets written
    // now.
    store_.Tick();
    EXPECT_TRUE(store_.DataToSave().empty());
    EXPECT_EQ(handler_->Writer().CloudPending().size(), 1u);
}

// The frame's tick hands the files to the background writer and settles them at the next tick.
TEST_F(RecordStore, TheFrameTickWritesInTheBackgroundAndAReadWaitsForIt) {
    store_.AddDataToSystem<FixtureStageData>();
    store_.AddDataToSystem<FixtureMoneyData>();
    Load();
    // There is no Save() here. Both records are still queued from the load as defaults, and the
    // tick takes the values they hold when it runs.
    store_.GetData<FixtureStageData>()->level = 33;
    {
        WriterGate gate;  // the write is still undone unless the read waits for it
        store_.TickInBackground();
        // The queue is emptied at the hand-over, so after a background tick an empty queue does
        // not mean that the files are written, as it does after Tick().
        EXPECT_TRUE(store_.DataToSave().empty());
        EXPECT_TRUE(handler_->Writer().CloudPending().empty());  // once the write is settled
        FixtureStageData back;
        NakamaStorageReader(handler_->StoragePtr()).ReadFromLocal({std::shared_ptr<ServerBaseData>(&back, [](auto*) {
        })});
        EXPECT_EQ(back.level, 33);
    }
    // Reads the preferences file itself and not the values in memory, to show that the saved time
    // reached the disk along with the record.
    const auto prefs = engine::Files::ReadAllText(engine::Files::PathInData(engine::PlayerPrefs::FileName));
    EXPECT_NE(prefs.value_or("").find("\"SavedDataTimestamp_FixtureMoneyData_" + server_->deviceId +
                                      "\": \"1800000000\""),
              std::string::npos);
    // The queue is empty, so this tick has nothing to send; it settles the earlier write, and both
    // records become pending for the cloud.
    store_.TickInBackground();
    EXPECT_EQ(handler_->Writer().CloudPending().size(), 2u);
}

// A background write's failure comes back at the next tick, as the write's own tick would have
// reported it; the blockers come and go on the writer's thread, between its jobs.
TEST_F(RecordStore, AFailedBackgroundWriteIsReportedAtTheNextTick) {
    // The record's temporary file ends in .temp and that of the preferences in .tmp, so either
    // write can be made to fail without the other.
    const std::string temp = FileOf("FixtureStageData") + ".temp";
    const std::string prefsTemp = engine::Files::PathInData(engine::PlayerPrefs::FileName) + ".tmp";
    store_.AddDataToSystem<FixtureStageData>();
    Load();
    // One good write at 1800000000 leaves a file and a saved time on disk, against which the
    // failures below are measured.
    store_.Tick();
    auto stage = store_.GetData<FixtureStageData>();
    // The path is captured by value because the job runs on the writer's thread after this lambda
    // has returned.
    auto block = [](std::string path) {
        engine::FileWriter::Post([path] { std::filesystem::create_directories(path + "/x"); });
    };
    auto unblock = [](std::string path) { engine::FileWriter::Post([path] { std::filesystem::remove_all(path); }); };

    // Returns the ten characters after the key and its opening quote, for instance 1800000010, or
    // an empty string when the key is absent. prefs is dereferenced only once the key was found,
    // which implies that the file could be read.
    auto savedTimeOnDisk = [&] {
        const auto prefs = engine::Files::ReadAllText(engine::Files::PathInData(engine::PlayerPrefs::FileName));
        const std::string key = "\"SavedDataTimestamp_FixtureStageData_" + server_->deviceId + "\": \"";
        const auto at = prefs.value_or("").find(key);
        return at == std::string::npos ? std::string() : prefs->substr(at + key.size(), 10);
    };
    *now_ += 10;
    stage->level = 5;
    stage->Save();
    block(temp);
    // Hands over the write that will fail. Nothing is thrown here, since the outcome is not known
    // until the next tick settles it.
    store_.TickInBackground();
    {
        engine::LogCapture log;
        try {
            store_.TickInBackground();  // the record goes out again with this tick, and fails again
            ADD_FAILURE() << "no failure reported";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Failed to save FixtureStageData locally");
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to save FixtureStageData locally: "), 1u);
    }
    EXPECT_EQ(savedTimeOnDisk(), "1800000000");  // the time of the file on disk, not of the failed write
    // Posted behind the second write, so that one still meets the blocker. The third, sent out by
    // the next tick, is the first to find the path free.
    unblock(temp);
    EXPECT_ANY_THROW(store_.TickInBackground());  // the second failure; the third write lands
    EXPECT_NO_THROW(store_.TickInBackground());
    EXPECT_EQ(savedTimeOnDisk(), "1800000010");
    FixtureStageData back;
    NakamaStorageReader(handler_->StoragePtr()).ReadFromLocal({std::shared_ptr<ServerBaseData>(&back, [](auto*) {})});
    EXPECT_EQ(back.level, 5);

    // The preferences' text fails alone: logged, and the next save writes it.
    *now_ += 10;
    stage->Save();
    block(prefsTemp);
    store_.TickInBackground();
    unblock(prefsTemp);
    {
        engine::LogCapture log;
        // The record's file was written and only the preferences' text was not, so the tick warns
        // and does not throw, and the record is not sent out again.
        EXPECT_NO_THROW(store_.TickInBackground());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Preferences could not be saved"), 1u);
    }
    // The new time was kept in memory after the failed write, so saving the preferences again is
    // enough to bring 1800000020 to disk.
    EXPECT_TRUE(engine::PlayerPrefs::Save());
    EXPECT_EQ(savedTimeOnDisk(), "1800000020");
}

TEST_F(RecordStore, DisposeFlushesWithoutCloudAndClearDropsEverything) {
    store_.AddDataToSystem<FixtureStageData>();
    // Without a session no cloud write could be expected anyway, and the unchanged count below
    // would prove nothing.
    SignIn();
    Load();
    PumpFor(std::chrono::milliseconds(20));
    Advance(20);
    // Taken after the load and its follow-up have had time to run, so that a higher count later
    // would point to Dispose().
    const int writesBefore = cloud_->writes;
    store_.Dispose();
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(cloud_->writes, writesBefore);
    EXPECT_TRUE(engine::Files::FileExists(FileOf("FixtureStageData")));
    EXPECT_EQ(handler_->Writer().CloudPending().size(), 1u);

    // Holding the pointer keeps the record alive past ClearData(), which makes it possible to
    // check that its Save() no longer reaches the store.
    auto stage = store_.GetData<FixtureStageData>();
    store_.ClearData();
    EXPECT_EQ(store_.GetData<FixtureStageData>(), nullptr);
    EXPECT_TRUE(handler_->Writer().CloudPending().empty());
    EXPECT_FALSE(engine::Files::DirectoryExists(Folder()));
    stage->Save();
    EXPECT_TRUE(store_.DataToSave().empty());
}

TEST_F(RecordStore, MergeRewriteWritesOnlyRegisteredKinds) {
    store_.AddDataToSystem<FixtureStageData>();
    store_.AddDataToSystem<FixtureMoneyData>();
    Load();
    // The one object that passes both tests, the collection and a registered type name. The stray
    // has a path for its key and the third a registered name in another collection; neither may
    // leave a file.
    NakamaHttp::StorageObject stage{"PlayerData", "FixtureStageData", "other", R"({"level":77})", "v9", {}};
    NakamaHttp::StorageObject stray{"PlayerData", "../../escape", "other", R"({})", "v1", {}};
    NakamaHttp::StorageObject otherCollection{"Inventory", "FixtureMoneyData", "other", R"({"coins":5})", "v1", {}};
    store_.ClearOldDataAndWriteNewOne({stage, stray, otherCollection});
    EXPECT_EQ(engine::Files::List(Folder()), std::vector<std::string>{"FixtureStageData.data"});
    // The server's text is encoded exactly as it came, without a round trip through the record
    // type, so fields that the type doesn't know would survive.
    EXPECT_EQ(engine::Files::ReadAllText(FileOf("FixtureStageData")), engine::Base64::Encode(R"({"level":77})"));
    EXPECT_FALSE(engine::Files::Exists(engine::Files::PathInData("escape.data")));
    // The records in memory are dropped as well. They would otherwise be stale, and a later save
    // could overwrite the files just written.
    EXPECT_EQ(store_.GetData<FixtureStageData>(), nullptr);
}

}  // namespace
}  // namespace onlinetest

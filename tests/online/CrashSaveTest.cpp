// Crash safety of the save files: a child process saves two records in a loop (through the
// record store, as the game does) and is killed with SIGKILL at random moments. After every
// kill each record file must decode to a whole record holding the last value seen or a newer
// one, and no file may ever be found unreadable.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "online/DataManager.h"
#include "tests/online/OnlineFixture.h"

namespace onlinetest {
namespace {

class CrashSave : public OnlineFixture {};

[[noreturn]] void SaveForever(std::shared_ptr<FakeServerAccess> access, int32_t from) {
    try {
        NakamaLog::logLevel = 3;
        DataManager store;
        store.SetDataManager(std::make_shared<NakamaDataHandler>(access));
        store.AddDataToSystem<FixtureStageData>();
        store.AddDataToSystem<FixtureMoneyData>();
        store.LoadAll(nullptr);
        auto stage = store.GetData<FixtureStageData>();
        auto money = store.GetData<FixtureMoneyData>();
        for (int32_t k = from;; ++k) {
            stage->level = k;
            stage->name.assign(static_cast<std::size_t>(k % 97), 'x');  // files of changing length
            stage->Save();
            money->coins = k;
            money->items["k" + std::to_string(k % 13)] = k;
            money->Save();
            store.Tick();
        }
    } catch (...) {
        _exit(3);
    }
}

TEST_F(CrashSave, EveryKillLeavesOldOrNewRecords) {
    constexpr int kKills = 200;
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> pause(0, 4000);  // microseconds before the kill
    int32_t lastStage = 0;
    int64_t lastCoins = 0;
    int cutMidWrite = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < kKills; ++i) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(server_, lastStage + 1);
        // A slow build (sanitizers, a loaded machine) may never reach a write in the short
        // window; then give the later children long enough that the test is not vacuous.
        const int micros = lastStage == 0 && i >= kKills / 2 ? 20000 + 10 * pause(random) : pause(random);
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own with " << status;

        engine::PlayerPrefs::Discard();  // the child changed the preferences file
        if (engine::Files::Exists(FileOf("FixtureStageData") + ".temp")) ++cutMidWrite;
        auto storage = std::make_shared<NakamaStorage>();
        storage->Init(server_, nullptr);
        auto stage = std::make_shared<FixtureStageData>();
        auto money = std::make_shared<FixtureMoneyData>();
        NakamaStorageReader(storage).ReadFromLocal({stage, money});
        if (lastStage > 0 || engine::Files::Exists(FileOf("FixtureStageData"))) {
            ASSERT_FALSE(stage->HasBeenInitializedFromDefault()) << "kill " << i;
            ASSERT_GE(stage->level, lastStage) << "kill " << i;
            ASSERT_EQ(stage->name.size(), static_cast<std::size_t>(stage->level % 97)) << "kill " << i;
            lastStage = stage->level;
        }
        if (lastCoins > 0 || engine::Files::Exists(FileOf("FixtureMoneyData"))) {
            ASSERT_FALSE(money->HasBeenInitializedFromDefault()) << "kill " << i;
            ASSERT_GE(money->coins, lastCoins) << "kill " << i;
            lastCoins = money->coins;
        }
        ASSERT_FALSE(engine::Files::Exists(FileOf("FixtureStageData") + ".corrupt"));
        ASSERT_FALSE(engine::Files::Exists(FileOf("FixtureMoneyData") + ".corrupt"));
        ASSERT_FALSE(engine::Files::Exists(engine::Files::PathInData("prefs.json.corrupt")));
    }
    EXPECT_GT(lastStage, 0);  // the children did get to write
    RecordProperty("kills", kKills);
    RecordProperty("cut_mid_write", cutMidWrite);
    RecordProperty("seconds", static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::steady_clock::now() - started).count()));
}

}  // namespace
}  // namespace onlinetest

// Loading and indexing of the configuration document: the indexes and their repeat rules,
// the stage-pass sheet in force, failure handling with retries on later frames.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "config/ConfigHooks.h"
#include "config/ConfigManager.h"
#include "engine/FrameHooks.h"
#include "engine/Log.h"
#include "engine/Time.h"

using namespace QuickType;

namespace {

// A loader that answers from a script and a scheduler that only records; tests run both by hand.
struct FakePlatform {
    // The flag chooses which callback runs. The text reaches the manager on success only; a
    // failure passes the fixed reason "missing".
    struct Answer {
        bool ok;
        std::string text;
    };
    // Each request takes one answer from the front. Once the script is empty, every further
    // request fails.
    std::deque<Answer> script;
    // When false, answers are queued in pendingAnswers until a test calls them, which lets a test
    // deliver them late or out of order.
    bool answerAtOnce = true;
    int requests = 0;
    std::vector<std::function<void()>> pendingAnswers;
    // The wait asked for by each schedule call, in order. No time passes in this fake, so tests
    // compare the numbers themselves.
    std::vector<double> delays;
    std::vector<std::function<void()>> pendingWork;
    StagePassItems items;

    // The callbacks hold a pointer to this object, so it must outlive every manager built from
    // them. The tests declare the platform ahead of the manager, which makes it the last to be
    // destroyed.
    ConfigServices Services(ConfigRetryPolicy policy = {}) {
        ConfigServices s;
        s.loadText = [this](const std::string& key, auto onLoaded, auto onFailed) {
            EXPECT_EQ(key, "config");
            ++requests;
            Answer a = script.empty() ? Answer{false, ""} : script.front();
            if (!script.empty()) script.pop_front();
            // Everything is captured by value because a queued answer runs after this call has
            // returned. Its content is fixed at request time, not at delivery.
            auto answer = [a, onLoaded, onFailed] { a.ok ? onLoaded(a.text) : onFailed("missing"); };
            answerAtOnce ? answer() : pendingAnswers.push_back(answer);
        };
        s.schedule = [this](double seconds, std::function<void()> work) {
            delays.push_back(seconds);
            pendingWork.push_back(std::move(work));
        };
        // The items are read at each call, so a change to the field is seen without building the
        // services again.
        s.stagePassItems = [this] { return items; };
        s.retry = policy;
        return s;
    }
    void RunScheduled() {
        // The list is moved out before anything runs, because a retry that fails schedules new
        // work into pendingWork, and growing the vector being walked would invalidate the loop.
        // New work waits for the next call, so one call runs one round of retries.
        auto work = std::move(pendingWork);
        // A moved-from vector is in an unspecified state; clearing makes it surely empty before
        // work is added again.
        pendingWork.clear();
        for (auto& w : work) w();
    }
};

// The four stage-pass sheets carry different ids (1 and 2, 7, 8, 9), so the first id in the index
// tells which sheet was read. The one-row stage sheet at the end is needed by LoadConfig, which
// refuses a document without stages in force.
const char* kDoc = R"({
    "Food": [{"id": 3, "foodId1": 1, "foodId2": 2}, {"id": 1}],
    "FoodLevel": [{"id": 3, "level": 2, "cookNum": 20}, {"id": 3, "level": 1, "cookNum": 10}, {"id": 1}],
    "Prop": [{"id": 5, "name": "first"}, {"id": 6}, {"id": 5, "name": "second"}],
    "PropLevel": [{"id": 5, "level": 1}, {"id": 6, "level": 1}, {"id": 5, "level": 2}],
    "Skill": [{"id": 100, "cdAtk": 1}, {"id": 100, "cdAtk": 0.5}],
    "Trap": [{"id": 100, "level": 1}],
    "PropUpgrades": [{"id": 5, "money1NumA": 100, "money1NumB": 80}],
    "PassPoint": [{"type": 2, "id": 1, "point": 10}, {"type": 2, "id": 2}, {"type": 1, "id": 1},
                  {"type": 2, "id": 1, "point": 99}],
    "newStagePassReward": [{"id": 1, "stage": 2, "wave": 3, "ids": [2, 6], "nums": [100, 5]}, {"id": 2}],
    "new2SweepStagePassRew": [{"id": 7}],
    "newSweepStagePassReward": [{"id": 8}],
    "newSweepStagePassReward2": [{"id": 9}],
    "newDifficultyStageProperty11": [{"stage": 1}]
})";

TEST(ConfigManager, IndexesTheDocumentAndRunsTheCallbackOnceWhenIndexed) {
    FakePlatform platform;
    platform.script.push_back({true, kDoc});
    ConfigManager manager(platform.Services());
    EXPECT_EQ(ConfigManager::Instance(), &manager);
    int calls = 0;
    // The capture must be open before the load, because the warning about the repeated Prop id is
    // logged during indexing.
    engine::LogCapture log;
    // The fake answers inside the request, so the callback has already run when LoadConfig
    // returns. The check inside it shows that the indexes are ready by the time a caller is told
    // so.
    manager.LoadConfig([&] {
        ++calls;
        EXPECT_TRUE(manager.Inited());
    });
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(manager.LoadState(), ConfigLoadState::Indexed);
    ASSERT_NE(manager.RootData(), nullptr);

    // Foods: Init ran before indexing; levels go by position, not by the level column.
    EXPECT_EQ((*manager.FoodDict().TryGet(3))->Materials.items(), (std::vector<int32_t>{1, 2}));
    const auto& food3 = *manager.FoodLevels().TryGet(3);
    ASSERT_EQ(food3.size(), 2u);
    // The first listed row has level 2 and cookNum 20, and it stays at index 0.
    EXPECT_EQ(food3[0]->CookNum, 20);
    EXPECT_EQ(food3[0], &manager.RootData()->FoodLevel[0]);  // the rows themselves, no copies

    // A repeated Prop.Id: the later row, a warning, loading goes on; the key keeps its place.
    EXPECT_EQ((*manager.PropDict().TryGet(5))->Name, "second");
    // Replacing the row behind key 5 does not move the key behind 6: iteration follows first
    // appearance.
    EXPECT_EQ(manager.PropDict().begin()->first, 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Prop[2].id"), 1u);
    // Level lists, unlike PropDict, keep every row of a repeated id. The two rows of prop 5 are
    // gathered although a row of prop 6 stands between them.
    EXPECT_EQ(manager.PropLevels().TryGet(5)->size(), 2u);
    EXPECT_EQ(manager.SkillLevels().TryGet(100)->size(), 2u);
    EXPECT_EQ(manager.TrapLevels().TryGet(100)->size(), 1u);
    EXPECT_EQ(manager.PropUpgreads().TryGet(5)->size(), 1u);

    // PassPoint: a repeated (Type, Id) replaces, keys stay in order of first appearance.
    const auto& pass2 = *manager.PassData().TryGet(2);
    EXPECT_EQ((*pass2.TryGet(1))->Point, 99);
    EXPECT_EQ(pass2.begin()->first, 1);
    // Type 2 comes ahead of type 1 because it appears first in the sheet; the keys are not sorted.
    EXPECT_EQ(manager.PassData().begin()->first, 2);

    // Stage-pass rewards from the sheet in force under the start values of the A/B items.
    EXPECT_EQ(manager.StagePassSheet(), "NewStagePassReward");
    const PassRewardData& first = *manager.StagePassRewards().TryGet(1);
    EXPECT_EQ(first.stage, 2);
    EXPECT_EQ(first.wave, 3);
    // The columns ids and nums are paired by index: [2, 6] with [100, 5] gives (2, 100) and (6,
    // 5).
    EXPECT_EQ(first.rewards, (std::vector<RewardData>{{2, 100}, {6, 5}}));
    EXPECT_TRUE(manager.StagePassRewards().TryGet(2)->rewards.empty());

    manager.LoadConfig([&] { ++calls; });  // already indexed: the callback runs, nothing loads again
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(platform.requests, 1);
}

TEST(ConfigManager, StagePassSheetFollowsTheRemoteItems) {
    struct Case {
        StagePassItems items;
        const char* sheet;
        int id;
    };
    // With the first flag off, the plain sheet is used. With the first on and the second off, it
    // is New2SweepStagePassReward. With both on, the two numbers decide: 4 and 9 together select
    // NewSweepStagePassReward, while changing either one, as in (4, 11) or (10, 9), selects
    // NewSweepStagePassReward2.
    const Case cases[] = {
        {{false, true, 10, 11}, "NewStagePassReward", 1},     {{true, false, 9, 11}, "New2SweepStagePassReward", 7},
        {{true, true, 9, 9}, "NewSweepStagePassReward2", 9},  {{true, true, 10, 9}, "NewSweepStagePassReward2", 9},
        {{true, true, 4, 11}, "NewSweepStagePassReward2", 9}, {{true, true, 4, 9}, "NewSweepStagePassReward", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        FakePlatform platform;
        platform.items = c.items;
        ConfigManager manager(platform.Services());
        ASSERT_TRUE(manager.LoadConfigText(kDoc));
        EXPECT_EQ(manager.StagePassSheet(), c.sheet);
        // The plain sheet has two rows in the document and the other three have one each.
        ASSERT_EQ(manager.StagePassRewards().size(), c.id == 1 ? 2u : 1u);
        EXPECT_EQ(manager.StagePassRewards().begin()->first, c.id);
    }
}

// Food and the stage-pass rewards do not tolerate a repeated id, whereas Prop lets the later row
// win with a warning. The load fails as a whole and leaves no root data behind.
TEST(ConfigManager, RepeatedUniqueIdsMakeTheDocumentUnreadable) {
    struct Case {
        const char* doc;
        const char* sheet;
        int row;
    };
    // The row is counted from 0 and names the repeat, not the first holder of the id: the third
    // Food row is row 2. The sheet is reported by its property name, so the key
    // "newStagePassReward" comes back with a capital N.
    const Case cases[] = {
        {R"({"Food": [{"id": 1}, {"id": 2}, {"id": 1}]})", "Food", 2},
        {R"({"newStagePassReward": [{"id": 4}, {"id": 4}]})", "NewStagePassReward", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        FakePlatform platform;
        ConfigManager manager(platform.Services());
        EXPECT_FALSE(manager.LoadConfigText(c.doc));
        EXPECT_FALSE(manager.Inited());
        EXPECT_EQ(manager.RootData(), nullptr);
        ASSERT_TRUE(manager.LastError().has_value());
        EXPECT_EQ(manager.LastError()->sheet, c.sheet);
        EXPECT_EQ(manager.LastError()->row, c.row);
        EXPECT_EQ(manager.LastError()->key, "id");
    }
}

TEST(ConfigManager, FailedLoadsAreRetriedOnLaterFramesWithAGrowingDelay) {
    FakePlatform platform;
    platform.script = {{false, ""}, {false, ""}, {false, ""}, {true, kDoc}};
    ConfigManager manager(platform.Services());
    engine::LogCapture log;
    int calls = 0;
    manager.LoadConfig([&] { ++calls; });
    // The loader failed at once, yet nothing was asked again inside the call.
    EXPECT_EQ(platform.requests, 1);
    EXPECT_EQ(manager.LoadState(), ConfigLoadState::WaitingToRetry);
    EXPECT_EQ(manager.FailureCount(), 1);
    // Each round runs the one retry that is waiting and, if it fails, queues the next. One request
    // from LoadConfig and three from here make 4.
    for (int i = 0; i < 3; ++i) platform.RunScheduled();
    EXPECT_EQ(platform.requests, 4);
    // The delay starts at 0.5 s and doubles after each failure in a row.
    EXPECT_EQ(platform.delays, (std::vector<double>{0.5, 1.0, 2.0}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "config failed to load."), 3u);
    // The callback given to the first call survives the three failures and runs once, on the
    // success.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager.Inited());
    // A successful load clears the failure count and the last error, so nothing of the earlier
    // trouble is reported afterwards.
    EXPECT_EQ(manager.FailureCount(), 0);
    EXPECT_FALSE(manager.LastError().has_value());
}

TEST(ConfigManager, AnUnreadableDocumentIsReportedAndGivenUpAfterAFewTries) {
    FakePlatform platform;
    // The second Prop row is at fault: a number field does not accept null, so every try at this
    // text fails at the same place.
    const std::string bad = R"({"Prop": [{"id": 1}, {"id": 2, "scale": null}]})";
    platform.script = {{true, bad}, {true, bad}, {true, bad}, {true, kDoc}};
    ConfigRetryPolicy policy;
    policy.maxUnreadableTries = 3;
    ConfigManager manager(platform.Services(policy));
    engine::LogCapture log;
    int calls = 0;
    manager.LoadConfig([&] { ++calls; });
    // The first try happened inside LoadConfig; this round and the next make the second and third,
    // which reaches the limit set above.
    platform.RunScheduled();
    platform.RunScheduled();
    EXPECT_TRUE(manager.GaveUp());
    // Giving up means nothing more is scheduled, which leaves the readable fourth answer unused in
    // the script.
    EXPECT_TRUE(platform.pendingWork.empty());
    EXPECT_EQ(platform.requests, 3);
    EXPECT_EQ(manager.UnreadableTries(), 3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(manager.Inited());
    EXPECT_EQ(manager.RootData(), nullptr);
    ASSERT_TRUE(manager.LastError().has_value());
    EXPECT_EQ(manager.LastError()->sheet, "Prop");
    EXPECT_EQ(manager.LastError()->row, 1);
    EXPECT_EQ(manager.LastError()->key, "scale");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Prop[1].scale"), 3u);

    manager.Retry();  // the error screen's button
    // Retry starts loading again after giving up, and the callback from the original LoadConfig
    // call is still waiting for it.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager.Inited());
}

// The asset must be a document the game can start on: one without stages in force would fit the
// player's progress to no stages at all. A fragment still reads through LoadConfigText.
TEST(ConfigManager, AHollowDocumentIsRefusedLikeOneThatDoesNotRead) {
    struct Case {
        std::string doc;
        const char* sheet;
        const char* message;
    };
    // The third case does have a stage sheet with a row, but it is not the one in force under the
    // default items, so it is refused like a document with no stages.
    const Case cases[] = {
        {"{}", "", "the document holds none of the game's sheets"},
        {R"({"Prop": [{"id": 5}]})", "NewDifficultyStageProperty11", "has no stages (the normal-mode stage sheet in force)"},
        {R"({"newDifficultyStageProperty11": [], "newStageProperty": [{"stage": 1}]})", "NewDifficultyStageProperty11",
         "has no stages (the normal-mode stage sheet in force)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        FakePlatform platform;
        platform.script = {{true, c.doc}};
        ConfigRetryPolicy policy;
        // With a limit of one, the first refusal gives up at once, so no retries need to be run.
        policy.maxUnreadableTries = 1;
        ConfigManager manager(platform.Services(policy));
        int calls = 0;
        manager.LoadConfig([&] { ++calls; });
        EXPECT_TRUE(manager.GaveUp());
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(manager.Inited());
        EXPECT_EQ(manager.RootData(), nullptr);
        ASSERT_TRUE(manager.LastError().has_value());
        EXPECT_EQ(manager.LastError()->sheet, c.sheet);
        EXPECT_EQ(manager.LastError()->message, c.message);
        // The very same text is accepted here, so the refusal belongs to LoadConfig and not to
        // reading or indexing.
        EXPECT_TRUE(manager.LoadConfigText(c.doc));
    }

    // The sheet in force follows the game's A/B items.
    struct Items : IConfigGameState {
        ConfigABItems ABItems() const override {
            ConfigABItems items;
            // Turning this item off puts newStageProperty in force, so the document below passes
            // although it lacks the sheet demanded above.
            items.moduleDifficulty = false;
            return items;
        }
    };
    FakePlatform platform;
    platform.script = {{true, R"({"newStageProperty": [{"stage": 1}]})"}};
    ConfigManager manager(platform.Services());
    // The state must be set before loading, because the stage check asks for the sheet in force
    // while the document is being taken in.
    manager.SetGameState(std::make_shared<Items>());
    manager.LoadConfig([] {});
    EXPECT_TRUE(manager.Inited());
}

TEST(ConfigManager, HeadlessPolicyGivesUpAfterAFewFailedLoads) {
    FakePlatform platform;
    ConfigRetryPolicy policy;
    // The script is empty, so every request fails; this limit is what ends the loop that runs the
    // scheduled work.
    policy.maxLoadFailures = 3;
    policy.maxDelay = 1.0;
    ConfigManager manager(platform.Services(policy));
    manager.LoadConfig([] {});
    while (!platform.pendingWork.empty()) platform.RunScheduled();
    EXPECT_TRUE(manager.GaveUp());
    EXPECT_EQ(manager.LoadFailures(), 3);
    // Three failures produce two waits, since the third gives up instead of scheduling.
    EXPECT_EQ(platform.delays, (std::vector<double>{0.5, 1.0}));
    ASSERT_TRUE(manager.LastError().has_value());
    // A document that never arrived has no place to point at, so the error exists but names no
    // sheet.
    EXPECT_TRUE(manager.LastError()->sheet.empty());
}

TEST(ConfigManager, AnswersThatArriveLateOrAfterTheManagerIsGoneAreDropped) {
    FakePlatform platform;
    platform.answerAtOnce = false;
    platform.script = {{true, kDoc}, {true, kDoc}};
    int calls = 0;
    {
        ConfigManager manager(platform.Services());
        manager.LoadConfig([&] { ++calls; });
        manager.Retry();  // a second request while the first is in flight
        ASSERT_EQ(platform.pendingAnswers.size(), 2u);
        // Retry made the first request obsolete, so its answer is dropped although it carries a
        // readable document. The answer to the second request is the one that counts.
        platform.pendingAnswers[0]();  // the stale answer
        EXPECT_FALSE(manager.Inited());
        platform.pendingAnswers[1]();
        EXPECT_EQ(calls, 1);
        // The manager is indexed by now, so this callback runs immediately without a request and
        // brings the count to 2.
        manager.LoadConfig([&] { ++calls; });
        // Emptying the queue makes the later size check count the second manager's request alone.
        platform.pendingAnswers.clear();
    }
    ConfigManager* none = ConfigManager::Instance();
    // Destroying the manager also withdraws it as the shared instance.
    EXPECT_EQ(none, nullptr);
    {
        ConfigManager manager(platform.Services());
        manager.LoadConfig([&] { ++calls; });
    }
    ASSERT_EQ(platform.pendingAnswers.size(), 1u);
    platform.pendingAnswers[0]();  // the manager is gone: nothing happens
    EXPECT_EQ(calls, 2);
}

TEST(ConfigManager, DefaultSchedulerWaitsOnTheEngineFrameClock) {
    engine::TimeDriver::Reset();
    engine::FrameHooks::Clear();
    FakePlatform platform;
    platform.script = {{false, ""}, {true, kDoc}};
    ConfigServices services = platform.Services();
    // Without a scheduler from the services, the manager falls back on its own, which waits on the
    // engine's frame clock.
    services.schedule = nullptr;
    ConfigManager manager(std::move(services));
    manager.LoadConfig([] {});
    // The clock has to move before the hooks run, as the waiting work compares its due time with
    // the current frame time.
    auto frame = [](float seconds) {
        engine::TimeDriver::BeginFrame(seconds);
        engine::FrameHooks::Run(engine::FramePhase::BeginFrame);
    };
    // Two frames of 0.2 s reach 0.4 s, short of the first delay of 0.5 s, so no second request is
    // made yet.
    frame(0.2f);
    frame(0.2f);
    EXPECT_EQ(platform.requests, 1);
    frame(0.2f);  // 0.6 s after the failure: past the first delay
    EXPECT_EQ(platform.requests, 2);
    EXPECT_TRUE(manager.Inited());
    // Hooks and clock are global to the process; clearing them keeps this test's frames and
    // waiting work from reaching the next one.
    engine::FrameHooks::Clear();
    engine::TimeDriver::Reset();
}

TEST(ConfigManager, FacilityUpgradePriceFollowsTheItemAtEveryCall) {
    FakePlatform platform;
    ConfigManager manager(platform.Services());
    ASSERT_TRUE(manager.LoadConfigText(kDoc));
    const PropUpgrades& row = *(*manager.PropUpgreads().TryGet(5))[0];
    bool open = false;
    // The hook reads the local flag by reference, so flipping it changes the price from column A
    // (100) to column B (80) on the next call, with no reload.
    ConfigHooks::propUpgradeOpen = [&] { return open; };
    EXPECT_EQ(row.Money1Num(), 100);
    open = true;
    EXPECT_EQ(row.Money1Num(), 80);
    // The hook is global and refers to a local variable, so it must be removed before the test
    // returns. With no hook set, the price is the one from column A.
    ConfigHooks::propUpgradeOpen = nullptr;
    EXPECT_EQ(row.Money1Num(), 100);
}

TEST(ConfigManager, ADocumentWithoutOptionalSheetsLoadsWithEmptyIndexes) {
    FakePlatform platform;
    ConfigManager manager(platform.Services());
    // LoadConfig refuses this same empty document; reading it directly gives a ready manager whose
    // indexes are empty.
    ASSERT_TRUE(manager.LoadConfigText("{}"));
    EXPECT_TRUE(manager.FoodDict().empty());
    EXPECT_TRUE(manager.FoodLevels().empty());
    EXPECT_TRUE(manager.StagePassRewards().empty());
    EXPECT_TRUE(manager.Inited());
}

}  // namespace

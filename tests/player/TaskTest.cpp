// Task progress and claims, activity-gift purchases, trail difficulties and rewards, and the
// kill counts.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/player/EventsFixture.h"

namespace playertest {
namespace {

// Drives one player through task reports and claims, gift purchases, trail wins and boss kills,
// and checks the stored records beside the values read back. Task progress is kept by system and
// then by task type, so one report can move several systems while a claim moves only its own.
// Where a test checks that state lasts, it calls Tick to write the queued records and then Restart
// to load them, in that order.
class Tasks : public EventsFixture {
protected:
    // Sorted, so the tests compare which rows a system shows and not the order GetTaskList gives
    // them in.
    std::vector<int32_t> ListIds(int32_t sys) const {
        std::vector<int32_t> ids;
        for (const QuickType::Task* row : user->GetTaskList(sys)) ids.push_back(row->Id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(Tasks, ProgressCarriesOverEachClaimedStageUntilTheTypeIsDone) {
    EventCounter changed(bus->OnTaskDataChanged);
    user->DoneTaskType(TaskType::KillZombie, 3);
    // Stops the test here on null, since the next line dereferences the result.
    ASSERT_NE(user->GetTaskData(101), nullptr);
    EXPECT_EQ(user->GetTaskData(101)->Count, 3);
    // A later stage reads as null until the stage before it is claimed, although both share one
    // stored entry.
    EXPECT_EQ(user->GetTaskData(102), nullptr);
    EXPECT_EQ(user->TaskData().at(1).size(), 1u);
    EXPECT_EQ(ListIds(1), (std::vector<int32_t>{101, 111}));
    user->DoneTaskType(TaskType::KillZombie, 9);
    EXPECT_EQ(user->GetTaskData(101)->Count, 12);

    user->GetTaskReward(101);
    EXPECT_EQ(user->GetTaskData(101), nullptr);
    ASSERT_NE(user->GetTaskData(102), nullptr);
    // The count belongs to the type and not to the stage: the 3 + 9 = 12 gathered under row 101
    // moves to row 102 undiminished.
    EXPECT_EQ(user->GetTaskData(102)->Count, 12);
    EXPECT_EQ(user->GetTaskStage(101), 2);
    EXPECT_EQ(ListIds(1), (std::vector<int32_t>{102, 111}));
    user->GetTaskReward(101);  // a second claim of the same stage changes nothing
    EXPECT_EQ(user->GetTaskStage(101), 2);

    user->DoneTaskType(TaskType::KillZombie, 40);
    user->GetTaskReward(102);
    // Stage 3 is one past the last row, which is how a finished type is stored.
    EXPECT_EQ(user->GetTaskStage(102), 3);
    EXPECT_EQ(ListIds(1), (std::vector<int32_t>{102, 111}));  // the last stage shows, done
    user->DoneTaskType(TaskType::KillZombie, 5);                // a finished type takes no more
    // The keys are system 1, then type 5. The count is 3 + 9 + 40 = 52; the last report of 5 is
    // not added.
    EXPECT_EQ(user->TaskData().at(1).at(5).Count, 52);
    // Three reports that counted and two claims that advanced a stage make five. The repeated
    // claim and the report to the finished type raise nothing.
    EXPECT_EQ(changed.count, 5);

    Tick();
    Restart();
    user->live = true;
    EXPECT_EQ(user->GetTaskStage(102), 3);
    EXPECT_EQ(user->TaskData().at(1).at(5).Count, 52);
}

TEST_F(Tasks, ReportsReachEverySystemOnceAndOnlyTypesWithRows) {
    user->DoneTaskType(TaskType::Login, 1);
    EXPECT_EQ(user->GetTaskData(111)->Count, 1);
    EXPECT_EQ(user->GetTaskData(201)->Count, 1);
    // Stage 2 listed before stage 1 still counts the report once.
    user->DoneTaskType(TaskType::WatchAd, 1);
    EXPECT_EQ(user->GetTaskData(301)->Count, 1);
    // Empties the save queue, so the Queued check below can only see what the KillBoss report
    // adds.
    Tick();
    EventCounter changed(bus->OnTaskDataChanged);
    user->DoneTaskType(TaskType::KillBoss, 1);
    EXPECT_EQ(changed.count, 0);
    EXPECT_FALSE(Queued("ServerTaskData"));
}

TEST_F(Tasks, AFinishedTypeShowsItsOwnSystemsLastRow) {
    // Login has two stages in system 2 but one in system 1: claiming system 1's must not hide it.
    user->DoneTaskType(TaskType::Login, 1);
    user->GetTaskReward(111);
    // System 1 has a single Login row, so one claim already takes the type past its end, to stage
    // 2.
    EXPECT_EQ(user->GetTaskStage(111), 2);
    EXPECT_EQ(ListIds(1), (std::vector<int32_t>{101, 111}));
    EXPECT_EQ(ListIds(2), (std::vector<int32_t>{201}));
}

// An early claim creates the missing entry with its system filled in, but does not advance it:
// stage 1, count 0.
TEST_F(Tasks, ClaimWithoutProgressStartsTheTypeAtStageOne) {
    user->GetTaskReward(201);
    EXPECT_EQ(user->TaskData().at(2).at(1).Stage, 1);
    EXPECT_EQ(user->TaskData().at(2).at(1).Count, 0);
    EXPECT_EQ(user->TaskData().at(2).at(1).System, 2);
}

TEST_F(Tasks, ActivityGiftGrantsItsGoodsAndCountsUnderItsSystem) {
    EventCounter changed(bus->OnActivityGiftDataChanged);
    user->BuyActivityGift(4);
    user->BuyActivityGift(4);
    EXPECT_EQ(user->GetActivityGiftBuyCount(4), 2);
    // Purchases are stored by system and then by gift id, here system 2 and gift 4.
    EXPECT_EQ(user->ActivityGiftData().at(2).at(4), 2);
    EXPECT_EQ(user->GetActivityGiftBuyCount(1), 0);
    EXPECT_EQ(user->GetMoneyNum(2), 200);
    EXPECT_EQ(user->GetMoneyNum(6), 10);
    EXPECT_EQ(user->GetMoneyNum(13), 4);
    const auto reports = Transactions();
    // Two purchases of three goods each give six reports, one for each good, while each purchase
    // opens a single reward screen.
    ASSERT_EQ(reports.size(), 6u);
    for (const auto& r : reports) EXPECT_EQ(r["placement"], "activityGift");
    const std::vector<RewardData> goods{{2, 100}, {6, 5}, {13, 2}};
    EXPECT_EQ(RewardScreens(), (std::vector<std::vector<RewardData>>{goods, goods}));
    EXPECT_EQ(changed.count, 2);
    Tick();
    Restart();
    EXPECT_EQ(user->GetActivityGiftBuyCount(4), 2);
}

TEST_F(Tasks, TrailWinsUnlockTheNextDifficultyAndPayOncePerWin) {
    EXPECT_EQ(user->GetTrailDiff(), 1);
    user->TrailDiffWin(1);
    // State 1 means won and not yet claimed; a successful claim turns it into 2, and a further
    // claim then returns false.
    EXPECT_EQ(user->GetTrailDiffWinState(1), 1);
    EXPECT_EQ(user->GetTrailDiff(), 2);
    EXPECT_TRUE(user->TrailDiffWinReceive(1));
    EXPECT_FALSE(user->TrailDiffWinReceive(1));
    EXPECT_FALSE(user->TrailDiffWinReceive(2));  // never won
    EXPECT_EQ(user->GetTrailDiffWinState(1), 2);
    // The last difficulty replays, and each win of it can be claimed.
    user->TrailDiffWin(2);
    EXPECT_EQ(user->GetTrailDiff(), 3);
    user->TrailDiffWin(3);
    // There is no fourth difficulty to unlock, so the current one stays at 3.
    EXPECT_EQ(user->GetTrailDiff(), 3);
    EXPECT_TRUE(user->TrailDiffWinReceive(3));
    user->TrailDiffWin(3);
    EXPECT_EQ(user->GetTrailDiff(), 3);
    // The new win makes the claimed difficulty claimable again, so this second claim succeeds
    // where a repeat without a win would fail.
    EXPECT_TRUE(user->TrailDiffWinReceive(3));
    EXPECT_EQ(user->GetTrailDiffAllWinState().size(), 3u);
    Tick();
    Restart();
    EXPECT_EQ(user->GetTrailDiff(), 3);
    EXPECT_EQ(user->GetTrailDiffWinState(3), 2);
}

TEST_F(Tasks, TrailWaveRewardsAreTakenOnceEach) {
    EXPECT_TRUE(user->GetTrailDiffRewardState(5).empty());
    EXPECT_FALSE(user->GetTrailAllDiffRewardState().contains(5));  // reading stores nothing
    user->TrailDiffRewardArrive(1, 7);
    user->TrailDiffRewardArrive(1, 8);
    EXPECT_TRUE(user->TrailDiffRewardReceive(1, 7));
    user->TrailDiffRewardArrive(1, 7);  // reached again: stays taken
    // A list claim succeeds if at least one wave is still open: 7 is already taken, but 8 is not.
    // With both taken, the same call returns false.
    EXPECT_TRUE(user->TrailDiffRewardReceive(1, std::vector<int32_t>{7, 8}));
    EXPECT_FALSE(user->TrailDiffRewardReceive(1, std::vector<int32_t>{7, 8}));
    EXPECT_FALSE(user->TrailDiffRewardReceive(1, 9));  // never reached
    EXPECT_FALSE(user->TrailDiffRewardReceive(2, 7));
    const SaveMap<int32_t, bool> state = user->GetTrailDiffRewardState(1);
    // The refused claim of wave 9 leaves no entry behind, so only 7 and 8 are stored, and true
    // marks them as taken.
    EXPECT_EQ(state.size(), 2u);
    EXPECT_TRUE(state.at(7) && state.at(8));
    user->AddTrailChooseId(3);
    user->AddTrailChooseId(3);
    user->AddTrailChooseId(5);
    Tick();
    Restart();
    // Chosen ids form a list and not a set: the repeated 3 and the order both survive the restart.
    EXPECT_EQ(user->GetTrailChooseIds(), (IntList{3, 3, 5}));
    EXPECT_TRUE(user->GetTrailAllDiffRewardState().at(1).at(8));
}

TEST_F(Tasks, BossKillsCountPerBoss) {
    user->AddBossKillCount("boss_1");
    user->AddBossKillCount("boss_1");
    user->AddBossKillCount("boss_2");
    EXPECT_EQ(user->GetBossKillCount("boss_1"), 2);
    // A boss that was never killed reads as 0.
    EXPECT_EQ(user->GetBossKillCount("boss_3"), 0);
    Tick();
    Restart();
    EXPECT_EQ(user->GetBossKillCount("boss_2"), 1);
}

}  // namespace
}  // namespace playertest

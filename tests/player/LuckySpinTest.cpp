// The lucky track (credits, passed stages, the reward screen after the track's run), free
// spins, topics, and the lucky spin's own open and closed cycle.
#include <gtest/gtest.h>

#include "player/GameConfigState.h"
#include "tests/player/EventsFixture.h"

namespace playertest {
namespace {

class LuckySpin : public EventsFixture {};

TEST_F(LuckySpin, CreditsPassStagesAndShowTheirRewardsAfterTheRun) {
    EventCounter stageChanged(bus->LuckyStageChanged);
    user->luckyCredits(20);
    // 20 held + 165 fill stages 1 to 3 (50 + 60 + 70); 5 run into stage 4.
    const float duration = user->LuckyCreditsAdd(165);
    EXPECT_EQ(user->luckyStage(), 4);
    EXPECT_EQ(user->luckyCredits(), 5);
    EXPECT_EQ(stageChanged.count, 1);
    // The rest of stage 1 (30 of 50 of 60 px), stages 2 and 3 whole, 5/80 of stage 4, at 150 px/s.
    EXPECT_NEAR(duration, (0.6f * 60 + 120 + 90 + 5.0f / 80 * 150) / 150, 1e-5);
    EXPECT_TRUE(RewardScreens().empty());  // the screen waits for the track
    EXPECT_EQ(user->GetMoneyNum(13), 10);  // the pay does not
    // On real time: a stopped game clock does not hold the screen back.
    engine::Tweens::Update(0, duration * 0.5f);
    EXPECT_TRUE(RewardScreens().empty());
    engine::Tweens::Update(0, duration);
    // Gold: stage factor 1.5 x stage 5's 100 gold x 2.5; the two grade-stone stages merge.
    const std::vector<std::vector<RewardData>> expected{{{2, 375}, {13, 10}}};
    EXPECT_EQ(RewardScreens(), expected);
    // Paid when the credits arrived, once: showing them pays nothing more.
    EXPECT_EQ(user->GetMoneyNum(2), 375);
    EXPECT_EQ(user->GetMoneyNum(13), 10);

    Tick();
    Restart();
    EXPECT_EQ(user->luckyStage(), 4);
    EXPECT_EQ(user->luckyCredits(), 5);
}

// The stage gold goes through the battle's reward rules: with the lifetime card, 110 of 100.
TEST_F(LuckySpin, StageGoldCarriesThePlayersBattleBonuses) {
    GameLanuch::FetchItems(InitResult{});
    GameConfigState::Install();
    UserData::SetCurrent(user.get());
    user->cards()[PrivilegeCardType::LifeTime] = {};
    const float duration = user->LuckyCreditsAdd(50);
    engine::Tweens::Update(0, duration);
    GameConfigState::Uninstall();
    UserData::SetCurrent(nullptr);
    // 1.5 x 110 x 2.5 = 412.5, cut to 412.
    EXPECT_EQ(RewardScreens(), (std::vector<std::vector<RewardData>>{{{2, 412}}}));
}

TEST_F(LuckySpin, CreditsWithinAStageOrPastTheLastOnlyAccumulate) {
    EventCounter stageChanged(bus->LuckyStageChanged);
    EXPECT_EQ(user->LuckyCreditsAdd(49), 0);
    EXPECT_EQ(user->luckyStage(), 1);
    EXPECT_FALSE(user->CheckLuckyMax());
    user->LuckyCreditsAdd(1 + 60 + 70 + 80 + 7);
    EXPECT_EQ(user->luckyStage(), 5);
    EXPECT_TRUE(user->CheckLuckyMax());
    EXPECT_EQ(user->luckyCredits(), 7);
    EXPECT_EQ(user->LuckyCreditsAdd(30), 0);
    EXPECT_EQ(user->luckyCredits(), 37);
    EXPECT_EQ(stageChanged.count, 1);
    user.reset();  // the facade may go before the track's run ends
    engine::Tweens::Update(100, 100);
    EXPECT_EQ(RewardScreens().size(), 1u);
}

TEST_F(LuckySpin, FreeSpinsAreSetAndSpent) {
    EventCounter freeChanged(bus->LuckyFreeChange);
    user->SetLuckyFree(2, 3);
    user->CostLuckyFreeCount();
    EXPECT_EQ(user->luckyFreeCount(), 2);
    EXPECT_EQ(user->luckyFreeRatio(), 2);
    EXPECT_EQ(freeChanged.count, 2);
    Tick();
    Restart();
    EXPECT_EQ(user->luckyFreeCount(), 2);
    user->luckyFreeCount(0);
    user->CostLuckyFreeCount();
    EXPECT_EQ(user->luckyFreeCount(), 0);
}

TEST_F(LuckySpin, EachOpeningResetsTheTrackAndMovesToTheNextTopic) {
    user->luckyCredits(33);
    user->luckyStage(3);
    user->SetLuckyFree(1, 4);
    user->SetLuckySpin(0, 0);  // closing keeps everything
    EXPECT_EQ(user->luckyStage(), 3);
    EXPECT_EQ(user->luckyTopicIndex(), 0);
    const std::vector<std::string> topics{"bg2", "bg3", "bg1", "bg2"};
    for (const std::string& topic : topics) {
        user->SetLuckySpin(1, Now() + kDay);
        EXPECT_EQ(user->GetCurrentTopic(), topic);
    }
    EXPECT_EQ(user->luckyTopicIndex(), 4);
    EXPECT_EQ(user->luckyStatus(), 1);
    EXPECT_EQ(user->luckyNextUpdateTime(), Now() + kDay);
    EXPECT_EQ(user->luckyCredits(), 0);
    EXPECT_EQ(user->luckyStage(), 1);
    EXPECT_EQ(user->luckyFreeCount(), 0);
    EXPECT_EQ(user->luckyFreeRatio(), 0);
    const ConstantColor bg = user->GetCurrentTopicBgColor(), road = user->GetCurrentTopicRoadColor();
    EXPECT_EQ(bg.r, Constants::LuckyTopicBgColor[1].r);
    EXPECT_EQ(road.g, Constants::LuckyTopicRoadColor[1].g);
}

TEST_F(LuckySpin, LoneCycleFollowsTheDaysAway) {
    struct Case {
        int32_t status;
        int32_t endedAgo;  // seconds before now
        int32_t status2;
        int32_t endAfterMidnight;
        bool newPeriod;
    };
    const Case cases[] = {
        {1, kDay, 0, kDay, false},            // open ended a day ago: closed one more day
        {1, 2 * kDay, 0, 0, false},           // the closed days exactly used up (midnight today)
        {1, 4 * kDay, 1, kDay, true},         // closed two days, open again for the rest
        {1, 6 * kDay, 0, kDay, false},        // a whole cycle later: like a day ago
        {0, kDay, 1, 2 * kDay, true},         // closed ended a day ago: open two more days
        {0, 4 * kDay, 0, kDay, false},        // open three days, closed again for the rest
        {1, kDay / 2, 0, 2 * kDay, false},    // half a day: the whole closed time from today
        {-1, kDay, -1, -kDay, false},         // never opened: untouched
        {1, -60, 1, -60, false},              // not ended yet: untouched
    };
    for (const Case& c : cases) {
        user->luckyStatus(c.status);
        user->luckyNextUpdateTime(Now() - c.endedAgo);
        user->luckyTopicIndex(0);
        user->UpdateLuckySpin();
        EXPECT_EQ(user->luckyStatus(), c.status2) << c.status << " " << c.endedAgo;
        const int32_t expected = c.status == c.status2 && c.status2 != 0 && !c.newPeriod
                                     ? Now() - c.endedAgo
                                     : Midnight() + c.endAfterMidnight;
        EXPECT_EQ(user->luckyNextUpdateTime(), expected) << c.status << " " << c.endedAgo;
        EXPECT_EQ(user->luckyTopicIndex(), c.newPeriod ? 1 : 0) << c.status << " " << c.endedAgo;
    }
}

TEST_F(LuckySpin, LoneFirstOpeningNeedsTheUnlockLevel) {
    user->level(Constants::LuckySpinUnlockLevel);
    user->OpenLuckySpin();
    EXPECT_EQ(user->luckyStatus(), -1);
    user->level(Constants::LuckySpinUnlockLevel + 1);
    user->OpenLuckySpin();
    EXPECT_EQ(user->luckyStatus(), 1);
    EXPECT_EQ(user->luckyNextUpdateTime(), Midnight() + 3 * kDay);
    user->luckyCredits(9);
    user->OpenLuckySpin();  // only the first time
    EXPECT_EQ(user->luckyCredits(), 9);
}

}  // namespace
}  // namespace playertest

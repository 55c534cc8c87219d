// Talent tracks and stages, experience steps and their properties, manor clocks, relic
// talents and workers.
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

// Replaces the fixture's configuration with tables small enough to work out by hand, then gives
// the user coins and clears the write queue.
class Talents : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        config = std::make_unique<ConfigManager>();
        // Both talent stages have levels 0 and 1 and three tracks. A purchase costs 5 in stage 1
        // and 7 in stage 2. The reward steps cover the distinct cases: a rounded property, a manor
        // level, an unknown property name and a money payment.
        const char* doc = R"({"MoneyConfig":[{"id":2},{"id":6}],
            "TalentLevel":[{"stage":1,"level":0,"cost":5,"wallHp":1,"atk":0.5},{"stage":1,"level":1,"cost":5,"wallHp":3},
                           {"stage":2,"level":0,"cost":7,"wallHp":10},{"stage":2,"level":1,"wallHp":20}],
            "TalentReward":[{"expMax":1,"choose":"AddFreeReroll","value":1.5},{"expMax":2,"manorLevel":1},
                            {"expMax":3,"choose":"AddFreeReroll","value":1},{"expMax":4,"choose":"Nope","value":9},
                            {"expMax":5,"moneyId":6,"moneyNum":4}],
            "ManorLevel":[{"level":1,"coin":3,"gem":2},{"level":2,"coin":5,"gem":4}],
            "RelicsTalent":[{"id":1,"type":1,"col":2,"lv":3},{"id":2,"type":1,"col":2,"lv":1}],
            "RelicsTalentClass":[{"id":9,"type":1,"col":2}]})";
        ASSERT_TRUE(config->LoadConfigText(doc)) << (config->LastError() ? config->LastError()->ToString() : "");
        // Buying all six levels costs 3 * 5 + 3 * 7 = 36, so 100 coins never run out and refusals
        // in these tests come from the level limits.
        user->moneys()[2] = 100;
        Tick();
    }
};

TEST_F(Talents, BuyingLevelsAdvancesStagesUpToTheManorCap) {
    EXPECT_FLOAT_EQ(user->GetAllTalentLevelContent(TalentType::WallHp), 1);
    EXPECT_TRUE(user->AnyTalentCanUpgrade());
    int levelUps = 0;
    bus->TalentLevelUp += EventHandler<bool>::Lambda(this, "t", [&](bool) { ++levelUps; });
    user->AddTalentLevel(TalentType::WallHp);
    user->AddTalentLevel(TalentType::Atk);
    EXPECT_EQ(user->talentStage(), 1);
    EXPECT_EQ(user->GetMoneyNum(2), 90);
    // The stage advances when all three tracks are at the top. The levels then restart at 0, while
    // the finished stage's top values go on counting in the totals.
    user->AddTalentLevel(TalentType::Hp);  // the last top level of stage 1
    EXPECT_EQ(user->talentStage(), 2);
    EXPECT_EQ(user->GetTalentLv(TalentType::WallHp), 0);
    EXPECT_FLOAT_EQ(user->GetAllTalentLevelContent(TalentType::WallHp), 13);  // 10 + stage 1's top 3
    EXPECT_EQ(user->talentExp(), 3);
    EXPECT_EQ(levelUps, 3);
    // These three purchases complete stage 2, but no manor level 3 exists. The stage and its
    // levels therefore stay, instead of being reset to 0 for a stage that could never be reached.
    for (TalentType t : {TalentType::WallHp, TalentType::Atk, TalentType::Hp}) user->AddTalentLevel(t);
    EXPECT_EQ(user->talentStage(), 2);  // capped by the highest manor level
    EXPECT_EQ(user->GetTalentLv(TalentType::Hp), 1);
    EXPECT_FALSE(user->AnyTalentCanUpgrade());
    EXPECT_TRUE(user->CheckTalentMaxLevel(TalentType::Atk));
}

TEST_F(Talents, AMissingTrackReadsAsLevelZero) {
    // Removes the key itself, unlike a level of 0. Reads must still give 0, here with the stage 1
    // value of 0.5, and the track must count as unfinished.
    user->talentLv().erase(TalentType::Atk);
    EXPECT_EQ(user->GetTalentLv(TalentType::Atk), 0);
    EXPECT_FLOAT_EQ(user->GetTalentLevelContent(TalentType::Atk), 0.5f);
    EXPECT_TRUE(user->TalentCanUpgrade(TalentType::Atk));
    user->AddTalentLevel(TalentType::WallHp);
    user->AddTalentLevel(TalentType::Hp);
    EXPECT_EQ(user->talentStage(), 1);  // the missing track has not reached the top
}

TEST_F(Talents, PropertiesFollowTheExperienceAtOnce) {
    EXPECT_EQ(user->FreeReroll(), 0);
    // No refresh call is needed between setting the experience and reading the property. Steps up
    // to the current experience are added first and the sum is rounded half to even, so 1.5 + 1 =
    // 2.5 gives 2.
    user->talentExp(1);
    EXPECT_EQ(user->FreeReroll(), 2);  // 1.5 → 2
    user->talentExp(4);
    EXPECT_EQ(user->FreeReroll(), 2);  // 2.5 → 2
    // The unknown name "Nope" does not fail the load; its 9 is collected under None. Argument 0
    // covers the steps reached so far, while 1 gives just the 1.5 of the first step.
    EXPECT_FLOAT_EQ(user->GetTalentProperty(0)[TalentPropertyType::None], 9);
    EXPECT_FLOAT_EQ(user->GetTalentProperty(1)[TalentPropertyType::AddFreeReroll], 1.5f);
}

TEST_F(Talents, AMoneyStepIsPaidWithItsMarkAndOnlyShownByThePopup) {
    user->talentExp(4);
    user->CalcTalentExpReward();
    // Four steps are due at once, and each gets its own popup.
    EXPECT_EQ(screens, std::vector<std::string>(4, "UITalentRewardPop"));
    EXPECT_EQ(user->GetMoneyNum(6), 0);  // steps without money pay nothing
    screens.clear();
    user->talentExp(5);
    // The first four steps are already marked, so this call handles step 5 alone. The money is
    // added here, before the popup closes; paying on closing would lose it if the game ended
    // first.
    user->CalcTalentExpReward();
    EXPECT_EQ(user->GetMoneyNum(6), 4);
    EXPECT_EQ(Transactions().back()["placement"], "talent_reward");
    EXPECT_EQ(screens, std::vector<std::string>{"UITalentRewardPop"});
    // The popup never closed: after a restart the gems and the mark are both kept, once.
    Tick();
    Restart();
    screens.clear();
    EXPECT_EQ(user->GetMoneyNum(6), 4);
    user->CalcTalentExpReward();
    EXPECT_EQ(user->GetMoneyNum(6), 4);
    EXPECT_TRUE(screens.empty());
}

TEST_F(Talents, ManorClocksOpenAndMoveToMinuteAndHourStarts) {
    // Without a manor level the call leaves the clock closed at -1. Experience 2 reaches the step
    // that grants level 1, and the same call then starts both clocks.
    user->OpenManorReward();
    EXPECT_EQ(user->talentManorRewardTime(), -1);
    user->talentExp(2);
    nowMs = kNoon;
    user->OpenManorReward();
    const int32_t noon = static_cast<int32_t>(kNoon / 1000);
    EXPECT_EQ(user->talentManorRewardTime(), noon);
    EXPECT_EQ(user->talentManorRewardGemTime(), noon);
    nowMs = kNoon + (150 * 60 + 40) * 1000;  // 2 h 30 min 40 s later
    // Each clock moves to the last whole unit it has earned, keeping the rest: gold to 150
    // minutes, gems to 2 hours with 30 minutes and 40 seconds still running.
    user->ResetTalentManorRewardTime();
    EXPECT_EQ(user->talentManorRewardTime(), noon + 150 * 60);
    EXPECT_EQ(user->talentManorRewardGemTime(), noon + 2 * 3600);
    // More than the 480 minute cap has passed, so the remainder is dropped: the clock takes the
    // exact current time, including the 40 seconds.
    nowMs += int64_t{600} * 60 * 1000;  // beyond the cap: to the current time
    user->ResetTalentManorRewardTime();
    EXPECT_EQ(user->talentManorRewardTime(), static_cast<int32_t>(nowMs / 1000));
}

// The popup's numbers: whole minutes of gold and whole hours of gems, each span capped, and the
// claim pays both and restarts both clocks (the unpaid part of the running minute and hour kept).
TEST_F(Talents, ManorIncomeCountsWholeMinutesAndHoursUpToTheCapAndIsClaimedOnce) {
    EXPECT_EQ(user->GetManorIncome().gold, 0);  // locked
    EXPECT_TRUE(user->ClaimManorIncome().empty());
    user->talentExp(2);  // manor level 1: 3 gold a minute, 2 gems an hour
    const int32_t start = static_cast<int32_t>(kNoon / 1000);
    user->OpenManorReward();
    struct Case {
        int64_t after;
        int32_t gold, gems;
    };
    // At 90 minutes gold is 90 * 3 = 270, and gems count one whole hour, giving 2. Ten hours are
    // capped at 480 minutes and 8 hours, giving 1440 and 16. A clock set back by 600 seconds must
    // give 0, not a negative income.
    const Case cases[] = {{59, 0, 0}, {60, 3, 0}, {90 * 60, 270, 2}, {10 * 3600, 480 * 3, 8 * 2}, {-600, 0, 0}};
    for (const Case& c : cases) {
        // Times are counted from the same noon in all cases, because reading the income does not
        // move the clocks.
        nowMs = kNoon + c.after * 1000;
        const UserData::ManorIncome income = user->GetManorIncome();
        EXPECT_EQ(income.gold, c.gold) << c.after;
        EXPECT_EQ(income.gems, c.gems) << c.after;
        EXPECT_EQ(income.coin, 3);
    }
    EXPECT_EQ(user->ManorCapMinutes(), 480);

    nowMs = kNoon + 59 * 1000;
    EXPECT_TRUE(user->ClaimManorIncome().empty());
    EXPECT_EQ(user->talentManorRewardTime(), start) << "an empty claim restarts nothing";
    // 25 seconds past 90 minutes: the claim pays 270 and 2, then leaves the 25 seconds on the gold
    // clock and 30 minutes and 25 seconds on the gem clock. Neither is a whole unit, so the income
    // reads 0 straight afterwards.
    nowMs = kNoon + (90 * 60 + 25) * 1000;
    EXPECT_EQ(user->ClaimManorIncome(), (std::vector<RewardData>{{2, 270}, {6, 2}}));
    EXPECT_EQ(user->GetMoneyNum(2), 100 + 270);
    EXPECT_EQ(user->GetMoneyNum(6), 2);
    EXPECT_EQ(Transactions().back()["placement"], "manor_reward");
    EXPECT_EQ(user->talentManorRewardTime(), start + 90 * 60);
    EXPECT_EQ(user->talentManorRewardGemTime(), start + 3600);
    EXPECT_EQ(user->GetManorIncome().gold, 0);
    EXPECT_EQ(user->GetManorIncome().gems, 0);
}

TEST_F(Talents, TheManorCapAddsTheTalentBonusRoundedHalfToEven) {
    // 59.5 rounds to 60 and gives 540, while 58.5 rounds down to 58 and gives 538. Rounding halves
    // up would give 539 for the second, which is the case that tells the two rules apart.
    for (const auto& [bonus, cap] : {std::pair{"59.5", 540}, {"58.5", 538}, {"0", 480}}) {
        ASSERT_TRUE(config->LoadConfigText(
            std::string(R"({"TalentReward":[{"expMax":1,"choose":"OfflineRewardMaxTime","value":)") + bonus + "}]}"));
        user->talentExp(1);
        EXPECT_EQ(user->ManorCapMinutes(), cap) << bonus;
    }
}

TEST_F(Talents, RelicTalentsAndWorkers) {
    // A class starts at level 1 and gains one for each active talent of its type and column,
    // whatever their lv values. The repeated activation of 2 is ignored, so the level is 3 and the
    // event count 2.
    EXPECT_EQ(user->GetTalentRelicsClassLevel(9), 1);
    int active = 0;
    bus->OnRelicsTalentActive += EventHandler<int>::Lambda(this, "r", [&](int) { ++active; });
    user->ActiveRelicsTalent(1);
    user->ActiveRelicsTalent(2);
    user->ActiveRelicsTalent(2);
    EXPECT_EQ(user->GetTalentRelicsClassLevel(9), 3);
    EXPECT_EQ(active, 2);
    EXPECT_TRUE(user->CheckRelicsTalent(2));
    // The pairs sit on both sides of the thresholds: the second worker comes at 60 opened bags and
    // the third at 200.
    const std::pair<int32_t, int32_t> cases[] = {{59, 1}, {60, 2}, {199, 2}, {200, 3}};
    for (const auto& [bags, workers] : cases) {
        // AddOpenBagCardCount accumulates, so the count goes back to 0 to make bags the exact
        // total.
        user->openBagCardCount(0);
        user->AddOpenBagCardCount(bags);
        EXPECT_EQ(user->GetWorkerNum(), workers) << bags;
    }
}

}  // namespace
}  // namespace playertest

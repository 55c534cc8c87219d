// The battle's money rules: exchange currencies into the player's facility currencies (draws
// scripted), the player's bonuses on a reward map, and both reached through the configuration's
// stage rewards once the game's configuration state is installed.
#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "engine/Log.h"
#include "player/BattleRewards.h"
#include "player/GameConfigState.h"
#include "tests/core/ScriptedRandom.h"
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

// Kind 101 upgrades with 201 and 202 (exchange group 1001), kind 102 with 101 (group 1002).
// Every talent step at experience 1 raises gold by 0.5, power stones by 0.25, lucky grass by 1.
// Stage 1 pays 100 gold and 4 units of 1001 per clear.
const char* kSheets = R"(,
    "Prop": [{"id":101,"type":1,"weight":100},{"id":102,"type":1,"weight":100}],
    "PropLevel": [{"id":101,"level":1},{"id":102,"level":1}],
    "PropUpgrades": [{"id":101,"level":1,"money1":201,"money2":202},{"id":102,"level":1,"money1":101}],
    "TalentReward": [{"expMax":1,"choose":"AddBattleGoldDelta","value":0.5},
                     {"expMax":1,"choose":"AddBattleStoneDelta","value":0.25},
                     {"expMax":1,"choose":"AddBattleLuckyGrassDelta","value":1}],
    "Lm1": [{"wave":1,"count":1,"rewards":[2,1001],"rewardsNum":[100,4]}]
)";

class BattleRewardsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        stageRow = [](int i) { return "{\"id\":" + std::to_string(i) + ",\"template\":\"Lm1\",\"rewardsF\":1.0}"; };
        LoadConfig(1, kSheets);
    }
    void TearDown() override {
        GameConfigState::Uninstall();
        UserData::SetCurrent(nullptr);
        PlayerFixture::TearDown();
    }
    void Unlock(int32_t kind) {
        QuickType::PropLevel row;
        row.Id = kind;
        row.Level = 1;
        user->UnlockProp(row);
    }
    MoneyMap Exchange(MoneyMap exchanges, MoneyMap rewards = {}) {
        BattleRewards::ExchangeMoney(*user, exchanges, rewards);
        return rewards;
    }
    ScriptedRandom random;
};

// Candidates of 1001, by index: 0 → 201, 1 → 202, 2 → 203 (no player's currency).
TEST_F(BattleRewardsTest, ExchangeDrawsDistinctCurrenciesAndSpreadsTheAmountUnitByUnit) {
    Unlock(101);
    random.ints = {0, 0, 1, /* units */ 0, 1, 1};
    EXPECT_EQ(Exchange({{1001, 3}}, {{201, 5}, {2, 9}}), (MoneyMap{{201, 6}, {2, 9}, {202, 2}}));
}

TEST_F(BattleRewardsTest, ExchangeWithFewerEligibleCurrenciesPaysThemTheWholeAmount) {
    struct Case {
        const char* name;
        std::deque<int> draws;
        MoneyMap paid;
    };
    const std::vector<Case> cases{
        // Only 201 is ever drawn: the budget of 202 draws runs out with one of two found.
        {"one found", {}, {{201, 3}}},
        // 202 is found by the very last draw of the budget: the list is complete.
        {"completed by the last draw", [] {
             std::deque<int> d{0};
             d.insert(d.end(), 200, 2);
             d.insert(d.end(), {1, /* units */ 1, 1, 0});
             return d;
         }(), {{202, 2}, {201, 1}}},
    };
    Unlock(101);
    for (const Case& c : cases) {
        random.ints = c.draws;
        EXPECT_EQ(Exchange({{1001, 3}}), c.paid) << c.name;
        EXPECT_TRUE(random.ints.empty()) << c.name;
    }
}

TEST_F(BattleRewardsTest, ExchangeWithNoEligibleCurrencyAddsNothingAndSaysSo) {
    Unlock(101);  // group 1002 has none of the player's currencies
    engine::LogCapture capture;
    EXPECT_EQ(Exchange({{1002, 7}}, {{2, 1}}), (MoneyMap{{2, 1}}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "money 1002"), 1u);
}

TEST_F(BattleRewardsTest, BonusesRoundHalfToEvenAndLuckyGrassNeedsTheRunningEvent) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        MoneyMap in, out;
    };
    auto talents = [this] { user->talentExp(1); };
    auto luckyOn = [this] {
        user->level(6);
        user->luckyStatus(1);
    };
    const std::vector<Case> cases{
        {"no bonus", [] {}, {{2, 100}, {6, 3}}, {{2, 100}, {6, 3}}},
        {"lifetime card", [this] { user->cards()[PrivilegeCardType::LifeTime] = {}; }, {{2, 100}}, {{2, 110}}},
        {"3 x 1.5 = 4.5 → 4", talents, {{2, 3}}, {{2, 4}}},
        {"5 x 1.5 = 7.5 → 8", talents, {{2, 5}}, {{2, 8}}},
        {"stones 6 x 1.25 = 7.5 → 8", talents, {{12, 6}}, {{12, 8}}},
        // r = 0.6 + 0.4 x 0.5 = 0.8 of round(10 x 2) = 20.
        {"lucky grass while the event runs", [&] { talents(); luckyOn(); }, {{11, 10}, {2, 1}}, {{11, 16}, {2, 2}}},
        {"lucky grass at the unlock level", [this] { user->level(5); user->luckyStatus(1); }, {{11, 10}, {2, 1}}, {{2, 1}}},
        {"lucky grass with the event closed", [this] { user->level(6); }, {{11, 10}}, {}},
        {"lucky grass switched off", [&] { luckyOn(); GameLanuch::lssConfig.Open = false; }, {{11, 10}}, {}},
    };
    for (const Case& c : cases) {
        user->talentExp(0);
        user->cards().clear();
        user->level(1);
        user->luckyStatus(0);
        GameLanuch::lssConfig.Open = true;
        c.setUp();
        random.floats = {0.5f};
        EXPECT_EQ(BattleRewards::CalcRewards(*user, c.in), c.out) << c.name;
    }
}

// The configuration's stage rewards (the sweep and challenge screens, the lucky track's gold)
// go through the same two rules once the game's state is installed with a current player.
TEST_F(BattleRewardsTest, StageRewardsExchangeAndApplyTheCurrentPlayersBonuses) {
    Unlock(101);
    user->cards()[PrivilegeCardType::LifeTime] = {};
    EXPECT_EQ(config->GetStageRewardCoinNum(1, 2), 200);  // no game state: no bonus
    GameLanuch::FetchItems(InitResult{});  // the sheets in force under the items' defaults
    GameConfigState::Install();
    UserData::SetCurrent(user.get());
    random.ints = {0, 1, /* units */ 0, 0, 1, 0};
    const std::vector<RewardData> rewards = config->GetStageRewards(1, 2);
    EXPECT_EQ(rewards, (std::vector<RewardData>{{2, 220}, {201, 6}, {202, 2}}));
}

}  // namespace
}  // namespace playertest

// The stage sheet in force for each battle type and A/B combination, the gated lookups before
// loading, stage and challenge rewards and stage-pass rewards.
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/Log.h"
#include "tests/config/LookupFixture.h"

using namespace QuickType;

namespace {

// Each name starts with a capital because it serves twice: StageSheetsDoc lowers that letter to
// make the JSON key and writes the name unchanged as mapName. A row returned by a lookup therefore
// tells which sheet it came from. A sheet left out of this list gets no rows in the test document,
// so a case expecting it would fail.
const char* kStageSheets[] = {
    "StageProperty2", "StagePropertyTrail", "NewStageProperty", "NewDifficultyStageProperty",
    "NewDifficultyStageProperty3", "NewDifficultyStageProperty4", "NewDifficultyStageProperty5",
    "NewDifficultyStageProperty6", "NewDifficultyStageProperty7", "NewDifficultyStageProperty8",
    "NewDifficultyStageProperty9", "NewDifficultyStageProperty10", "NewDifficultyStageProperty11",
    "New2DiffStageP4", "New2DiffStageP5", "New2DiffStageP6",
};

// Every stage sheet with two rows whose map name is the sheet's own name.
std::string StageSheetsDoc() {
    std::string doc = "{";
    for (const char* name : kStageSheets) {
        std::string key = name;
        // Shifts one ASCII capital to lower case, so "StageProperty2" gives the key
        // "stageProperty2". This holds only for names that begin with A to Z.
        key[0] = static_cast<char>(key[0] - 'A' + 'a');
        // The comma after each sheet is valid JSON only because the Lm1 sheet is appended after
        // the loop.
        doc += "\"" + key + "\": [{\"stage\": 1, \"mapName\": \"" + name + "\", \"template\": \"Lm1\"}, {\"stage\": 2, \"mapName\": \"" + name + "\", \"template\": \"Lm1\"}],";
    }
    // The largest wave stands in the middle, so an answer taken from the first or last row would
    // be 3 or 5 instead of 7.
    doc += "\"Lm1\": [{\"wave\": 3}, {\"wave\": 7}, {\"wave\": 5}]}";
    return doc;
}

// One combination of item settings with the sheets expected for it. The fields from module to v5
// are copied into game->items, while type is passed to the lookup itself. A null wholeSheet skips
// the GetStagePropertys check, because that call takes no battle type.
struct SheetCase {
    EBattleType type;
    bool module;
    int nd;
    bool open;
    int v3, v4, v5;
    const char* stageSheet;   // GetStageProperty
    const char* wholeSheet;   // GetStagePropertys (normal mode only)
};

}  // namespace

TEST_F(LookupTest, SheetInForceFollowsBattleTypeAndItems) {
    Load(StageSheetsDoc());
    // Trail and Challenge use their own sheets, and the cast value 7 gets the same sheet as
    // Normal. For Normal with module on and nd 4, an open map makes v3 decide first, v4 only when
    // v3 is 5, and v5 only when v4 is 9: 5, 9, 11 ends at sheet 11, while 6, 9, 11 stops at sheet
    // 6. With the map closed only v3 matters. When v3 is 3 the two lookups differ: the single row
    // comes from sheet 4 or P4, the whole sheet is NewDifficultyStageProperty.
    const SheetCase cases[] = {
        {EBattleType::Trail, false, 2, false, 1, 1, 1, "StagePropertyTrail", nullptr},
        {EBattleType::Challenge, true, 4, true, 5, 9, 11, "StageProperty2", nullptr},
        {EBattleType::Normal, false, 4, true, 5, 9, 11, "NewStageProperty", "NewStageProperty"},
        {EBattleType::Normal, true, 3, true, 5, 9, 11, "NewDifficultyStageProperty3", "NewDifficultyStageProperty3"},
        {EBattleType::Normal, true, 4, true, 6, 9, 11, "NewDifficultyStageProperty6", "NewDifficultyStageProperty6"},
        {EBattleType::Normal, true, 4, true, 5, 7, 11, "NewDifficultyStageProperty7", "NewDifficultyStageProperty7"},
        {EBattleType::Normal, true, 4, true, 5, 8, 11, "NewDifficultyStageProperty8", "NewDifficultyStageProperty8"},
        {EBattleType::Normal, true, 4, true, 5, 9, 11, "NewDifficultyStageProperty11", "NewDifficultyStageProperty11"},
        {EBattleType::Normal, true, 4, true, 5, 9, 9, "NewDifficultyStageProperty9", "NewDifficultyStageProperty9"},
        {EBattleType::Normal, true, 4, true, 5, 10, 11, "NewDifficultyStageProperty10", "NewDifficultyStageProperty10"},
        {EBattleType::Normal, true, 4, true, 5, 6, 11, "NewDifficultyStageProperty5", "NewDifficultyStageProperty5"},
        {EBattleType::Normal, true, 4, true, 3, 9, 11, "NewDifficultyStageProperty4", "NewDifficultyStageProperty"},
        {EBattleType::Normal, true, 4, true, 4, 9, 11, "NewDifficultyStageProperty4", "NewDifficultyStageProperty4"},
        {EBattleType::Normal, true, 4, false, 6, 9, 11, "New2DiffStageP6", "New2DiffStageP6"},
        {EBattleType::Normal, true, 4, false, 5, 9, 11, "New2DiffStageP5", "New2DiffStageP5"},
        {EBattleType::Normal, true, 4, false, 3, 9, 11, "New2DiffStageP4", "NewDifficultyStageProperty"},
        {EBattleType::Normal, true, 4, false, 4, 9, 11, "New2DiffStageP4", "New2DiffStageP4"},
        {EBattleType::Normal, true, 2, true, 5, 9, 11, "NewDifficultyStageProperty", "NewDifficultyStageProperty"},
        {EBattleType::Normal, true, 5, false, 5, 9, 11, "NewDifficultyStageProperty", "NewDifficultyStageProperty"},
        {static_cast<EBattleType>(7), false, 4, true, 5, 9, 11, "NewStageProperty", "NewStageProperty"},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.stageSheet);
        // The document is loaded once while the items change on every pass, so the sheet has to be
        // picked at lookup time rather than fixed by loading.
        game->items.moduleDifficulty = c.module;
        game->items.newDifficulty = c.nd;
        game->items.desertMapOpen = c.open;
        game->items.difficultyV3 = c.v3;
        game->items.difficultyV4 = c.v4;
        game->items.difficultyV5 = c.v5;
        // Levels count from 1, so level 2 is the second and last row of every sheet.
        const StageProperty* row = config->GetStageProperty(2, c.type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->MapName.str(), c.stageSheet);
        EXPECT_EQ(row->Stage, 2);
        if (c.wholeSheet) {
            ASSERT_NE(config->GetStagePropertys(), nullptr);
            // Both rows of a sheet carry the same mapName, so the front row is enough to identify
            // it.
            EXPECT_EQ(config->GetStagePropertys()->front().MapName.str(), c.wholeSheet);
        }
    }
}

TEST_F(LookupTest, StageLevelOutsideTheSheetIsNoneWithOneErrorLine) {
    Load(StageSheetsDoc());
    // Created after Load, so that anything logged while loading stays out of the count.
    engine::LogCapture log;
    EXPECT_EQ(config->GetStageProperty(0, EBattleType::Challenge), nullptr);
    EXPECT_EQ(config->GetStageProperty(3, EBattleType::Challenge), nullptr);
    // Counted before the max-wave and reward calls, so the figure covers just levels 0 and 3, with
    // one line each.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(config->GetStageMaxWave(3, EBattleType::Challenge), 0);
    EXPECT_EQ(config->GetStageMaxWave(1, EBattleType::Challenge), 7);
    EXPECT_TRUE(config->GetStageRewards(9, 1).empty());
}

// Builds a bare ConfigManager instead of using the fixture, so no document has been loaded. What
// "none" means depends on the return type: a null pointer for rows and sheets, 0 for the highest
// fight level.
TEST(ConfigLookupGate, GatedLookupsAnswerNoneBeforeLoading) {
    ConfigManager config;
    EXPECT_EQ(config.GetStageProperty(1, EBattleType::Normal), nullptr);
    EXPECT_EQ(config.GetStagePropertys(), nullptr);
    EXPECT_EQ(config.GetZombiesTemplate("Lm1"), nullptr);
    EXPECT_EQ(config.GetRefreshRewardTemplate("WaveReward"), nullptr);
    EXPECT_EQ(config.GetFoods(), nullptr);
    EXPECT_EQ(config.GetFood(1), nullptr);
    EXPECT_EQ(config.GetMonsters(), nullptr);
    EXPECT_EQ(config.GetZombie("a"), nullptr);
    EXPECT_EQ(config.GetChooses(), nullptr);
    EXPECT_EQ(config.GetChoose(1), nullptr);
    EXPECT_EQ(config.GetFightLevel(1), nullptr);
    EXPECT_EQ(config.GetMaxFightLevel(), 0);
    EXPECT_EQ(config.GetWaveReward(0), nullptr);
    EXPECT_EQ(config.GetRefreshReward(0), nullptr);
    EXPECT_EQ(config.GetTrailLevelReward(1), nullptr);
    // The ungated ones do not fault either.
    EXPECT_EQ(config.GetAvatarHeadById(1), nullptr);
    EXPECT_TRUE(config.GetPropLevels().empty());
    // This lookup answers with a row whose Id is 0 rather than null, which is why the result can
    // be dereferenced here without a check.
    EXPECT_EQ(config.GetExchangeStore(1)->Id, 0);
}

// Wave sheets and refresh-reward sheets are separate families: each lookup answers null for a name
// that belongs to the other. Matching is case-sensitive, so "lm1" does not find "Lm1".
TEST_F(LookupTest, WaveSheetsByExactName) {
    Load(R"({"Lm1": [{"wave": 1}], "Sheet1": [{"wave": 2}], "WaveReward": [{"id": 4}]})");
    ASSERT_NE(config->GetZombiesTemplate("Sheet1"), nullptr);
    EXPECT_EQ(config->GetZombiesTemplate("Sheet1")->front().Wave, 2);
    EXPECT_EQ(config->GetZombiesTemplate("lm1"), nullptr);
    EXPECT_EQ(config->GetZombiesTemplate("WaveReward"), nullptr);
    ASSERT_NE(config->GetRefreshRewardTemplate("WaveReward"), nullptr);
    EXPECT_EQ(config->GetRefreshRewardTemplate("WaveReward")->front().Id, 4);
    EXPECT_EQ(config->GetRefreshRewardTemplate("Lm1"), nullptr);
}

namespace {

// Stage 1 pays 0.5 of the first reward lists and all of the second; 1001 is an exchange money.
const char* kRewardDoc = R"({
    "newStageProperty": [{"stage": 1, "template": "Lm3", "rewardsF": 0.5, "rewardsF1": 1.0},
                         {"stage": 2, "template": "Lm4", "rewardsF": 1.0, "rewardsF1": 1.0}],
    "stageProperty2": [{"stage": 1, "template": "Lm3"}],
    "Lm3": [
        {"wave": 1, "count": 1, "rewards": [2, 1001], "rewardsNum": [5, 4], "rewards2": [6, 2], "rewardsNum2": [10, 20]},
        {"wave": 1, "count": 1, "rewards": [2], "rewardsNum": [5], "rewards2": []},
        {"wave": 2, "count": 7, "rewards1": [6], "rewardsNum1": [1], "rewards2": [6], "rewardsNum2": [30]},
        {"wave": 3, "count": 1, "rewardsF": 0, "rewards": [6], "rewardsNum": [7]}
    ],
    "Lm4": [{"wave": 1, "count": 3, "rewards": [6], "rewardsNum": [1]}]
})";

}  // namespace

TEST_F(LookupTest, StageRewardsRoundEachPositionThenExchangeAndBonus) {
    Load(kRewardDoc);
    // With the module off, the normal sheet is newStageProperty, the one this document fills.
    game->items.moduleDifficulty = false;
    game->exchangedInto = 40;
    // gold 2.5 → 2 twice (not 5 from the sum); gems 7 × 1 = 7, plus 3.5 → 4; 1001: 2 → money 40.
    const std::vector<RewardData> rewards = config->GetStageRewards(1, 3);
    // The second argument, 3, multiplies the totals after rounding: gold (2 + 2) × 3 = 12, gems (7
    // + 4) × 3 = 33, exchanged money 2 × 3 = 6. Halves go to the even neighbour, so 2.5 gives 2
    // and 3.5 gives 4. The rewardsF of 0 in the wave 3 row does not cancel its pay; the stage's
    // 0.5 still applies. The rewards2 lists add nothing here.
    const std::vector<RewardData> expected = {{2, 12}, {6, 33}, {40, 6}};
    EXPECT_EQ(rewards, expected);
    // Set only after the full list was compared, so the bonus shows in the coin number alone: (2 +
    // 2) × 1.5 = 6.
    game->goldBonus = 0.5;
    EXPECT_EQ(config->GetStageRewardCoinNum(1, 1), 6);
    EXPECT_EQ(config->GetStageRewardCoinNum(2, 1), 0);  // no gold among the rewards
    // The stage row of the normal sheet, whatever the battle type played.
    EXPECT_EQ(config->GetStageRewards(2, 1), (std::vector<RewardData>{{6, 3}}));
}

// Stage 1 of stageProperty2 also points to Lm3, but the challenge reads the rewards2 lists, which
// the stage rewards above leave out.
TEST_F(LookupTest, ChallengeRewardsAreOneEntryPerPositionUnmerged) {
    Load(kRewardDoc);
    const auto list = config->GetChallengeLevelRewards(1);
    ASSERT_EQ(list.size(), 3u);
    // Each line is wave, money id, amount. Money 6 appears twice and stays in two entries, the row
    // with an empty rewards2 adds none, and the count of 7 in wave 2 does not multiply its 30.
    const int expected[3][3] = {{1, 6, 10}, {1, 2, 20}, {2, 6, 30}};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(list[i].size(), 1u);
        const auto& [wave, money] = *list[i].begin();
        EXPECT_EQ(wave, expected[i][0]);
        ASSERT_EQ(money.size(), 1u);
        EXPECT_EQ(money.begin()->first, expected[i][1]);
        EXPECT_EQ(money.begin()->second, expected[i][2]);
    }
}

TEST_F(LookupTest, StagePassRewardsComeFromTheSheetChosenAtLoad) {
    Load(R"({"newStagePassReward": [{"id": 5, "stage": 2, "wave": 3, "ids": [2, 6], "nums": [100, 5]}],
             "newSweepStagePassReward": [{"id": 6}]})");
    ASSERT_TRUE(config->CheckPassReward(5));
    // Id 6 exists only in the sweep sheet, so finding it would mean the two sheets had been merged
    // or the wrong one chosen.
    EXPECT_FALSE(config->CheckPassReward(6));
    EXPECT_EQ(config->GetPassRewardData(6), nullptr);
    const PassRewardData* entry = config->GetPassRewardData(5);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->stage, 2);
    // The ids and nums lists are paired by position: 2 with 100, 6 with 5.
    EXPECT_EQ(entry->rewards, (std::vector<RewardData>{{2, 100}, {6, 5}}));
}

// Battle tables: clamped and positional rows, card-slot weights, sums over chosen cards, the
// cell-purchase sheet, first-match searches served by index and by scan, and level lists.
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/Log.h"
#include "tests/config/LookupFixture.h"

using namespace QuickType;

namespace {

// Several sheets repeat an id, list levels out of order or leave keys out, so lookups by position,
// by id and by level column give different rows. FoodLevel puts level 2 ahead of level 1, "m1" and
// "M1" differ only in case, and one monster has no id at all. The tests below rely on the order of
// these rows as well as on their values.
const char* kBattleDoc = R"({
    "monster": [{"id": "m1", "hp": 10}, {"id": "M1", "hp": 20}, {"id": "m1", "hp": 30}, {"hp": 40}, {"id": "", "hp": 50}],
    "Choose": [
        {"id": 1, "func": "AddAtk,AddHp", "funcValue": "0.5,2.25", "skillId": [10, 11], "skillLevel": [2, 1]},
        {"id": 2, "func": "AddHp", "funcValue": "abc"},
        {"id": 1, "func": "AddAtk", "funcValue": "9"},
        {"id": 3, "func": "AddAtk,AddHp", "funcValue": "1", "skillId": [10], "skillLevel": [1]}
    ],
    "Skill": [{"id": 10, "level": 1, "atk3": 1.5}, {"id": 11, "atk3": 100}, {"id": 10, "level": 2, "atk3": 4}],
    "FightLevelup": [{"level": 1, "exp": 10}, {"level": 2, "exp": 20}],
    "WaveReward": [{"id": 1}, {"id": 2}, {"id": 3}],
    "RefreshReward": [{"id": 11}, {"id": 12}],
    "TrailRefreshReward": [{"id": 21}, {"id": 22}, {"id": 23}],
    "ChooseWeight": [
        {"level": 1, "placed1": 11, "unputBarracks": 1},
        {"level": 5, "placed1": 51, "unput6": 56, "other6": 57, "unputOther": 5},
        {"level": 10, "placed1": 101}
    ],
    "BuyCell": [{"id": 1}], "BuyVideoCell": [{"id": 2}],
    "CellUnlock": [{"id": 4, "count": 1}, {"id": 4, "count": 2}],
    "Buff": [{"id": 3, "pos": 1}], "BuffTemplate": [{"id": 7, "buffId": 3}],
    "CellTemplate": [{"id": 9, "cellCounts": [1, 2]}],
    "Food": [{"id": 1}],
    "FoodLevel": [{"id": 1, "level": 2, "cookNum": 20}, {"id": 1, "level": 1, "cookNum": 10}],
    "Prop": [{"id": 100, "level": 1}, {"id": 200, "level": 5}],
    "PropLevel": [{"id": 200, "sort": 1}, {"id": 100, "sort": 0}, {"id": 200, "sort": 2}, {"id": 100, "sort": 3}],
    "Trap": [{"id": 5, "atk": 1}],
    "PropUpgrades": [{"id": 100, "desc": "a"}, {"id": 100}, {"id": 100, "desc": ""}, {"id": 100, "desc": "d"}]
})";

}  // namespace

// The wave and refresh rewards count from 0 and the trail rewards from 1, and all three fall back
// to the last row past the end: wave 3 gives id 3, refresh 5 gives id 12, trail 4 gives id 23.
// Battle levels count from 1 but do not clamp, so level 3 of two rows is none.
TEST_F(LookupTest, PositionalRowsClampOrAnswerNone) {
    Load(kBattleDoc);
    struct Case {
        const char* what;
        int argument;
        // For the "fight" cases this holds the row's Exp instead of an id.
        int expectedId;  // 0 = none
    };
    const Case cases[] = {
        {"wave", 0, 1}, {"wave", 2, 3}, {"wave", 3, 3}, {"wave", 99, 3},
        {"refresh", 0, 11}, {"refresh", 5, 12},
        {"trail", 1, 21}, {"trail", 3, 23}, {"trail", 4, 23},
        {"fight", 1, 10}, {"fight", 2, 20}, {"fight", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.argument));
        const std::string what = c.what;
        int id = 0;
        if (what == "wave") id = config->GetWaveReward(c.argument)->Id;
        if (what == "refresh") id = config->GetRefreshReward(c.argument)->Id;
        if (what == "trail") id = config->GetTrailLevelReward(c.argument)->Id;
        if (what == "fight") {
            const FightLevelup* row = config->GetFightLevel(c.argument);
            // Zero can stand for a null row because no FightLevelup row in the document has an exp
            // of 0.
            id = row ? row->Exp : 0;
        }
        EXPECT_EQ(id, c.expectedId);
    }
    EXPECT_EQ(config->GetMaxFightLevel(), 2);
    // Below the first position: the first row (or none for battle levels), with one line each.
    engine::LogCapture log;
    EXPECT_EQ(config->GetWaveReward(-1)->Id, 1);
    EXPECT_EQ(config->GetTrailLevelReward(0)->Id, 21);
    EXPECT_EQ(config->GetFightLevel(0), nullptr);
    EXPECT_EQ(config->GetFightLevel(3), nullptr);
    // Four calls but three lines: the arguments below the first position log one each, while
    // battle level 3, past the end, is a silent none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

// An empty sheet and a sheet missing from the document behave alike: a null row and one error line
// per call, instead of a clamp to a row that does not exist.
TEST_F(LookupTest, EmptyClampedSheetsAnswerNoneWithOneErrorLine) {
    Load(R"({"WaveReward": [], "TrailBuyPlay": []})");
    engine::LogCapture log;
    EXPECT_EQ(config->GetWaveReward(0), nullptr);
    EXPECT_EQ(config->GetRefreshReward(3), nullptr);  // sheet absent
    EXPECT_EQ(config->GetTrailBuyPlay(0), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    // This result comes back by value, so a missing sheet shows as an empty weight list and not as
    // null. The count is cumulative over the capture, hence 4 after the earlier 3.
    EXPECT_EQ(config->GetChooseWeight(1).chooseWeights.size(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
}

TEST_F(LookupTest, ChooseWeightTakesExactThenLastAboveThenFirstRow) {
    Load(kBattleDoc);
    // Level 5 matches its own row. Level 7 has only row 10 above it, giving 101. Level 3 has rows
    // 5 and 10 above it and takes the last of them, again 101, not the nearest. Nothing lies above
    // level 12, so it falls back to the first row, 11.
    const std::pair<int, int> cases[] = {{5, 51}, {7, 101}, {3, 101}, {1, 11}, {12, 11}, {10, 101}};
    for (auto [level, placed1] : cases) {
        SCOPED_TRACE(level);
        const Structure::ChooseCardData data = config->GetChooseWeight(level);
        // Six entries come back even for rows that set placed1 alone. The check must stop the test
        // here, since the next line indexes the list.
        ASSERT_EQ(data.chooseWeights.size(), 6u);
        EXPECT_EQ(data.chooseWeights[0].Placed, placed1);
    }
    const Structure::ChooseCardData five = config->GetChooseWeight(5);
    // Entry 5 holds the columns with suffix 6: slots are numbered from 1 in the document and from
    // 0 in the list.
    EXPECT_EQ(five.chooseWeights[5].Unput, 56);
    EXPECT_EQ(five.chooseWeights[5].Other, 57);
    EXPECT_EQ(five.unputOther, 5);
    EXPECT_EQ(config->GetChooseWeight(1).unputBarracks, 1);
}

TEST_F(LookupTest, SumsOverChosenCards) {
    Load(kBattleDoc);
    std::vector<const Choose*> cards;
    // The loop variable has to be a reference: the pointers refer to rows inside the loaded sheet,
    // and the address of a copy would dangle after each pass. Both rows with id 1 go in, so the
    // sums see four cards.
    for (const Choose& c : *config->GetChooses()) cards.push_back(&c);
    // Card 1 gives AddAtk 0.5 and AddHp 2.25; card 2's value is no number; the second card 1
    // gives AddAtk 9; card 3 names AddHp without a value part.
    EXPECT_FLOAT_EQ(config->FilterAttributeByChooses(cards, "AddAtk"), 0.5f + 9.0f + 1.0f);
    EXPECT_FLOAT_EQ(config->FilterAttributeByChooses(cards, "AddHp"), 2.25f);
    // "Add" is a prefix of both attribute names yet sums to nothing, so names must match whole.
    EXPECT_FLOAT_EQ(config->FilterAttributeByChooses(cards, "Add"), 0.0f);
    // Skill 10 at level 2 (card 1) and level 1 (card 3); skill 11 is another id.
    EXPECT_FLOAT_EQ(config->FilterSkillAttributeByChooses(cards, 10), 4.0f + 1.5f);
    // Card 1 asks for skill 11 at level 1, while that row has no level key. It is found because
    // the level is a position among the rows of that id, and it is the first one.
    EXPECT_FLOAT_EQ(config->FilterSkillAttributeByChooses(cards, 11), 100.0f);
    EXPECT_FLOAT_EQ(config->FilterSkillAttributeByChooses({}, 10), 0.0f);
}

TEST_F(LookupTest, FirstMatchSearchesAgreeIndexedAndScanned) {
    Load(kBattleDoc);
    for (bool indexed : {true, false}) {
        SCOPED_TRACE(indexed);
        // Both search paths must give the same answers, above all for repeated ids, where the
        // first row in document order wins: "m1" gives hp 10, not 30.
        config->SetLookupIndexes(indexed);
        ASSERT_NE(config->GetZombie("m1"), nullptr);
        EXPECT_EQ(config->GetZombie("m1")->Hp, 10);
        EXPECT_EQ(config->GetZombie("M1")->Hp, 20);
        EXPECT_EQ(config->GetZombie("")->Hp, 50);  // a row without an id matches nothing
        EXPECT_EQ(config->GetZombie("m2"), nullptr);
        EXPECT_EQ(config->GetChoose(1)->FuncValue.str(), "0.5,2.25");
        EXPECT_EQ(config->GetChoose(3)->Id, 3);
        EXPECT_EQ(config->GetChoose(4), nullptr);
        EXPECT_EQ(config->GetCellUnlock(4)->Count, 1);
    }
    // A new document replaces the indexes, also when loads follow each other without lookups.
    config->SetLookupIndexes(true);
    // This lookup goes through the indexes of the old document before it is replaced, so a stale
    // index would show up in the checks after the loads.
    ASSERT_NE(config->GetZombie("m1"), nullptr);
    for (int hp : {97, 98, 99})
        ASSERT_TRUE(config->LoadConfigText(R"({"monster": [{"id": "m1", "hp": )" + std::to_string(hp) + "}]}"));
    EXPECT_EQ(config->GetZombie("m1")->Hp, 99);
    // The last document has no Choose sheet, so id 1 from the earlier document must no longer be
    // found.
    EXPECT_EQ(config->GetChoose(1), nullptr);
}

TEST_F(LookupTest, SmallTablesAndTheCellPurchaseSheet) {
    Load(kBattleDoc);
    EXPECT_EQ(config->GetBuyCells()->front().Id, 1);
    game->items.buyCellOpen = true;
    // The sheet is picked at each call from the item's present value: BuyCell with id 1 before the
    // switch, BuyVideoCell with id 2 after it, without a new load.
    EXPECT_EQ(config->GetBuyCells()->front().Id, 2);
    EXPECT_EQ(config->GetCellUnlocks().size(), 2u);
    EXPECT_EQ(config->GetBuff(3)->Pos, 1);
    EXPECT_EQ(config->GetBuffTemplate(7)->BuffId, 3);
    // Template 7 refers to buff 3, but the search goes by the template's own id, so 3 finds
    // nothing.
    EXPECT_EQ(config->GetBuffTemplate(3), nullptr);
    EXPECT_EQ(config->GetCellTemplate(9)->CellCounts.size(), 2u);
}

TEST_F(LookupTest, LevelListsCountPositionsAndGuardTheirEnds) {
    Load(kBattleDoc);
    engine::LogCapture log;
    // Position, not the level column, decides.
    EXPECT_EQ(config->GetFoodLevel(1, 1)->CookNum, 20);
    EXPECT_EQ(config->GetFoodLevel(1, 3), nullptr);
    // The highest level is the number of rows listed for the id, and 0 for an id with none.
    EXPECT_EQ(config->GetFoodMaxLevel(1), 2);
    EXPECT_EQ(config->GetFoodMaxLevel(8), 0);
    EXPECT_EQ(config->GetPropMaxLevel(200), 2);
    EXPECT_EQ(config->GetPropMaxLevel(300), 0);
    EXPECT_EQ(config->GetPropLevel(300, 1), nullptr);
    EXPECT_EQ(config->GetSkill(10, 2)->Atk3, 4.0f);
    EXPECT_EQ(config->GetSkill(99, 1), nullptr);
    EXPECT_EQ(config->GetSkillLevels(10)->size(), 2u);
    EXPECT_EQ(config->GetSkillLevels(99), nullptr);
    EXPECT_EQ(config->GetTrap(5, 1)->Atk, 1.0f);
    EXPECT_EQ(config->GetPropUpgrades(100, 5), nullptr);
    // This check has to precede the calls below, because the count covers the whole capture. Up to
    // here a miss is silent, including food level 3 and upgrade level 5 of listed ids.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Listed ids with a level outside the list, and an unlisted prop: none and one line each.
    EXPECT_EQ(config->GetPropLevel(200, 3), nullptr);
    EXPECT_EQ(config->GetSkill(10, 0), nullptr);
    EXPECT_EQ(config->GetTrap(5, 2), nullptr);
    EXPECT_EQ(config->GetProp(300), nullptr);
    EXPECT_EQ(config->GetMaxPropUpgradeLevel(300), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5u);
    EXPECT_EQ(config->GetProp(200)->Level, 5);
    // All four rows of prop 100 count as levels, also those without a description.
    EXPECT_EQ(config->GetMaxPropUpgradeLevel(100), 4);
}

TEST_F(LookupTest, LevelCollectionsKeepFirstAppearanceOrderAndAreNewPerCall) {
    Load(kBattleDoc);
    std::vector<int> sorts;
    for (const PropLevel* row : config->GetPropLevels()) sorts.push_back(row->Sort);
    // Rows are grouped by prop and the row with sort 0 is left out: prop 200 gives 1 and 2, then
    // prop 100 gives 3.
    EXPECT_EQ(sorts, (std::vector<int>{1, 2, 3}));  // prop 200 first: it appears first
    std::vector<std::string> descs;
    for (const PropUpgrades* row : config->GetPropUpgradesPropertyList(100)) descs.push_back(row->Desc.str());
    // Rows whose desc is absent or empty are skipped, so four rows yield two.
    EXPECT_EQ(descs, (std::vector<std::string>{"a", "d"}));
    EXPECT_TRUE(config->GetPropUpgradesList(300).empty());
    auto a = config->GetPropUpgradesList(100);
    auto b = config->GetPropUpgradesList(100);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a, b);
    // One entry per prop id, not one per row: the four rows all belong to prop 100.
    EXPECT_EQ(config->GetPropUpgrades().size(), 1u);
    EXPECT_EQ(config->GetFood(1)->Id, 1);
    EXPECT_EQ(config->GetFood(2), nullptr);
}

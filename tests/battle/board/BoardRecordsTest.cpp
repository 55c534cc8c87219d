// The board records: a prop's attack, cooldown with boosters, effect and sell price; relic
// clearing times; cell pieces; the placed props' totals; unlocking cells.
#include <gtest/gtest.h>

#include "battle/board/BaseObjectData.h"
#include "tests/battle/board/BoardDoc.h"

using namespace battletest;
using Structure::AttributeValue;
using Structure::OneFloatOverlay;

namespace {

// Checks the numbers that prop, relic and cell records work out from configuration rows and the
// skill store, without building scene objects. A record from AddProp starts on the shelf and
// counts as placed only after RecordBoard::Place, which matters because boosters and tower bonuses
// look at placed neighbours. Booster rolls come from a scripted random source, and the tests also
// check how many draws were used, so a change in the number or order of draws shows up here.
class BoardRecordsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The added table starts with a comma because BoardDoc ends straight after its last table.
        // Child type 2 decides which clearing-time attribute applies to this relic.
        Load(BoardDoc(R"(, "Relics": [{"id": 1, "childType": 2, "cleanTime": 100, "width": 2, "height": 1, "model": [1, 1]}])"));
        // The open area has to include x 7 and y 5, the farthest cells the tests place props on.
        OpenCells(0, 0, 7, 5);
    }
    std::shared_ptr<PropData> Placed(int32_t typeId, int32_t level, int32_t x, int32_t y) {
        auto prop = game->AddProp(typeId, level, false);
        RecordBoard::Place(*game, *prop, x, y);
        return prop;
    }
    // Adds to the store instead of overwriting it: two values under PropDestroyAddGold, for
    // example, sum up in the sell price. A test that needs different values for a name has to
    // start from a new controller.
    void Store(const char* name, float value) { skills->AddAttribute(name, AttributeValue{OneFloatOverlay(value)}); }
};

TEST_F(BoardRecordsTest, InitCopiesTheRowsAndGivesBarracksTheSkinMinion) {
    auto barracks = game->AddProp(101, 1, true);
    // The skin changes the minion name in the record's own copy of the level row, while its
    // monster stays m101. Writing through to the shared row would give the skin to every later
    // barracks.
    EXPECT_EQ(barracks->propLevel->Minion, "m101s");
    EXPECT_EQ(config->GetPropLevel(101, 1)->Minion, "m101");  // the shared row is untouched
    EXPECT_EQ(barracks->monster->Id, "m101");
    EXPECT_TRUE(barracks->ad && barracks->originAd);
    EXPECT_TRUE(barracks->IsFree());
    auto building = game->AddProp(201, 1, false);
    // A building has no skin minion to write, so it keeps pointing at the shared row; changing
    // that row changes the building.
    EXPECT_EQ(building->propLevel, config->GetPropLevel(201, 1));
    EXPECT_EQ(building->shapeData, (std::vector<int32_t>{1, 1}));
    EXPECT_TRUE(building->IsAtkProp());
    EXPECT_FALSE(game->AddProp(6, 1, false)->IsAtkProp());
}

// Attack is 7 × (1 + atkAddition), rounded. Both half cases are needed: 10.5 → 10 alone would also
// pass with truncation, and 17.5 → 18 alone with plain rounding up.
TEST_F(BoardRecordsTest, AtkRoundsHalfToEven) {
    auto prop = game->AddProp(101, 1, false);  // Atk 7
    struct Case {
        float addition, expected;
    };
    for (const Case& c : {Case{0.5f, 10}, Case{-1, 0}, Case{0, 7}, Case{1.5f, 18}}) {  // 10.5 → 10, 17.5 → 18
        prop->atkAddition = c.addition;
        EXPECT_EQ(prop->Atk(), c.expected) << c.addition;
    }
}

TEST_F(BoardRecordsTest, CooldownFactorsMultiplyAndNeverGoBelowAFifth) {
    auto barracks = game->AddProp(101, 1, false);  // free: no booster step, no draws
    EXPECT_FLOAT_EQ(barracks->CD(), 10);
    barracks->cdDelta = -0.5f;
    skills->AddAttribute(UnitType::Prop, MinionType::DunBing, AttributeType::SummonDelta, -0.2f);
    skills->AddAttribute(PropOtherType(101), AttributeType::CdDelta, AttributeValue{OneFloatOverlay(0.5f)});
    // The key is built from prop id and level. Its 0.3 is added to the summon term, 1 - 0.2 = 0.8,
    // and the sum of 1.1 then multiplies like the other factors.
    Store("101AddCd1", 0.3f);
    // 10 × 0.5 × 1.5 × (0.3 + 0.8)
    EXPECT_FLOAT_EQ(barracks->CD(), 8.25f);
    barracks->cdDelta = -5;
    // The lower bound is a fixed 0.2, not a fifth of the base: a fifth of 10 would be 2. The
    // factor 1 - 5 is negative and would otherwise give a negative cooldown.
    EXPECT_FLOAT_EQ(barracks->CD(), 0.2f);

    // A building's summon bonus is replaced by the per-tower bonus times the towers placed.
    auto tower = Placed(201, 1, 0, 5);
    Placed(201, 1, 3, 5);
    // This -0.9 must have no effect. With two towers placed the bonus is 2 × -0.1, so the factor
    // is 0.8; if the -0.9 counted, the result would be far lower.
    skills->AddAttribute(UnitType::Prop, MinionType::Ballista, AttributeType::SummonDelta, -0.9f);
    skills->AddAttribute(UnitType::Prop, MinionType::Ballista, AttributeType::AllCdDelta, -0.1f);
    engine::Random::Script({1, 1, 1});
    EXPECT_FLOAT_EQ(tower->CD(), 4 * 0.8f);
    EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);  // the three booster rolls
}

TEST_F(BoardRecordsTest, BoostersCountByClosenessAndOverlay) {
    auto prop = Placed(6, 1, 3, 2);  // base cooldown 2
    Placed(2, 1, 4, 2);              // beside: closeness 2
    Placed(2, 1, 2, 3);              // diagonal below: 1
    Placed(2, 1, 7, 0);              // apart: 0
    struct Case {
        float adjoin, all, overlay;
        std::vector<double> draws;  // r1, r2, r3
        float expected;
    };
    // Against draws of 0.5 a stored 1 succeeds and a 0 fails, so the three values work as
    // switches. Each booster that counts adds its effect of 0.1 to the factor.
    const Case cases[] = {
        {0, 0, 0, {0.5, 0.5, 0.5}, 2 * 1.1f},    // only side neighbours; one booster
        {1, 0, 0, {0.5, 0.5, 0.5}, 2 * 1.1f},    // rows count too, but only the first counts
        {1, 0, 1, {0.5, 0.5, 0.5}, 2 * 1.2f},    // overlay: both touching ones
        {0, 1, 1, {0.5, 0.5, 0.5}, 2 * 1.3f},    // everywhere, every booster
        {0, 1, 0, {0.5, 0.5, 0.5}, 2 * 1.1f},    // everywhere, the first in order
    };
    for (const Case& c : cases) {
        // Values add up in the store, so each case needs an empty controller. The root must be
        // pointed at it at once, because the assignment has just destroyed the old one.
        skills = std::make_unique<SkillController>();
        root.skillController = skills.get();
        Store("CdDeltaAdjoin", c.adjoin);
        Store("CdDeltaAll", c.all);
        Store("CdDeltaOverlay", c.overlay);
        engine::Random::Script(c.draws);
        EXPECT_FLOAT_EQ(prop->CD(), c.expected) << c.adjoin << " " << c.all << " " << c.overlay;
        EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
    }
    // A booster's own cooldown draws nothing.
    engine::Random::Script({0.5});
    // This is one of the boosters; its base cooldown of 0 is lifted to the lower bound of 0.2.
    EXPECT_FLOAT_EQ(game->mProps[1]->CD(), 0.2f);
    EXPECT_EQ(engine::Random::ScriptRemaining(), 1u);
}

// The cooldown keeps what it looks up by name between frames: every later change of the store
// (on the same controller), of the level and the store's clearing reaches the next reading.
TEST_F(BoardRecordsTest, CooldownFollowsChangesOfWhatItLooksUpByName) {
    auto prop = Placed(6, 1, 3, 2);  // base cooldown 2
    Placed(2, 1, 4, 2);              // beside
    Placed(2, 1, 2, 3);              // diagonal
    // Each reading uses up three draws, so the script is refilled every time. The first reading
    // matters as well: it makes the prop look its names up before anything changes.
    auto cd = [&] {
        engine::Random::Script({0.5, 0.5, 0.5});
        return prop->CD();
    };
    EXPECT_FLOAT_EQ(cd(), 2 * 1.1f);
    Store("CdDeltaAdjoin", 1);
    Store("CdDeltaOverlay", 1);
    EXPECT_FLOAT_EQ(cd(), 2 * 1.2f);
    // The key names level 2 while the prop is still level 1, so the cooldown stays put until the
    // level is raised below.
    Store("6AddCd2", 0.5f);
    EXPECT_FLOAT_EQ(cd(), 2 * 1.2f);
    prop->level = 2;
    EXPECT_FLOAT_EQ(cd(), 2 * (0.5f + 1.2f));
    skills->ExitGame();
    EXPECT_FLOAT_EQ(cd(), 2 * 1.1f);
}

TEST_F(BoardRecordsTest, EffectAndSellReadTheStore) {
    auto fountain = game->AddProp(6, 1, false);
    EXPECT_FLOAT_EQ(fountain->Effect(), 3);
    EXPECT_EQ(fountain->Sell(), 1);
    skills->AddAttribute(PropOtherType::Fountain, AttributeType::EffectDelta, AttributeValue{OneFloatOverlay(0.5f)});
    skills->AddAttribute(PropOtherType::Fountain, AttributeType::EffectDelta, AttributeValue{OneFloatOverlay(0.25f)});
    skills->AddAttribute("PropDestroyAddGold", AttributeValue{Structure::OneIntOverlay(3)});
    skills->AddAttribute("PropDestroyAddGold", AttributeValue{Structure::OneIntOverlay(2)});
    // The two deltas add before they multiply: 3 × (1 + 0.5 + 0.25). The sell price instead gains
    // flat gold, 1 + 3 + 2 = 6.
    EXPECT_FLOAT_EQ(fountain->Effect(), 3 * 1.75f);
    EXPECT_EQ(fountain->Sell(), 6);
    EXPECT_TRUE(game->AddProp(101, 2, false)->IsMaxLevel());
    EXPECT_FALSE(game->AddProp(101, 1, false)->IsMaxLevel());
    EXPECT_TRUE(game->AddProp(6, 7, false)->IsMaxLevel());  // with one level row every higher level is the last
}

TEST_F(BoardRecordsTest, RelicClearingTimeByWorkers) {
    auto relic = game->AddRelics(1, 0, false);
    EXPECT_FLOAT_EQ(relic->workTime, 100);
    EXPECT_EQ(relic->shapeData, (std::vector<int32_t>{1, 1}));
    struct Case {
        int workers;
        float speed, remain;
    };
    // Speed gains 0.2 for each worker past the first, while the time left loses 20 % of the full
    // time for each: three workers show 60 of 100, and six leave nothing, which counts as
    // finished.
    for (const Case& c : {Case{0, 1, 100}, Case{1, 1, 100}, Case{3, 1.4f, 60}, Case{6, 2, 0}}) {
        relic->workerNum = c.workers;
        EXPECT_FLOAT_EQ(relic->Speed(), c.speed) << c.workers;
        EXPECT_NEAR(relic->RemainTime(), c.remain, 1e-4) << c.workers;
        EXPECT_EQ(relic->IsFinish(), c.remain <= 0) << c.workers;
    }
    Store("RelicsCdDelta2", -0.25f);
    // Meant for child type 1 and so without effect here: only the -0.25 stored for type 2 applies,
    // 100 × 0.75 = 75.
    Store("RelicsCdDelta1", -0.5f);
    EXPECT_FLOAT_EQ(relic->CD(), 75);
}

TEST_F(BoardRecordsTest, AttributesAddByNameAndCellsUnlockOnce) {
    Attributes totals;
    totals.AddValue("Crit", 0.5f);
    totals.AddValue("Crit", 0.25f);
    // Names match by exact case, so neither this nor the unknown name may reach any total; the sum
    // over the other fields would reveal a stray 9.
    totals.AddValue("crit", 9);
    totals.AddValue("Unknown", 9);
    totals.AddValue("BossDamage", 1);
    EXPECT_FLOAT_EQ(totals.crit, 0.75f);
    EXPECT_FLOAT_EQ(totals.bossDamage, 1);
    EXPECT_FLOAT_EQ(totals.speed + totals.expExtra + totals.critRatio + totals.winExtra, 0);
    totals.Reset();
    EXPECT_FLOAT_EQ(totals.crit, 0);

    Counter unlocked;
    bus->CellUnlock += EventHandler<CellData*>::Lambda(&unlocked, "cell", [&](CellData*) { ++unlocked.n; });
    CellData& locked = game->mMap[0][10];
    locked.cellType = MapCellType::Lock;
    locked.unlockId = 3;
    locked.Unlock();
    EXPECT_EQ(locked.cellType, MapCellType::Facility);
    EXPECT_EQ(locked.unlockId, 0);
    locked.unlockId = 4;
    // By now the cell is a Facility and no longer locked, and id 4 has no CellUnlock row. The id
    // is still cleared, but no second event is sent.
    locked.Unlock();
    EXPECT_EQ(locked.unlockId, 0);
    EXPECT_EQ(unlocked.n, 1);
}

TEST_F(BoardRecordsTest, ClosenessOfTwoProps) {
    auto p = Placed(6, 1, 3, 2);
    struct Case {
        int x, y, expected;
    };
    // Only a neighbour in the same row scores 2. Diagonal cells and the cell straight above or
    // below score 1, and a gap of one cell scores 0.
    for (const Case& c : {Case{4, 2, 2}, Case{4, 3, 1}, Case{3, 1, 1}, Case{5, 2, 0}}) {
        auto other = Placed(6, 1, c.x, c.y);
        EXPECT_EQ(RecordBoard::CheckPropAdjoin(*game, *p, *other), c.expected) << c.x << "," << c.y;
        // Takes the neighbour off the map again so that each case measures against an otherwise
        // empty surrounding.
        game->RemoveMapProp(c.x, c.y, other->id);
    }
    EXPECT_EQ(RecordBoard::CheckPropAdjoin(*game, *p, *p), 0);
    EXPECT_EQ(RecordBoard::CheckPropAdjoin(*game, *p, *game->AddProp(6, 1, false)), 0);  // on the shelf
    Placed(101, 2, 0, 0);
    Placed(101, 1, 1, 0);
    game->AddProp(101, 2, false);
    // Counts by type alone: levels 2 and 1 on the board and the copy on the shelf make 3.
    EXPECT_EQ(board->GetPropNum(101), 3);
}

}  // namespace

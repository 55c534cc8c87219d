// The prop and relic objects: wave gold only from the board, the function step's way back to
// the placement size, the shield doubling rolls, a full wall that is not healed, the level card
// applied at every placement, the merge hint, buffs on props; relic work sped up by workers as its shown time
// promises, the clearing reward's odds, taps by player level, and a benefit relic whose
// outcomes have no weight.
#include <gtest/gtest.h>

#include "battle/BattleMath.h"
#include "battle/BusSubscriptions.h"
#include "battle/board/RelicWorkers.h"
#include "battle/board/RelicsObject.h"
#include "battle/rules/BuffData.h"
#include "battle/rules/BuffObject.h"
#include "battle/rules/ZombieController.h"
#include "battle/units/PropUnit.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "tests/battle/board/BoardScene.h"
#include "tests/core/ScriptedRandom.h"

namespace boardtest {
namespace {

// Drives live prop and relic objects on a built board and checks what they leave behind in the
// game state, the skill store, their records and the opened screens. Each fixture builds its own
// configuration first; a test then makes objects through Shelf, Place or Relic, sets them off by a
// bus event or a direct call, and steps Frames where a tween, a buff timer, a template load or a
// destruction needs time. Draws are scripted where the outcome depends on chance, so the expected
// amounts are exact.
class PropObjectTest : public BoardScene {
protected:
    // Buff 31 raises a prop's attack and 32 changes its cooldown. Id 99 must stay out of this
    // table, because the buff test uses it as an id without a row.
    void SetUp() override {
        BoardScene::SetUp();
        Build(R"("RelicsTemplate": [{"id": 1}],
                 "Buff": [{"id": 31, "prefab": "pb31", "effect": ["UpAtk"], "stackCount": 1},
                          {"id": 32, "prefab": "pb32", "effect": ["SlowAtk"], "stackCount": 1}])");
    }
};

TEST_F(PropObjectTest, WaveGoldIsPaidByPlacedFacilitiesOnly) {
    PropObject* shelf = Shelf(1);   // WaveGold, effect 2.9
    PropObject* placed = Place(1, 3, 13);
    // Both copies have to be active. Otherwise the shelf copy's silence could come from an
    // inactive object and would prove nothing about where it stands.
    ASSERT_TRUE(shelf->gameObject()->activeInHierarchy());
    bus->EmitWaveAddGold();
    EXPECT_EQ(game->Gold(), 2) << "2.9 pays 2, once: the shelf's copy pays nothing";
    (void)placed;
}

TEST_F(PropObjectTest, TheFunctionStepReturnsToThePlacementSize) {
    PropObject* well = Place(6, 3, 13);  // Shield, Prop.Scale 1.5
    // A scale unlike the expected one on every axis, so the final check fails if the step leaves
    // any axis alone; z, for instance, has to go from 1 to 0.01.
    well->transform()->SetLocalScale({2, 2, 1});
    ASSERT_TRUE(well->FunctionEffect());
    Frames(30);
    const engine::Vector3 s = well->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, Constants::SCALE * 1.5f);
    EXPECT_FLOAT_EQ(s.y, Constants::SCALE * 1.5f);
    EXPECT_NEAR(s.z, 0.01f, 1e-6);
    EXPECT_GT(game->shield, 0) << "the step itself ran";
}

TEST_F(PropObjectTest, ShieldDoublingRolls) {
    PropObject* well = Place(6, 3, 13);
    // Kept as a double so that the factor is applied before the conversion to int, and a fraction
    // in the base still counts when doubled or tripled.
    const double base = static_cast<double>(well->propData->Effect()) * game->mHpMax;
    struct Case {
        float first, second;  // the two chance draws
        int factor;
    };
    // Two separate chances of 0.5, one for prop type 6 and one for all shields. A draw of 0.1 hits
    // and 0.9 misses. Each hit adds one more base amount, so two hits give 3 times the base, not
    // 4.
    skills->AddAttribute(UnitType::Prop, static_cast<MinionType>(6), AttributeType::DoubleShield, 0.5f);
    skills->AddAttribute("AllDoubleShieldRatio", Structure::AttributeValue{Structure::OneFloatOverlay(0.5f)});
    for (const Case& c : {Case{0.9f, 0.9f, 1}, Case{0.1f, 0.9f, 2}, Case{0.1f, 0.1f, 3}}) {
        // A new script for each case, so no draw left from one case can feed the next; the shield
        // is cleared for the same reason, as the check reads the total.
        ScriptedRandom random;
        random.floats = {c.first, c.second};
        game->ClearShield();
        well->PlayFunctionStep();
        EXPECT_EQ(game->shield, battle::SaturatingInt(c.factor * base));
    }
}

TEST_F(PropObjectTest, ThePlacementCardIsAppliedEachTimeThePropComesOnTheBoard) {
    // Writes into the configuration's own row and must come before the prop is made. A building's
    // record points at that shared row instead of a copy, so the card id reaches the prop.
    const_cast<QuickType::PropLevel*>(config->GetPropLevel(201, 1))->ChooseId = 1046;
    PropObject* prop = Shelf(201);
    ASSERT_TRUE(board->PutProp(*prop->propData, CellPoint(3, 13), false));
    EXPECT_EQ(skills->chooses.at(1046).count, 1);
    ASSERT_TRUE(board->PutProp(*prop->propData, CellPoint(4, 13), false));
    EXPECT_EQ(skills->chooses.at(1046).count, 1) << "a move on the board applies nothing";
    // Leaving the board is what arms the card again: the count stays 1 through a move from cell to
    // cell and rises to 2 only after this return to the shelf.
    prop->PutBack();
    ASSERT_TRUE(board->PutProp(*prop->propData, CellPoint(3, 13), false));
    EXPECT_EQ(skills->chooses.at(1046).count, 2) << "back on the board from the shelf: applied again";
}

TEST_F(PropObjectTest, APropCarriesOneBuffOfEachIdUntilItsTimeIsUp) {
    ZombieController units;
    PropObject* tower = Place(201, 3, 13);
    PropData& data = *tower->propData;
    // The third argument is the duration in seconds and the fourth the strength: the attack buff
    // lasts 1 s, the cooldown buff 3 s.
    units.AddPropBuff(*tower, BuffData(31, 1, 1, 0.5f, 0));
    units.AddPropBuff(*tower, BuffData(32, 1, 3, 0.25f, 0));
    EXPECT_FLOAT_EQ(data.atkAddition, 0.5f);
    EXPECT_FLOAT_EQ(data.cdDelta, 0.25f) << "no Monster row: the effect as it is";
    // The same id again replaces the buff: its end runs before the new start, nothing stacks.
    units.AddPropBuff(*tower, BuffData(31, 1, 1, 0.5f, 0));
    // Stacking would give 1.0 here. The check on two buff objects further down shows that the
    // replaced one has also left the list.
    EXPECT_FLOAT_EQ(data.atkAddition, 0.5f);
    PropUnit* face = PropUnit::Of(*tower);
    ASSERT_EQ(face->buffObjects.size(), 2u);
    EXPECT_EQ(face->buffObjects[0]->transform()->parent(), tower->transform()->GetChild(0)) << "under the first child";
    // A buff of an id the configuration does not have is no buff.
    units.AddPropBuff(*tower, BuffData(99, 1, 1, 1, 0));
    EXPECT_EQ(face->buffObjects.size(), 2u);

    Frames(90);  // 1.5 s: the attack buff is over, the cooldown one is not
    EXPECT_FLOAT_EQ(data.atkAddition, 0);
    EXPECT_FALSE(face->ContainsBuff(31));
    EXPECT_TRUE(face->ContainsBuff(32));
    // Removing a buff early has to run its end as well, or the 0.25 would stay in cdDelta with no
    // buff left to take it back.
    face->RemoveAllBuff();
    EXPECT_FLOAT_EQ(data.cdDelta, 0);
    EXPECT_TRUE(face->buffObjects.empty());

    // A benefit relic's building buff lands on a placed building.
    Shelf(201);
    // With another 201 waiting on the shelf, the buff still has to reach the one placed at (3,
    // 13).
    units.FlyRelicBuff(17, BuffData(31, 1, 5, 0.2f, 0), {});
    EXPECT_TRUE(face->ContainsBuff(31));
    EXPECT_FLOAT_EQ(data.atkAddition, 0.2f);
}

TEST_F(PropObjectTest, TheRageCastBuffsThePlacedPropsItsCountsAllow) {
    ZombieController units;
    PropObject* barracks = Place(101, 1, 13);
    PropObject* first = Place(201, 3, 13);
    PropObject* second = Place(202, 4, 15);
    PropObject* shelved = Shelf(203);
    const std::vector<Structure::BuffSeed> atk{{31, 1, 5, 0.5f, 0}}, cd{{32, 1, 5, 0.25f, 0}};
    // The enemy's call runs first, while no prop carries buff 31. After the player's call this
    // check could not tell whose buff it found.
    units.BuffPlacedProps(CampType::Enemy, true, 9, atk);
    EXPECT_FALSE(PropUnit::Of(*first)->ContainsBuff(31)) << "an enemy's rage buffs no prop";

    // The flag marks attack buffs, which narrows the targets to buildings. The count of 9 exceeds
    // the two placed ones, so both must be buffed.
    units.BuffPlacedProps(CampType::Player, true, 9, atk);
    EXPECT_FALSE(PropUnit::Of(*barracks)->ContainsBuff(31)) << "attack buffs go to buildings only";
    EXPECT_FALSE(PropUnit::Of(*shelved)->ContainsBuff(31)) << "nor to a prop off the board";
    ASSERT_TRUE(PropUnit::Of(*first)->ContainsBuff(31));
    ASSERT_TRUE(PropUnit::Of(*second)->ContainsBuff(31));
    // Each prop runs its own record.
    EXPECT_NE(PropUnit::Of(*first)->buffObjects[0]->buffData, PropUnit::Of(*second)->buffObjects[0]->buffData);

    // Without the attack flag all three placed props qualify, but the count allows two. Which two
    // is left open, so the test adds up the hits instead of naming props.
    units.BuffPlacedProps(CampType::Player, false, 2, cd);
    int buffed = 0;
    for (PropObject* p : {barracks, first, second}) buffed += PropUnit::Of(*p)->ContainsBuff(32) ? 1 : 0;
    EXPECT_EQ(buffed, 2) << "cooldown buffs: any placed prop, as many as the count";
    EXPECT_FALSE(PropUnit::Of(*shelved)->ContainsBuff(32));
}

TEST_F(PropObjectTest, TheMergeHintShowsOnEqualPropsWhileOneIsDragged) {
    PropObject* dragged = Shelf(201);
    PropObject* equal = Place(201, 3, 13);
    // Same type but level 2, so it is not equal to the dragged level 1 prop and must show no hint.
    PropObject* other = Place(201, 4, 13, 2);
    Frames(2);  // the hint templates arrive
    ASSERT_TRUE(equal->upAni);
    bus->EmitPropSelect(dragged->propData.get(), true);
    EXPECT_TRUE(equal->upAni->activeSelf());
    EXPECT_FALSE(other->upAni->activeSelf());
    EXPECT_TRUE(dragged->upAni->activeSelf()) << "its own hint: another equal record exists";
    bus->EmitPropSelect(dragged->propData.get(), false);
    EXPECT_FALSE(equal->upAni->activeSelf());
}

// Builds three relic kinds: 1 covers one cell, 2 covers two, and 3 is a benefit relic. They share
// child type 1 and a clearing time of 5, which the work and tutorial tests count on.
class RelicsTest : public BoardScene {
protected:
    // Both money weights of talent 701 are 0 on purpose: the last test needs a benefit relic whose
    // outcomes are listed but cannot be drawn.
    void SetUp() override {
        BoardScene::SetUp();
        Build(R"("Relics": [{"id": 1, "type": 0, "childType": 1, "cleanTime": 5, "width": 1, "height": 1, "model": [1], "prefab": "Test/Relic", "scale": 1},
                             {"id": 2, "type": 0, "childType": 1, "cleanTime": 5, "width": 2, "height": 1, "model": [1, 1], "prefab": "Test/Relic", "scale": 1},
                             {"id": 3, "type": 2, "childType": 1, "cleanTime": 5, "width": 1, "height": 1, "model": [1], "prefab": "Test/Benefit", "scale": 1}],
                 "RelicsTemplate": [{"id": 1}],
                 "RelicsTalentClass": [{"id": 7, "type": 1, "col": 1}],
                 "RelicsTalent": [{"id": 701, "type": 1, "col": 1, "lv": 1, "moneyIds": [1, 2], "moneyWeights": [0, 0], "silverNum": 10}])");
        Template("Test/Relic", {{"kind", "relic"}, {"sprite", "Test/relic.png"}});
        Template("Test/Benefit", {{"kind", "relic"}, {"benefit", true}, {"sprite", "Test/relic.png"}});
    }
    // Goes from record to board object to cells, then switches the object on. The placement is
    // checked with EXPECT because gtest's ASSERT macros return without a value and cannot be used
    // in a function that returns a pointer.
    RelicsObject* Relic(int typeId, int x, int y) {
        auto data = game->AddRelics(typeId, 1, false);
        RelicsObject* r = board->AddRelics(data);
        EXPECT_TRUE(board->PutRelicsAt(*data, x, y));
        r->gameObject()->SetActive(true);
        return r;
    }
    // A screen counts from the moment it is requested, even while it is loading, so tests can read
    // the list right after a tap without stepping frames. Names pile up until isLoading is
    // cleared.
    std::vector<std::string> Opened() {
        std::vector<std::string> names;
        for (const auto& [name, loading] : ui->isLoading)
            if (loading || ui->GetUI(name)) names.push_back(name);
        return names;
    }
};

TEST_F(RelicsTest, WorkersSpeedTheWorkAsTheShownTimeSays) {
    EXPECT_FLOAT_EQ(RelicsObject::WorkTimeAfter(5, 1, 1), 4);
    // The arguments are work left, workers and elapsed time. Each worker past the first takes 0.2
    // off the factor, and the elapsed time is divided by it: two workers give 0.8, so 0.8 s
    // removes 1 from 5.
    EXPECT_FLOAT_EQ(RelicsObject::WorkTimeAfter(5, 2, 0.8f), 4) << "factor 0.8: 0.8 s of work a second";
    EXPECT_FLOAT_EQ(RelicsObject::WorkTimeAfter(5, 6, 0.1f), 0) << "factor 0 or less finishes at once";
    RelicsObject* relic = Relic(1, 3, 8);
    RelicsData& data = *relic->relicsData;
    data.status = RelicsStatus::Work;
    data.workerNum = 3;  // factor 0.6: the shown 3 s run at real time
    relic->isEdit = false;
    EXPECT_FLOAT_EQ(data.RemainTime(), 3);
    // Each step removes 0.1 / 0.6 of work. After 2 s about 1.67 of the 5 is left, which at factor
    // 0.6 shows as 1 s.
    for (int i = 0; i < 20; ++i) relic->Work(0.1f);
    EXPECT_NEAR(data.RemainTime(), 1, 1e-4);
    for (int i = 0; i < 9; ++i) relic->Work(0.1f);
    EXPECT_FALSE(data.IsFinish()) << "2.9 s";
    relic->Work(0.1f);
    // The step before this one reaches 3 s, where summed float steps may leave a sliver of work;
    // one more step makes the finish certain.
    relic->Work(0.1f);
    EXPECT_TRUE(data.IsFinish()) << "3 s of battle time";
    relic->isEdit = true;
    const float left = data.workTime;
    relic->Work(1);
    EXPECT_EQ(data.workTime, left) << "no work in the edit phase";
}

TEST_F(RelicsTest, TheClearingRewardsOdds) {
    RelicsObject* wide = Relic(2, 3, 8);
    // The stored ratio becomes a weight out of 100: 0.2 gives the larger base amount its 20 and
    // leaves 80 for the smaller.
    skills->AddAttribute("Clean1Coin4", Structure::AttributeValue{Structure::OneFloatOverlay(0.2f)});
    skills->AddAttribute("CleanCellsAdditionCoin1", Structure::AttributeValue{Structure::OneFloatOverlay(0.5f)});
    ScriptedRandom random;
    // Outcome draw (weights gold 100, shelf 0): r 0 is gold; base draw: 5 (weight 80) below 80,
    // 7 (weight 20) from 80; a relic of two cells pays ×1.5, rounded up.
    random.ints = {0, 0, 0, 85};
    // Two draws per gold reward. The first call takes 0 and 0: base 5 × 1.5 = 7.5, paid as 8. The
    // second takes 0 and 85: 7 × 1.5 = 10.5, paid as 11.
    wide->ShowReward();
    EXPECT_EQ(game->Gold(), 8);
    wide->ShowReward();
    EXPECT_EQ(game->Gold(), 8 + 11);
    // With "Clean1Prop" 0.3 a shelf item is paid (weights 70 / 30) until the count is reached.
    skills->AddAttribute("Clean1Prop", Structure::AttributeValue{Structure::OneFloatOverlay(0.3f)});
    skills->AddAttribute("Clean1PropCount", Structure::AttributeValue{Structure::OneFloatOverlay(1)});
    // 75 lies past the gold weight of 70, so it falls on the shelf item.
    random.ints = {75};
    wide->ShowReward();
    EXPECT_EQ(game->stageRewardPropCount.at(1), 1);
    // The same 75 would pick the shelf item again if its weight still counted. With the limit of 1
    // reached it lands on gold, and the 0 serves the base draw.
    random.ints = {75, 0};
    const int before = game->Gold();
    wide->ShowReward();
    EXPECT_GT(game->Gold(), before) << "count reached: only gold";
}

TEST_F(RelicsTest, TapsAsksForTheInfoUntilLevel9ThenTheWorkerScreen) {
    RelicsObject* relic = Relic(1, 3, 8);
    player.level_ = 8;
    relic->OnClick();
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIRelicsInfo"});
    ui->isLoading.clear();
    player.level_ = 9;
    // From level 9 a tap leads to the worker screen; this attribute unlocks child type 1, the one
    // this relic has.
    skills->AddAttribute("UnlockRelicsChildType1", Structure::AttributeValue{Structure::OneFloatOverlay(1)});
    relic->OnClick();
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIRelicsStatus"});
    // A finished relic falls on a tap in the edit phase; during a wave it only tells why not.
    ui->isLoading.clear();
    // Sets up a finished relic by hand: at work, one worker on it, no time left. That lone worker
    // is the one counted back at the end.
    relic->relicsData->status = RelicsStatus::Work;
    relic->relicsData->workerNum = 1;
    relic->relicsData->workTime = 0;
    relic->isEdit = false;
    relic->OnClick();
    EXPECT_EQ(Opened(), std::vector<std::string>{"UITip"});
    relic->isEdit = true;
    // Starts the free workers at zero, so the relic's worker shows up as exactly 1 once the fall
    // is over and not at the tap itself.
    game->workerNum = 0;
    relic->OnClick();
    EXPECT_EQ(relic->relicsData->status, RelicsStatus::Die);
    EXPECT_EQ(game->workerNum, 0) << "the workers come back when the fall has played";
    Frames(60);
    EXPECT_EQ(game->workerNum, 1);
    EXPECT_TRUE(board->relics.empty());
    EXPECT_EQ(game->mMap[3][8].cellType, MapCellType::Lock) << "its cells stay locked";
}

TEST_F(RelicsTest, WorkersAreSentWhileOneIsFreeAndTakenBackWhileOneIsOn) {
    RelicsObject* relic = Relic(1, 3, 8);
    const RelicWorkers::Relic held = RelicWorkers::Hold(relic);
    // The handler below is a plain function pointer made from a lambda without captures, so it can
    // reach only a static counter. A static outlives the test, hence the reset to 0 on each run.
    static int changed;
    changed = 0;
    BusSubscriptions events;
    events.AddFunction(
        &EventManager::OnWorkerChanged, +[] { ++changed; });
    // A single free worker makes the second Send fail for want of workers and not because of the
    // relic's state.
    game->workerNum = 1;
    EXPECT_FALSE(RelicWorkers::Withdraw(held)) << "no worker on it yet";
    ASSERT_TRUE(RelicWorkers::Send(held));
    EXPECT_EQ(relic->relicsData->status, RelicsStatus::Work);
    EXPECT_EQ(relic->relicsData->workerNum, 1);
    EXPECT_FALSE(RelicWorkers::AnyFree());
    EXPECT_FALSE(RelicWorkers::Send(held)) << "no worker is free";
    EXPECT_EQ(relic->relicsData->workerNum, 1);
    ASSERT_TRUE(RelicWorkers::Withdraw(held));
    EXPECT_EQ(relic->relicsData->status, RelicsStatus::Wait) << "the last worker gone, it waits";
    EXPECT_EQ(game->workerNum, 1);
    // One Send and one Withdraw succeeded. The two refused calls in between must not announce
    // anything, or screens listening to the event would refresh for nothing.
    EXPECT_EQ(changed, 2) << "only a change is heard";
    // The clearing tutorial's kind: to clear, of the first class, one cell.
    Relic(2, 5, 8);
    Relic(3, 4, 9);
    // Relic 2 is left out because it covers two cells, relic 3 because of its type. The first
    // relic qualifies again since it went back to waiting.
    const auto tutorial = RelicWorkers::TutorialRelics();
    ASSERT_EQ(tutorial.size(), 1u);
    EXPECT_EQ(RelicWorkers::Get(tutorial[0]), relic);
    engine::Object::Destroy(relic->gameObject());
    // Destruction takes effect with the frame, so one must pass before the handle reads as empty.
    // From here only `held` may be used, not the raw pointer.
    Frames(1);
    EXPECT_EQ(RelicWorkers::Data(held), nullptr);
    // The withdrawn worker is free again, so this refusal can only come from the relic being gone.
    EXPECT_FALSE(RelicWorkers::Send(held)) << "a relic gone takes no worker";
}

TEST_F(RelicsTest, ABenefitRelicWithoutWeightedOutcomesPaysNothingAndSaysSo) {
    auto* benefit = dynamic_cast<BenefitRelicsObject*>(Relic(3, 4, 8));
    ASSERT_TRUE(benefit);
    // Must exist before the event is triggered, as it counts only what is logged while it is
    // alive.
    engine::LogCapture log;
    benefit->TriggerEvent();
    EXPECT_EQ(game->Gold(), 0);
    EXPECT_EQ(game->GetRelicsCoinNum, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "benefit relic outcome"), 1u);
}

}  // namespace
}  // namespace boardtest

// Unit stats: starting hit points of enemies, minions and the King, attribute application,
// hit-point changes with the King's one-time heal, shields, concealment and speed.
#include <gtest/gtest.h>

#include "battle/units/ZombieData.h"
#include "tests/battle/BattleFixture.h"

using namespace battletest;
using Structure::AttributeValue;

namespace {

class ZombieDataTest : public BattleTest {
protected:
    // The stage's hpF of 0.5 halves enemy hit points, and the odd values 301 and 303 are chosen so
    // that halving them leaves a fraction to round.
    void SetUp() override {
        BattleTest::SetUp();
        Load("\"" + StageSheet() + R"(": [{"stage": 1, "hpF": 0.5}],
            "monster": [{"id": "k1", "name": "King", "camp": 1, "minionType": 10, "hp": 1000, "speed": 2, "hurtReduce": 0.1},
                        {"id": "e301", "name": "Grunt", "camp": 0, "minionType": -1, "hp": 301, "atk": 5, "speed": 1},
                        {"id": "e303", "camp": 0, "hp": 303},
                        {"id": "g", "name": "Archer", "camp": 1, "minionType": 2, "hp": 100, "speed": 1, "moveConcealed": 1}],
            "Skin": [{"id": 1, "hp": 50, "speed": 0.5, "HurtReduce": 0.05}])");
    }
    // Builds a unit with id 11 from its monster row. Init reads worn equipment, talents, skins and
    // cards as it runs, so a test sets these before calling this. An hp of 0 means start at full
    // health.
    ZombieData Unit(const char* id, int32_t hp = 0, bool elite = false, const QuickType::Lm1* wave = nullptr) {
        ZombieData data;
        data.Init(11, config->GetZombie(id), wave, hp, 0, false, false, elite);
        return data;
    }
};

// Hit points are row × stage factor × wave factor. With 0.5 × 1, both halves go to the even
// neighbour, so one rounds down and the other up; with 0.5 × 2 the row's 301 comes back unchanged.
TEST_F(ZombieDataTest, EnemyHitPointsRoundHalfToEven) {
    QuickType::Lm1 wave;
    wave.HpF = 1;
    EXPECT_EQ(Unit("e301", 0, false, &wave).mHp, 150);  // 150.5
    EXPECT_EQ(Unit("e303", 0, false, &wave).mHp, 152);  // 151.5
    wave.HpF = 2;
    const ZombieData e = Unit("e301", 999, false, &wave);
    EXPECT_EQ(e.mHp, 301);  // the hp argument plays no part
    EXPECT_EQ(e.mBaseHpMax, 301);
    EXPECT_EQ(e.Name(), "Grunt_11");
}

TEST_F(ZombieDataTest, MinionHitPointsTakeUpgradesEquipmentTalentsAndCards) {
    EXPECT_EQ(Unit("g").mHp, 100);
    // The hp argument sets only the current value; the maximum still comes from the row.
    EXPECT_EQ(Unit("g", 37).mHp, 37);
    EXPECT_EQ(Unit("g", 37).mHpMax, 100);
    game->propUpgradeHpDelta[MinionType::GongJianBing] = 0.5f;
    game->propUpgradeHp[MinionType::GongJianBing] = 7;
    game->talentMinionHp = 0.1f;
    // Of the armor only the ratio 0.2 enters the result, not its flat 40, and the ring's large
    // values must not show up at all.
    player.worn = {{static_cast<int>(EquipPart::Armor), 0, 40, 0.2f}, {static_cast<int>(EquipPart::Ring), 0, 99, 9}};
    skills->AddAttribute(UnitType::Minion, MinionType::GongJianBing, AttributeType::HpDelta, 1);
    // 2 × (150 × (0.2 + 1.1)) + 7
    EXPECT_EQ(Unit("g").mHpMax, 397);

    skills->AddAttribute("gongjbEliteHpDelta", AttributeValue{Structure::OneFloatOverlay(0.5f)});
    skills->AddAttribute("gongjbEliteHurtAmplify", AttributeValue{Structure::OneFloatOverlay(0.25f)});
    ZombieData elite = Unit("g", 0, true);
    EXPECT_EQ(elite.mHpMax, 397);  // reaches the maximum at the next hit-point apply
    EXPECT_FLOAT_EQ(elite.hurtAmplify, 0.25f);
    // A delta of 0 still recomputes the maximum, which is what brings the elite bonus in. The hurt
    // bonus above needed no such step.
    elite.Apply(AttributeType::Hp, 0);
    EXPECT_EQ(elite.mHpMax, 596);  // 1.5 × 397 = 595.5 → 596
}

TEST_F(ZombieDataTest, KingHitPointsAndTheBattleMirror) {
    QuickType::Equip sword;
    // The weapon's second value, 2, is the kind that the card key KingHpWithWeapon2 must match for
    // its 0.5 to count.
    player.worn = {{static_cast<int>(EquipPart::Weapon), 2, 500, 0, &sword},
                   {static_cast<int>(EquipPart::Helmet), 0, 100, 0}};
    player.skins = {&config->RootData()->Skin[0]};
    skills->AddAttribute("KingHpWithWeapon2", AttributeValue{Structure::OneFloatOverlay(0.5f)});
    skills->AddAttribute(UnitType::Minion, MinionType::King, AttributeType::HpDelta, 0.1f);
    const ZombieData king = Unit("k1");
    // 1.1 × (1.5 × (100 + 1000 + 50)): the weapon's own stat does not count
    EXPECT_EQ(king.mHpMax, 1898);
    EXPECT_EQ(game->KingHp(), 1898);
    EXPECT_EQ(game->KingHpMax(), 1898);
    // The row's 0.1 and the skin's 0.05 add up and come back negative, as a reduction. Speed adds
    // the same way, 2 + 0.5.
    EXPECT_FLOAT_EQ(king.hurtDelta(), -0.15f);
    EXPECT_FLOAT_EQ(king.Speed(), 2.5f);
}

TEST_F(ZombieDataTest, ApplyRaisesBothValuesNeverBelowOneAndSkipsTheDead) {
    ZombieData unit = Unit("g");
    unit.mBaseHpMax = unit.mHpMax = 1000;
    unit.mHp = 400;
    // Half of 1000 is added to both values, so the unit keeps its 600 missing hit points: 400
    // becomes 900.
    unit.Apply(AttributeType::Hp, 0.5f);
    EXPECT_EQ(unit.mHpMax, 1500);
    EXPECT_EQ(unit.mHp, 900);
    // Taking off 2000 would leave both values negative; they stop at 1, so an attribute change
    // can't kill a unit.
    unit.Apply(AttributeType::Hp, -2);
    EXPECT_EQ(unit.mHpMax, 1);
    EXPECT_EQ(unit.mHp, 1);
    unit.Apply(AttributeType::HurtReduce, 0.2f);
    unit.Apply(AttributeType::Atk, 5);  // nothing
    EXPECT_FLOAT_EQ(unit.hurtReduce, 0.2f);

    ZombieData dead = Unit("g");
    // Without the check for the dead, the next apply would add 50 hit points and bring the unit
    // back.
    dead.AddHp(-1000);
    dead.Apply(AttributeType::Hp, 0.5f);
    dead.Apply(AttributeType::HurtReduce, 0.5f);
    EXPECT_TRUE(dead.IsDead());
    EXPECT_EQ(dead.mHpMax, 100);
    EXPECT_FLOAT_EQ(dead.hurtReduce, 0);

    game->summoned = true;  // the King takes no more hit-point applies once summoned
    ZombieData king = Unit("k1");
    king.Apply(AttributeType::Hp, 1);
    EXPECT_EQ(king.mHpMax, 1000);
}

TEST_F(ZombieDataTest, HitPointChangesClampAndTheKingHealsOnce) {
    ZombieData unit = Unit("g");
    unit.AddHp(-500);
    EXPECT_EQ(unit.mHp, 0);
    EXPECT_TRUE(unit.IsDead());
    // AddHp itself doesn't refuse a unit at 0; it heals it, up to the maximum of 100.
    unit.AddHp(1000);
    EXPECT_EQ(unit.mHp, 100);

    ZombieData king = Unit("k1");
    king.equipData.OnceHpThreshold = 0.3f;
    king.equipData.OnceHpRate = 0.5f;
    // 1000 − 750 = 250 falls below the threshold of 300, so 500 is healed within the same call.
    king.AddHp(-750);
    EXPECT_EQ(king.mHp, 750);  // 250 left, healed by half the maximum at once
    EXPECT_TRUE(king.OnceHpRecovery);
    // Again 250 and below the threshold, but the flag set by the first heal blocks a second one.
    king.AddHp(-500);
    EXPECT_EQ(king.mHp, 250);
    EXPECT_EQ(game->KingHp(), 250);

    ZombieData over = Unit("k1");
    over.mHp = 1200;  // above the maximum after a heal
    // A change of 0 must not cut hit points already above the maximum back to 1000.
    over.AddHp(0);
    EXPECT_EQ(over.mHp, 1200);
}

TEST_F(ZombieDataTest, ShieldsConcealmentAndSpeedByHitPoints) {
    ZombieData unit = Unit("g");
    unit.shield = 30;
    // The result has two meanings: when the shield breaks it is the damage left over, 30 − 50 =
    // −20, for the caller to take off hit points; otherwise it is the new shield value.
    EXPECT_EQ(unit.AddShield(-50), -20);
    EXPECT_EQ(unit.shield, 0);
    unit.shield = 30;
    EXPECT_EQ(unit.AddShield(20), 50);

    // Concealment follows the status through the setter, and only because this row sets
    // moveConcealed.
    unit.status(ZombieStatus::Move);
    EXPECT_TRUE(unit.concealed);
    unit.status(ZombieStatus::Attack);
    EXPECT_FALSE(unit.concealed);

    // The pair is a hit-point share and a speed bonus: above half health the unit gains 0.2.
    skills->AddAttribute("gongjbSpeedDeltaByHp", AttributeValue{Structure::TwoFloatOverlay(0.5f, 0.2f)});
    EXPECT_FLOAT_EQ(unit.Speed(), 1.2f);
    unit.mHp = 50;  // exactly half: no bonus
    EXPECT_FLOAT_EQ(unit.Speed(), 1);
    ZombieData enemy = Unit("e301");
    game->propAttris.speed = -0.25f;
    EXPECT_FLOAT_EQ(enemy.Speed(), 0.75f);
    EXPECT_EQ(enemy.Clone().mHp, enemy.mHp);
}

// The per-minion value is kept between reads: every card taken, and a new battle's controller
// (even one in the old one's memory), must still show in the next read.
TEST_F(ZombieDataTest, SpeedByHitPointsFollowsEveryCardTakenAndANewBattle) {
    ZombieData unit = Unit("g");
    EXPECT_FLOAT_EQ(unit.Speed(), 1);
    skills->AddAttribute("gongjbSpeedDeltaByHp", AttributeValue{Structure::TwoFloatOverlay(0.5f, 0.2f)});
    EXPECT_FLOAT_EQ(unit.Speed(), 1.2f);
    // Overlays add up part by part: the threshold stays at 0.5 + 0 and the bonus becomes 0.2 +
    // 0.1.
    skills->AddAttribute("gongjbSpeedDeltaByHp", AttributeValue{Structure::TwoFloatOverlay(0, 0.1f)});
    EXPECT_FLOAT_EQ(unit.Speed(), 1.3f);
    // Freeing the old controller before making the new one lets the allocator reuse its address,
    // so a kept value matched by pointer alone would still give 1.3.
    skills.reset();
    skills = std::make_unique<SkillController>();
    root.skillController = skills.get();
    EXPECT_FLOAT_EQ(unit.Speed(), 1);
    // With no controller installed the read must fall back to the plain speed, not to the kept
    // value or a null access.
    root.skillController = nullptr;
    EXPECT_FLOAT_EQ(unit.Speed(), 1);
    root.skillController = skills.get();
}

}  // namespace

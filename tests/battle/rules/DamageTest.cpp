// Hits on units and on the wall: dodge, critical, instant kill, rebound, the wall's halving and
// the boss factor, and the rule that no hit ever heals.
#include <gtest/gtest.h>

#include "battle/board/GameData.h"
#include "battle/skills/BaseSkill.h"
#include "engine/Random.h"
#include "tests/battle/units/UnitScene.h"

namespace unittest {
namespace {

class DamageTest : public UnitTest {
protected:
    // A shield man's blow at an enemy 1 apart, with the draws in their order (dodge, critical,
    // spread, extra, then the kill and buff rolls).
    bool Hit(ZombieObject* attacker, ZombieObject* target, std::vector<double> draws, float baseAtk = 50) {
        engine::Random::Script(std::move(draws));
        return units->Attack(attacker->id(), UnitType::Minion, attacker->minionType(), target,
                             attacker->defauleSkill.get(), 0, 0, baseAtk, {0, 1}, SkillPropertyType::None);
    }
};

TEST_F(DamageTest, HitsFollowTheirRolls) {
    struct Case {
        const char* name;
        float dodge, critKill, killRate, rebound;
        std::vector<double> draws;
        int32_t targetHp;    // after the hit
        int32_t attackerHp;  // after the hit
    };
    // Raw damage of a 50-attack blow: 1 × 1 × 1 × 50 × 1 × 1 = 50.
    const std::vector<Case> cases = {
        {"plain", 0, 0, 0, 0, {0.9, 0.9, 1.0, 0.9, 0.9}, 50, 100},
        {"dodged", 0.5, 0, 0, 0, {0.1}, 100, 100},
        {"critical ×2", 0, 0, 0, 0, {0.9, 0.01, 1.0, 0.9}, 0, 100},
        {"spread 1.05", 0, 0, 0, 0, {0.9, 0.9, 1.05, 0.9, 0.9}, 48, 100},
        {"instant kill by equipment", 0, 0, 1, 0, {0.9, 0.9, 1.0, 0.9, 0.0}, 0, 100},
        {"rebound of half", 0, 0, 0, 0.5, {0.9, 0.9, 1.0, 0.9, 0.9, 0.1, 0.1}, 50, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skills = std::make_unique<SkillController>();
        root.skillController = skills.get();
        BattleRoot::Install(&root);
        skills->InitSkill();
        if (c.dodge > 0)
            skills->AddAttribute(UnitType::Minion, MinionType::DunBing, AttributeType::DodgeRatio, c.dodge);
        if (c.rebound > 0) {
            skills->AddAttribute(UnitType::Minion, MinionType::DunBing, AttributeType::AtkReboundDelta, c.rebound);
            skills->AddAttribute(UnitType::Minion, MinionType::DunBing, AttributeType::AtkReboundRatio, 1);
        }
        ZombieObject* m = Make("m1", 0, 0);
        ZombieObject* e = units->SummonZombie("e1", 0, 1, nullptr);
        m->Data()->equipData.KillRate = c.killRate;
        Hit(m, e, c.draws);
        EXPECT_EQ(e->Data()->mHp, c.targetHp);
        EXPECT_EQ(m->Data()->mHp, c.attackerHp);
        EXPECT_EQ(e->Data()->Dodge, c.dodge > 0);
        engine::Random::ClearScript();
        units->RecycleZombie();
        units->zombies.clear();
    }
}

TEST_F(DamageTest, ADodgeGivesTheDodgerItsBonusOnItsNextDefaultHitOnly) {
    skills->AddAttribute(UnitType::Minion, MinionType::DunBing, AttributeType::DodgedAtkDelta, 1);
    ZombieObject* m = Make("m1", 0, 0);
    ZombieObject* e = units->SummonZombie("e1", 0, 1, nullptr);
    m->Data()->Dodge = true;
    Hit(m, e, {0.9, 0.9, 1.0, 0.9, 0.9}, 20);
    EXPECT_EQ(e->Data()->mHp, 60);  // 20 doubled
    EXPECT_FALSE(m->Data()->Dodge);
    Hit(m, e, {0.9, 0.9, 1.0, 0.9, 0.9}, 20);
    EXPECT_EQ(e->Data()->mHp, 40);
}

TEST_F(DamageTest, ANegativeProductNeverHealsTheTarget) {
    ZombieObject* m = Make("m1", 0, 0);
    ZombieObject* e = units->SummonZombie("e1", 0, 1, nullptr);
    e->Data()->mHp = 40;
    // A hurt reduction above 1 turns the factor negative: the hit does nothing, not a heal.
    e->Data()->hurtReduce = 3;
    const DamageResult r =
        units->CalculateAtk(m->id(), 50, UnitType::Minion, MinionType::DunBing, e, m->defauleSkill.get(), 0, 0);
    EXPECT_EQ(r.damage, 0);
    Hit(m, e, {0.9, 0.9, 1.0, 0.9, 0.9});
    EXPECT_EQ(e->Data()->mHp, 40);
}

TEST_F(DamageTest, TheWallTakesHalvedAndBossHits) {
    ZombieObject* e = Make("e1", 0, 5);
    ZombieObject* b = Make("b1", 1, 5);
    player.level_ = 4;  // from stage progress 4 a boss hits the wall three times as hard
    const SkillData& s = *e->defauleSkill->data;
    const int32_t full = game->mHp;
    engine::Random::Script({0.9});
    units->AttackPlayer(s, 10, e, AtkType::Melee, {}, nullptr);
    EXPECT_EQ(game->mHp, full - 10);
    engine::Random::Script({0.9});
    units->AttackPlayer(s, 10, b, AtkType::Melee, {}, nullptr);
    EXPECT_EQ(game->mHp, full - 40);
    // A halving roll that passes takes half (rounded half to even).
    skills->FuncAttributes["MeleeAtkDeltaRatio"] = 1;
    engine::Random::Script({0.5});
    units->AttackPlayer(s, 9, e, AtkType::Melee, {}, nullptr);
    EXPECT_EQ(game->mHp, full - 44);
    engine::Random::ClearScript();
}

// The wall's damage is a single-precision product like every other hit's: 0.1 × 25 is 2.5 in
// float (rounded half to even: 2), a hair above it in double (3).
TEST_F(DamageTest, TheWallsDamageIsSinglePrecision) {
    ZombieObject* e = Make("e1", 0, 5);
    SkillData s = *e->defauleSkill->data;
    s.Atk3 = 1;
    s.Atk2 = 1;
    s.Atk = 0.1f;
    s.Aoe = 0;
    const int32_t full = game->mHp;
    engine::Random::Script({0.9});
    units->AttackPlayer(s, 25, nullptr, AtkType::Remote, {}, nullptr);
    EXPECT_EQ(game->mHp, full - 2);
    engine::Random::ClearScript();
}

}  // namespace
}  // namespace unittest

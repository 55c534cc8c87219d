// The skill base: the cooldown clock and its floor, readiness with rage, the rounds of a firing
// and its end listeners, the combo roll, the targets per round and the kill buffs.
#include <gtest/gtest.h>

#include "battle/board/GameData.h"
#include "battle/skills/BaseSkill.h"
#include "tests/battle/units/UnitScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

class BaseSkillTest : public UnitTest {
protected:
    // A bare skill on the shared entry of the enemies' plain skill.
    std::unique_ptr<BaseSkill> Skill() {
        auto s = std::make_unique<BaseSkill>();
        s->Init(1, UnitType::Minion, MinionType::DunBing, 2001, CampType::Enemy, nullptr);
        return s;
    }
    SkillData& Data() { return *skills->GetSkillData(2001); }
};

TEST_F(BaseSkillTest, CooldownHasAFloorAndRunsOnlyBetweenFirings) {
    struct Case {
        float cdAtk, cdAtk2, cdDelta, cd;
    };
    const Case cases[] = {{1, 1, 0, 1}, {2, 0.5f, 1, 2}, {0.1f, 1, 0, 0.2f}, {1, 1, -1, 0.2f}, {1, 1, -3, 0.2f}};
    auto s = Skill();
    for (const Case& c : cases) {
        Data().CdAtk = c.cdAtk;
        Data().CdAtk2 = c.cdAtk2;
        s->cdDelta = c.cdDelta;
        EXPECT_FLOAT_EQ(s->Cd(), c.cd) << c.cdAtk << " " << c.cdAtk2 << " " << c.cdDelta;
    }
    Data().CdAtk = 1;
    Data().CdAtk2 = 1;
    s->cdDelta = 0;
    EXPECT_TRUE(s->IsReady());  // new: ready on the first check
    s->ForceCDFinish();
    EXPECT_FLOAT_EQ(s->CdTime, 2);
    s->ResumeCd();
    EXPECT_FLOAT_EQ(s->CdTime, 1);
    EXPECT_TRUE(s->CdFinish());

    s->StartFire();
    s->ResetCd();
    Frame(0.5f);
    s->FixedUpdate(0);
    EXPECT_FLOAT_EQ(s->CdTime, 0);  // the clock stands still while firing
    EXPECT_FALSE(s->IsReady());
    s->RoundFinished();  // Round 1: the firing ends and the cooldown starts from 0
    EXPECT_FALSE(s->IsFiring());
    s->FixedUpdate(1);  // a factor change lengthens the cooldown under way
    EXPECT_FLOAT_EQ(s->CdTime, 0.5f);
    EXPECT_FLOAT_EQ(s->Cd(), 2);
    s->FixedUpdate(0);
    EXPECT_FLOAT_EQ(s->CdTime, 1);
    EXPECT_TRUE(s->IsReady());
}

TEST_F(BaseSkillTest, RageSkillsNeedAHundredAndTriggeringSpendsTheKingsRage) {
    Data().Rage = 1;
    auto s = Skill();
    s->rageNum = 99;
    EXPECT_FALSE(s->IsReady());
    s->rageNum = 100;
    EXPECT_TRUE(s->IsReady());
    game->KingRagePoint = 80;
    s->MustRun = true;
    s->OnTrigger();
    EXPECT_EQ(s->rageNum, 0);
    EXPECT_EQ(game->KingRagePoint, 0);
    EXPECT_FALSE(s->MustRun);
}

// The target search is asked last, once firing, cooldown and rage allow; a search that draws
// from the battle's random stream is asked on every query, as before, so its draws stay put.
TEST_F(BaseSkillTest, TheTargetCheckComesLastUnlessItDraws) {
    struct Counting : BaseSkill {
        bool draws = false;
        int asked = 0;
        bool IsTargetReady() override { return ++asked, true; }
        bool TargetCheckDraws() const override { return draws; }
    };
    struct Case {
        bool draws, firing, cooling;
        int asked;
        bool ready;
    };
    const Case cases[] = {{false, true, false, 0, false}, {false, false, true, 0, false},
                          {false, false, false, 1, true}, {true, true, false, 1, false},
                          {true, false, true, 1, false},  {true, false, false, 1, true}};
    for (const Case& c : cases) {
        Counting s;
        s.draws = c.draws;
        s.Init(1, UnitType::Minion, MinionType::DunBing, 2001, CampType::Enemy, nullptr);
        if (c.firing) s.StartFire();
        if (c.cooling) s.ResetCd();
        EXPECT_EQ(s.IsReady(), c.ready) << c.draws << c.firing << c.cooling;
        EXPECT_EQ(s.asked, c.asked) << c.draws << c.firing << c.cooling;
    }
}

TEST_F(BaseSkillTest, AFiringLastsItsRoundsAndTellsItsListenersOnce) {
    struct Case {
        int32_t rounds;
        bool timeSkill;
        int endsAt;  // the RoundFinished call that ends the firing (0: none of the first five)
    };
    const Case cases[] = {{3, false, 3}, {1, false, 1}, {0, false, 1}, {3, true, 0}};
    for (const Case& c : cases) {
        Data().Round = c.rounds;
        auto s = Skill();
        s->TimeSkill = c.timeSkill;
        int ended = 0;
        s->OnSkillEnd.Add([&] { ++ended; });
        s->StartFire();
        int endedAt = 0;
        for (int call = 1; call <= 5 && !endedAt; ++call) {
            s->roundAtkNum = 2;
            s->RoundFinished();
            EXPECT_EQ(s->roundAtkNum, 0);
            if (!s->IsFiring()) endedAt = call;
        }
        EXPECT_EQ(endedAt, c.endsAt) << c.rounds << " " << c.timeSkill;
        EXPECT_EQ(ended, c.endsAt ? 1 : 0);
        if (!endedAt) continue;
        s->StartFire();
        s->EndFire();
        EXPECT_EQ(ended, 1);  // the listener went with the firing that called it
    }
}

TEST_F(BaseSkillTest, CombosAlternateAndCountSinceTheLastMiss) {
    ScriptedRandom random;  // every draw 0
    Data().ComboRatio = 1;
    auto s = Skill();
    std::vector<std::pair<bool, int32_t>> seen;
    for (int i = 0; i < 4; ++i) {
        s->OnTriggerEnd();
        seen.emplace_back(s->combo, s->comboNum);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<bool, int32_t>>{{true, 1}, {false, 1}, {true, 2}, {false, 2}}));
    Data().ComboRatio = 0;
    s->OnTriggerEnd();  // a miss restarts the count
    EXPECT_FALSE(s->combo);
    EXPECT_EQ(s->comboNum, 0);
}

TEST_F(BaseSkillTest, ARoundStrikesAtMostRoundAtkMaxTargets) {
    Data().RoundAtkMax = 3;
    ZombieObject* shield = Make("m1", 0, 0);
    std::vector<ZombieObject*> enemies;
    for (int i = 0; i < 4; ++i) enemies.push_back(units->SummonZombie("e1", 0.2f * i, 1, nullptr));
    auto s = std::make_unique<BaseSkill>();
    s->Init(shield->id(), UnitType::Minion, MinionType::DunBing, 2001, CampType::Player, nullptr);
    BulletData shot;
    shot.originId = shield->id();
    shot.atkF = 30;
    for (int i = 0; i < 4; ++i) {
        if (i < 2)
            s->Attack(shield->id(), UnitType::Minion, MinionType::DunBing, enemies[i], s.get(), 0, 0, 30, {0, 1},
                      SkillPropertyType::None);
        else
            s->BulletAttackMinion(shot, enemies[i], s.get(), 0, 0);  // counts against the same round
    }
    EXPECT_EQ(s->roundAtkNum, 3);
    for (int i = 0; i < 3; ++i) EXPECT_LT(enemies[i]->Data()->mHp, 100) << i;
    EXPECT_EQ(enemies[3]->Data()->mHp, 100);
    s->FireRound();
    s->Attack(shield->id(), UnitType::Minion, MinionType::DunBing, enemies[3], s.get(), 0, 0, 30, {0, 1},
              SkillPropertyType::None);
    EXPECT_LT(enemies[3]->Data()->mHp, 100);  // a new round counts from 0
}

}  // namespace
}  // namespace unittest

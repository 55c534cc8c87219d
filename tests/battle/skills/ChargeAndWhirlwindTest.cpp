// The charge (a homing dash that strikes once on arrival) and the whirlwind slash (area strikes
// at an interval while walking, capped per played round, with extra normal attacks).
#include <gtest/gtest.h>

#include <cmath>

#include "battle/skills/ChongFengSkill.h"
#include "battle/skills/XuanFengZhanSkill.h"
#include "tests/battle/skills/PassiveScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

class ChargeAndWhirlwindTest : public PassiveScene {
protected:
    static float Apart(ZombieObject* a, ZombieObject* b) {
        const engine::Vector3 p = a->GetPos(), q = b->GetPos();
        return std::hypot(p.x - q.x, p.y - q.y);
    }
    // Fixed steps of 0.02 s while the skill fires (at most `limit`); the count.
    int StepWhileFiring(BaseSkill& s, int limit, const std::function<void()>& each = {}) {
        int steps = 0;
        while (s.IsFiring() && steps < limit) {
            Frame(0.02f);
            s.FixedUpdate(0);
            ++steps;
            if (each) each();
        }
        return steps;
    }
    ScriptedRandom random;
};

TEST_F(ChargeAndWhirlwindTest, AChargeDashesAtSpeedThreeAndStrikesOnceOnArrival) {
    ZombieObject* me = Make("m1", 0, -3);
    ZombieObject* foe = Make("e1", 0, 0);
    ZombieObject* twin = Make("e1", 4, 0);
    me->TargetId(foe->id());
    auto s = Skill<ChongFengSkill>(me);
    EXPECT_EQ(s->anim, "skill");
    s->OnTrigger();
    EXPECT_FLOAT_EQ(s->TotalTime, 1);
    const int steps = StepWhileFiring(*s, 200);
    // Speed 3 until the bodies touch: within 0.25 of the target's edge.
    const float touch = 0.25f + me->RealRadius + foe->RealRadius;
    EXPECT_NEAR(steps * 0.02f, (3 - touch) / 3, 0.05f);
    EXPECT_LT(Apart(me, foe), touch);
    EXPECT_GT(Apart(me, foe), touch - 0.1f);
    const int32_t lost = 100 - Hp(foe);
    units->Attack(me->id(), UnitType::Minion, MinionType::DunBing, twin, s.get(), 0, -1, me->GetAtk(), {0, 1},
                  SkillPropertyType::None);
    EXPECT_GT(lost, 0);
    EXPECT_EQ(lost, 100 - Hp(twin));  // exactly one blow
    StepWhileFiring(*s, 10);
    EXPECT_EQ(100 - Hp(foe), lost);

    me->TargetId(0);  // no target at the trigger: the firing ends at once
    s->OnTrigger();
    EXPECT_FALSE(s->IsFiring());
}

TEST_F(ChargeAndWhirlwindTest, AUnitWhoseChargeEndsAtItsTriggerLeavesItsAttack) {
    for (bool whirlwind : {false, true}) {
        ZombieObject* me = Make("m1", 0, -3);
        if (whirlwind)
            me->specialSkill = Skill<XuanFengZhanSkill>(me);
        else
            me->specialSkill = Skill<ChongFengSkill>(me);
        me->currectSkill = me->specialSkill.get();
        me->TargetId(0);
        me->ChangeStatus(ZombieStatus::Attack);
        EXPECT_FALSE(me->specialSkill->IsFiring());
        EXPECT_EQ(me->Data()->status(), ZombieStatus::CD) << whirlwind;  // not stuck waiting for an end
        me->Data()->mHp = 0;
    }
}

TEST_F(ChargeAndWhirlwindTest, AChargeFollowsAMovingTargetAndSkipsTheBlowWhenItDies) {
    ZombieObject* me = Make("m1", 0, -3);
    ZombieObject* runner = Make("e1", 0, 0);
    me->TargetId(runner->id());
    auto s = Skill<ChongFengSkill>(me);
    s->OnTrigger();
    StepWhileFiring(*s, 400, [&] {
        const engine::Vector3 p = runner->transform()->localPosition();
        runner->transform()->SetLocalPosition({p.x + 0.01f, p.y + 0.01f, p.z});
    });
    EXPECT_FALSE(s->IsFiring());
    EXPECT_LT(Apart(me, runner), 0.25f + me->RealRadius + runner->RealRadius + 0.03f);  // ended where it now stands
    EXPECT_GT(runner->GetPos().x, 0.3f);  // it ran while the dash followed
    EXPECT_LT(Hp(runner), 100);

    ZombieObject* doomed = Make("e1", 2, -3);
    me->TargetId(doomed->id());
    s->OnTrigger();
    StepWhileFiring(*s, 10);
    const engine::Vector3 aim = s->targetPos;
    doomed->Data()->mHp = 0;  // dies mid-dash: the leg to its last place is finished
    StepWhileFiring(*s, 200);
    EXPECT_FALSE(s->IsFiring());
    EXPECT_LT(std::hypot(me->GetPos().x - aim.x, me->GetPos().y - aim.y), 0.25f);
    EXPECT_EQ(Hp(doomed), 0);
}

TEST_F(ChargeAndWhirlwindTest, AWhirlwindStrikesAtItsIntervalForItsTime) {
    Row(2001).Time = 3;
    Row(2001).Interval = 1;
    Row(2001).BombRange = 2;
    Row(2001).RoundAtkMax = 100;
    ZombieObject* me = Make("m1", 0, 0);
    MeleeArea(me);
    ZombieObject* boss = Body("b1", 0, 0.5f);
    ZombieObject* far = Body("e1", 3, 0);
    me->TargetId(boss->id());
    auto s = Skill<XuanFengZhanSkill>(me);
    EXPECT_TRUE(s->TimeSkill);
    s->OnTrigger();
    std::vector<int> strikeSteps;
    int32_t hp = Hp(boss), step = 0;
    StepWhileFiring(*s, 400, [&] {
        ++step;
        if (Hp(boss) != hp) strikeSteps.push_back(step);
        hp = Hp(boss);
    });
    EXPECT_FALSE(s->IsFiring());
    ASSERT_GE(strikeSteps.size(), 3u);
    EXPECT_LE(strikeSteps.size(), 4u);
    EXPECT_EQ(strikeSteps[0], 1);
    EXPECT_NEAR((strikeSteps[1] - strikeSteps[0]) * 0.02f, 1.0f, 0.03f);
    EXPECT_EQ(Hp(far), 100);  // outside the area

    me->TargetId(0);
    boss->Data()->mHp = 0;  // nothing alive to spin at: ends at once
    s->OnTrigger();
    EXPECT_FALSE(s->IsFiring());
}

TEST_F(ChargeAndWhirlwindTest, WhirlwindHitsAreCappedPerPlayedRound) {
    Row(2001).Time = 5;
    Row(2001).Interval = 0.1f;
    Row(2001).BombRange = 2;
    Row(2001).RoundAtkMax = 3;
    ZombieObject* me = Make("m1", 0, 0);
    MeleeArea(me);
    std::vector<ZombieObject*> foes;
    for (int i = 0; i < 5; ++i) foes.push_back(Body("e1", -0.4f + 0.2f * i, 0.3f));
    me->TargetId(foes[2]->id());
    auto s = Skill<XuanFengZhanSkill>(me);
    int landed = 0;
    std::vector<int32_t> hp(foes.size(), 100);
    auto count = [&] {
        for (std::size_t i = 0; i < foes.size(); ++i)
            if (Hp(foes[i]) != hp[i]) ++landed, hp[i] = Hp(foes[i]);
    };
    s->OnTrigger();
    StepWhileFiring(*s, 30, count);  // about six strikes fall in this time
    EXPECT_EQ(landed, 3);
    s->RoundFinished();  // the "skill" animation played once: three more may land
    StepWhileFiring(*s, 30, count);
    EXPECT_EQ(landed, 6);
}

TEST_F(ChargeAndWhirlwindTest, ExtraNormalAttacksFollowTheCardChance) {
    struct Counting : BaseSkill {
        int rounds = 0;
        void FireRound() override { ++rounds; }
    };
    for (float chance : {0.0f, 1.0f}) {
        Row(2001).Time = 3;
        Row(2001).Interval = 10;
        ZombieObject* me = Make("m1", 0, 0);
        ZombieObject* foe = Make("e1", 0, 0.5f);
        auto normal = std::make_unique<Counting>();
        normal->Init(me->id(), UnitType::Minion, MinionType::DunBing, 10002, CampType::Player, nullptr);
        Counting* counted = normal.get();
        me->defauleSkill = std::move(normal);
        me->currectSkill = counted;
        if (chance > 0) skills->AddAttribute(UnitType::Minion, MinionType::DunBing, AttributeType::ReleaseGeneralAtkRatio, chance);
        me->TargetId(foe->id());
        auto s = Skill<XuanFengZhanSkill>(me);
        s->OnTrigger();
        EXPECT_FLOAT_EQ(s->defaultAtkCdTime, 1.25f);  // the normal skill's 1 s cooldown + 0.25
        StepWhileFiring(*s, 400);
        EXPECT_EQ(counted->rounds, chance > 0 ? 2 : 0) << chance;  // at 1.25 s and 2.5 s
    }
}

}  // namespace
}  // namespace unittest

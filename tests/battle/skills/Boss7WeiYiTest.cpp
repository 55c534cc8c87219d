// The spider boss's jump: due when the hit points fall through a threshold (one jump for several
// at once, none lost to a later hit of the same band, crossings while due or jumping lost), then
// hide (untouchable, buffs gone), move to the upper field and recover; the second special skill
// is forced to run next.
#include <gtest/gtest.h>

#include "battle/rules/BuffData.h"
#include "battle/rules/BuffObject.h"
#include "battle/skills/Boss7WeiYi.h"
#include "tests/battle/skills/BossScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

class Boss7WeiYiTest : public BossScene {};

TEST_F(Boss7WeiYiTest, AJumpBecomesDueWhenTheHitPointsFallThroughAThreshold) {
    struct Case {
        const char* what;
        int32_t before;  // hit points out of 100 at the previous report; 0: none since Init
        int32_t now;
        bool due;
    };
    const Case cases[] = {
        {"first report above 0.9", 0, 95, false},
        {"first report at 0.5", 0, 50, true},
        {"full to 40 %: four thresholds, one jump", 100, 40, true},
        {"76 to 74", 76, 74, true},
        {"exactly on a threshold counts", 76, 75, true},
        {"inside one band", 74, 70, false},
        {"hit points going up", 89, 95, false},
    };
    ZombieObject* boss = Make("b1", 0, 4);
    for (const Case& c : cases) {
        auto jump = Give<Boss7WeiYi>(boss, 20341);
        if (c.before) jump->lastHp = c.before;
        jump->RefreshHp(c.now, 100);
        EXPECT_EQ(jump->IsTargetReady(), c.due) << c.what;
        EXPECT_EQ(jump->lastHp, c.now) << c.what;
    }
}

TEST_F(Boss7WeiYiTest, CrossingsWhileDueOrJumpingAreLostAndTheNextBandStillCounts) {
    ZombieObject* boss = Make("b1", 0, 4);
    boss->specialSkill = Give<Boss7WeiYi>(boss, 20341);
    auto* jump = static_cast<Boss7WeiYi*>(boss->specialSkill.get());
    const int32_t max = boss->Data()->mHpMax;
    boss->AddHp(-max * 5 / 100);  // the boss reports its own changes: 95 %, nothing
    EXPECT_FALSE(jump->IsTargetReady());
    boss->AddHp(-max * 21 / 100);  // 74 %: through 0.9 and 0.75, one jump
    ASSERT_TRUE(jump->IsReady());  // the first jump needs no cooldown
    boss->AddHp(-max * 15 / 100);  // 59 % while due: lost
    jump->OnTrigger();
    EXPECT_FALSE(jump->IsTargetReady());
    boss->AddHp(-max * 2 / 100);  // 57 % while jumping: lost
    jump->RoundFinished();
    EXPECT_FALSE(jump->IsFiring());
    boss->AddHp(-max * 5 / 100);  // 52 %: still above 0.45
    EXPECT_FALSE(jump->IsTargetReady());
    boss->AddHp(-max * 10 / 100);  // 42 %: due again, but only once the cooldown has run
    EXPECT_TRUE(jump->IsTargetReady());
    EXPECT_FALSE(jump->IsReady());
    Frame(1.1f);
    jump->FixedUpdate(0);
    EXPECT_TRUE(jump->IsReady());
}

TEST_F(Boss7WeiYiTest, TheJumpHidesStripsBuffsMovesUpAndForcesTheSecondSpecialSkill) {
    ScriptedRandom random;
    ZombieObject* boss = Make("b1", 0, -3);
    ZombieObject* hero = Make("m1", 0, -4);
    boss->specialSkill = Give<Boss7WeiYi>(boss, 20341);
    boss->specialSkill2 = Give<BaseSkill>(boss, 20342);
    BaseSkill* stones = boss->specialSkill2.get();
    stones->ResetCd();
    boss->AddBuff(BuffData(1, 1, 5, -0.3f, 0));
    boss->AddBuff(BuffData(2, 1, 5, 0, 0));
    ASSERT_EQ(boss->buffObjects.size(), 2u);
    BaseSkill& jump = *boss->specialSkill;
    EXPECT_EQ(jump.anim, "skill");

    jump.OnTrigger();
    EXPECT_TRUE(stones->CdFinish());
    EXPECT_TRUE(stones->MustRun);
    jump.AnimEvent("hide");
    EXPECT_TRUE(boss->Concealed());
    EXPECT_TRUE(boss->buffObjects.empty());
    EXPECT_FALSE(units->Attack(hero->id(), UnitType::Minion, MinionType::DunBing, boss, &jump, 0, 0, 50, {0, 1},
                               SkillPropertyType::None));
    random.floats = {1, 0};  // x at the right end, y at the bottom of the band
    jump.AnimEvent("move");
    const engine::Vector3 p = boss->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 2.35f);
    EXPECT_FLOAT_EQ(p.y, 1.66f);
    EXPECT_FLOAT_EQ(p.z, -200);
    jump.AnimEvent("recover");
    EXPECT_FALSE(boss->Concealed());

    ZombieObject* lone = Make("b1", 2, 4);  // without a second special skill it still jumps
    auto alone = Give<Boss7WeiYi>(lone, 20341);
    alone->OnTrigger();
    EXPECT_TRUE(alone->IsFiring());
}

}  // namespace
}  // namespace unittest

// The spider silk: a line from the boss toward its target that grows to the boss's range in 1 s,
// sweeps by the template's angle (toward the middle: + on the left half, − on the right), draws
// back and goes; it strikes the first enemy it touches and goes with it; the boss's death takes
// it away.
#include <gtest/gtest.h>

#include "battle/skills/BaseBullet.h"
#include "battle/skills/Boss7SpiderSilk.h"
#include "tests/battle/skills/BossScene.h"

namespace unittest {
namespace {

constexpr const char* kSilk = "Assets/Prefab/Game/Bullet/TestSilk.prefab";

class Boss7SpiderSilkTest : public BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        Template(kSilk, {{"id", "silk"}, {"bullet", "SpiderSilkBullet"}, {"moveAngle", 20}});
        Row(30342).Prefab = kSilk;
    }
};

TEST_F(Boss7SpiderSilkTest, TheLineGrowsSweepsTowardTheMiddleDrawsBackAndGoes) {
    struct Case {
        float bossX;
        float sweep;
    };
    for (const Case& c : {Case{-2, 20}, Case{2, -20}}) {
        ZombieObject* boss = Body("b1", c.bossX, 3);
        ZombieObject* hero = Body("m1", c.bossX, 0);
        auto silk = Give<Boss7SpiderSilk>(boss, 30342);
        EXPECT_EQ(silk->anim, "skill2");
        ASSERT_TRUE(silk->IsTargetReady());
        silk->OnTrigger();
        hero->Data()->mHp = 0;  // nothing left to strike: the line runs its whole course
        SpiderSilkBullet* line = silk->bullet.Get();
        ASSERT_TRUE(line && line->transLine);
        EXPECT_FLOAT_EQ(line->transLine->localEulerZ(), 180);  // straight down at the target
        Frames(50);
        EXPECT_NEAR(line->transLine->localScale().y, boss->GetAtkRange(), 1e-3f);
        Frames(50);
        EXPECT_NEAR(line->transLine->localEulerZ(), 180 + c.sweep, 1e-2f) << c.bossX;
        Frames(60);
        EXPECT_TRUE(line->removed);
        units->RemoveZombie(hero);
        units->RemoveZombie(boss);
    }
}

TEST_F(Boss7SpiderSilkTest, TheFirstEnemyTouchedIsStruckAndTheBossDeathEndsTheLine) {
    ZombieObject* boss = Body("b1", 0, 3);
    ZombieObject* hero = Body("m1", 0, 0.5f);
    ZombieObject* ally = Body("e1", 0, 2);
    auto silk = Give<Boss7SpiderSilk>(boss, 30342);
    silk->OnTrigger();
    SpiderSilkBullet* line = silk->bullet.Get();
    ASSERT_TRUE(line);
    Frames(60);
    EXPECT_TRUE(Hurt(hero));
    EXPECT_FALSE(Hurt(ally));
    EXPECT_TRUE(line->removed);

    silk->RoundFinished();
    silk->OnTrigger();
    line = silk->bullet.Get();
    ASSERT_TRUE(line && !line->removed);
    silk->OnDead(boss->GetPos());
    EXPECT_TRUE(line->removed);
}

}  // namespace
}  // namespace unittest

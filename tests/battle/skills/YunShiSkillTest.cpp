// The meteor: one falling ball per "atk", each onto the target its row's kind picks at that
// moment (here the lowest hit points), from 5 right of and 10 above it; no target, no meteor,
// and the firing still runs its rounds.
#include <gtest/gtest.h>

#include "battle/skills/BaseBullet.h"
#include "battle/skills/YunShiSkill.h"
#include "tests/battle/skills/BossScene.h"

namespace unittest {
namespace {

constexpr const char* kMeteor = "Assets/Prefab/Game/Bullet/TestMeteor.prefab";
constexpr const char* kBurst = "Assets/Prefab/Game/Effect/TestMeteorBurst.prefab";

class YunShiSkillTest : public BossScene {};

TEST_F(YunShiSkillTest, EachAtkDropsOneMeteorOnTheTargetOfThatMoment) {
    Template(kMeteor,
             {{"id", "meteor"}, {"bullet", "SnowBullet"}, {"collider", {{"shape", "circle"}, {"radius", 0.2}}}});
    Blast(kBurst, 0.5f);
    SkillData& row = Row(10411);
    row.Prefab = kMeteor;
    row.BombPrefab = kBurst;
    row.BombRange = 1;
    row.Speed = 20;
    row.Round = 3;
    row.AtkType = 3;  // the lowest hit points
    ZombieObject* mage = Body("m1", 0, -4);
    ZombieObject* full = Body("e1", -1, 0);
    ZombieObject* weak = Body("e1", 1.5f, 0);
    weak->Data()->mHp = 40;
    auto meteor = Give<YunShiSkill>(mage, 10411);
    EXPECT_EQ(meteor->anim, "skill");
    ASSERT_TRUE(meteor->IsTargetReady());
    meteor->OnTrigger();
    EXPECT_FLOAT_EQ(meteor->atkF, 10);

    meteor->AnimEvent("atk");
    ASSERT_EQ(root.Layer(1)->childCount(), 1u);
    BaseBullet* first = root.Layer(1)->GetChild(0)->GetComponent<BaseBullet>();
    EXPECT_FLOAT_EQ(first->bulletData.targetPos.x, 1.5f);
    EXPECT_FLOAT_EQ(first->bulletData.startPos.x, 6.5f);
    EXPECT_FLOAT_EQ(first->bulletData.startPos.y, 10);
    EXPECT_FALSE(first->bulletData.forceWindow);
    Frames(30);
    EXPECT_LT(weak->Data()->mHp, 40);
    EXPECT_FALSE(Hurt(full));

    weak->Data()->mHp = 0;  // gone: the next meteor looks again
    meteor->RoundFinished();
    meteor->AnimEvent("atk");
    Frames(30);
    EXPECT_TRUE(Hurt(full));

    full->Data()->mHp = 0;
    meteor->RoundFinished();
    meteor->AnimEvent("atk");  // nobody left: no meteor
    EXPECT_EQ(BaseBullet::ActiveCount(), 0);
    EXPECT_TRUE(meteor->IsFiring());
    meteor->RoundFinished();
    EXPECT_FALSE(meteor->IsFiring());
}

}  // namespace
}  // namespace unittest

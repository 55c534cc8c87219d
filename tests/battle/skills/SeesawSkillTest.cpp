// The seesaw: the arc lands where a walking target will be, then the projectile bounces on to
// enemies near it (never one already aimed at), striking what it passes, and ends after two bounces.
#include <gtest/gtest.h>

#include "battle/skills/SeesawSkill.h"
#include "tests/battle/skills/SkillScene.h"

namespace unittest {
namespace {

constexpr const char* kStone = "Assets/Prefab/Test/Seesaw.prefab";

class SeesawSkillTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        Reload(UnitDocWith(R"({"id": "t_seesaw", "mId": "t_seesaw", "camp": 1, "minionType": 205, "hp": 1, "atk": 30,
                               "skillId": 1081, "speed": 0, "scale": 1},)",
                           std::string(R"({"id": 1081, "level": 1, "atk": 1, "atk2": 1, "atk3": 1, "num": 1,
                                           "atkRange1": 4, "atkRange2": 1, "atkRange": 4, "speed": 6, "round": 1,
                                           "runRatio": 1, "roundAtkMax": 9, "prefab": ")") + kStone + R"("},)"));
        Template(kStone, {{"bullet", "SeesawBullet"},
                          {"collider", {{"shape", "circle"}, {"radius", 0.2}, {"isTrigger", true}}}});
    }
};

TEST_F(SeesawSkillTest, TheArcLeadsAWalkingTarget) {
    ZombieObject* walker = Body("e1", 0, 0);
    walker->agent->target = {0, -10, walker->transform()->position().z};  // its way in the plane
    walker->agent->speed = 1;
    PropObject* seesaw = Prop("t_seesaw", 0, -6.9f, walker->id());
    BaseSkill& s = *seesaw->defaultSkill;
    ASSERT_STREQ(s.KindName(), "SeesawSkill");
    s.OnTrigger();
    s.AnimEvent("atk");
    const std::vector<SeesawBullet*> stones = Flying<SeesawBullet>();
    ASSERT_EQ(stones.size(), 1u);
    EXPECT_NEAR(stones[0]->bezierTime, 1, 1e-3f);  // 6.9 units at 6.9 a second
    // One unit further along its way down from the aim point.
    EXPECT_NEAR(stones[0]->bezierEnd.y, stones[0]->bulletData.targetPos.y - 1, 1e-3f);
    EXPECT_FALSE(stones[0]->updateHit);               // no hits on the arc
}

TEST_F(SeesawSkillTest, ALandedStoneBouncesTwiceToFurtherEnemiesAndEnds) {
    struct Case {
        float passRatio;
        bool secondStruck, thirdStruck;
    };
    // Without a pierce the first enemy touched (the one landed on) ends it; with one it bounces
    // to the enemy near the landing and then to the next.
    const Case cases[] = {{0, false, false}, {1, true, true}};
    for (const Case& c : cases) {
        Row(1081).PassRatio = c.passRatio;
        Row(1081).PassNum = 9;
        const float x = c.passRatio > 0 ? 2.5f : -2.5f;
        ZombieObject* aimed = Body("e1", x, 0);
        ZombieObject* second = Body("e1", x, 2);
        ZombieObject* third = Body("e1", x, 4);
        ZombieObject* far = Body("e1", x, 9.5f);  // beyond the prop's ranges from the third
        for (ZombieObject* z : {aimed, second, third, far}) z->agent->speed = 0;
        PropObject* seesaw = Prop("t_seesaw", x, -3, aimed->id());
        BaseSkill& s = *seesaw->defaultSkill;
        s.OnTrigger();
        s.AnimEvent("atk");
        Run(150);
        EXPECT_LT(Hp(aimed), 100) << c.passRatio;
        EXPECT_EQ(Hp(second) < 100, c.secondStruck) << c.passRatio;
        EXPECT_EQ(Hp(third) < 100, c.thirdStruck) << c.passRatio;
        EXPECT_EQ(Hp(far), 100);
        EXPECT_TRUE(Flying<SeesawBullet>().empty());
    }
}

TEST_F(SeesawSkillTest, ALoneEnemyIsStruckByTheStoneThrownAtIt) {
    // Nothing else near to bounce to: the stone rolls on into its target rather than vanishing.
    for (float y : {0.0f, 3.0f}) {
        ZombieObject* lone = Body("e1", 0, y);
        lone->agent->speed = 0;
        PropObject* seesaw = Prop("t_seesaw", 0, -3, lone->id());
        BaseSkill& s = *seesaw->defaultSkill;
        s.OnTrigger();
        s.AnimEvent("atk");
        Run(150);
        EXPECT_LT(Hp(lone), 100) << y;
        EXPECT_TRUE(Flying<SeesawBullet>().empty()) << y;
    }
}

}  // namespace
}  // namespace unittest

// The death bomb: one blast where the unit fell, striking only the dead unit's enemies under it,
// at most RoundAtkMax of them, over an area that grows with BombRange.
#include <gtest/gtest.h>

#include "battle/skills/DeadBombSkill.h"
#include "tests/battle/skills/SkillScene.h"

namespace unittest {
namespace {

constexpr const char* kBlast = "Assets/Prefab/Test/DeadBomb.prefab";

class DeadBombSkillTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        Reload(UnitDocWith(R"({"id": "bomber", "mId": "bomber", "camp": 0, "hp": 100, "atk": 40, "skillId": 2001,
                                "passiveSkillId": [20011], "speed": 1, "scale": 1, "tElite": 1},)",
                           std::string(R"({"id": 20011, "level": 1, "atk": 1, "atk2": 1, "atk3": 1, "aoe": 1,
                                           "bombAtk": 1, "bombRange": 2, "roundAtkMax": 3, "round": 1,
                                           "bombPrefab": ")") + kBlast + R"("},)"));
        // A blast of radius 0.5 at scale 1: BombRange 2 covers one unit around the body.
        Template(kBlast, {{"bullet", "BombObject"},
                          {"collider", {{"shape", "circle"}, {"radius", 0.5}, {"isTrigger", true}}}});
    }
    // The bomber dies at the origin; the blast strikes on its "atk" event.
    void Explode(ZombieObject* bomber) {
        bomber->Data()->AddHp(-1000);
        bomber->OnHit(false);
        Run(3);
    }
};

TEST_F(DeadBombSkillTest, ADyingEnemyStrikesOnlyThePlayersUnitsUnderTheBlast) {
    ZombieObject* bomber = Body("bomber", 0, 0);
    ZombieObject* king = Body("k1", 0.4f, 0);
    ZombieObject* shield = Body("m1", -0.4f, 0.2f);
    ZombieObject* zombie = Body("e1", 0, 0.4f);     // the bomber's own camp
    ZombieObject* far = Body("m1", 2.5f, 0);        // outside the blast
    Explode(bomber);
    EXPECT_LT(Hp(king), 1000);
    EXPECT_LT(Hp(shield), 100);
    EXPECT_EQ(Hp(zombie), 100);
    EXPECT_EQ(Hp(far), 100);
    EXPECT_EQ(BaseBullet::ActiveCount(), 0);  // the blast went back to its pool
    EXPECT_EQ(Idle(kBlast), 1);
}

TEST_F(DeadBombSkillTest, TheBlastStrikesAtMostRoundAtkMaxAndGrowsWithBombRange) {
    struct Case {
        float bombRange;
        int32_t roundAtkMax;
        int struck;  // of three units 0.6 away, two 0.85 away and one 1.6 away (bodies of radius 0.3)
    };
    const Case cases[] = {{2, 3, 3}, {2, 6, 5}, {4, 6, 6}, {1, 6, 3}};
    for (const Case& c : cases) {
        Row(20011).BombRange = c.bombRange;
        Row(20011).RoundAtkMax = c.roundAtkMax;
        ZombieObject* bomber = Body("bomber", 0, 0);
        std::vector<ZombieObject*> near;
        for (int i = 0; i < 5; ++i) near.push_back(Body("m1", i < 3 ? -0.6f + 0.6f * i : 0, i < 3 ? 0.6f : -0.6f));
        near.push_back(Body("m1", 1.6f, 0));
        Explode(bomber);
        int struck = 0;
        for (ZombieObject* u : near) struck += Hp(u) < 100;
        EXPECT_EQ(struck, c.struck) << c.bombRange << " " << c.roundAtkMax;
        if (c.roundAtkMax == 3) {  // the first three the query returned, in creation order
            for (int i = 0; i < 3; ++i) EXPECT_LT(Hp(near[i]), 100) << i;
        }
        for (ZombieObject* u : near) u->Data()->mHp = 0, u->OnHit(false);
        Run(60);  // the bodies go
    }
}

TEST_F(DeadBombSkillTest, AUnitNoLongerRegisteredAtItsDeathMakesNoBlast) {
    ZombieObject* bomber = Body("bomber", 0, 0);
    ZombieObject* shield = Body("m1", 0.3f, 0);
    auto skill = SkillOf(20011, *bomber);
    units->zombies.erase(bomber->id());
    skill->OnDead(bomber->GetPos());
    Run(3);
    EXPECT_EQ(Hp(shield), 100);
}

}  // namespace
}  // namespace unittest

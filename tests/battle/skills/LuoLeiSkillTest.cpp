// The thunder strike: a volley on different nearby enemies FireInterval apart, each dealing its
// owner's attack (not the struck enemy's), the blast only on a last index that found a target,
// a strike on a target already gone landing without damage, and the passive trigger's chance.
#include <gtest/gtest.h>

#include "battle/skills/LuoLeiSkill.h"
#include "tests/battle/skills/BeamScene.h"

namespace beamtest {
namespace {

class LuoLeiTest : public BeamScene {
protected:
    LuoLeiSkill& Thunder(int32_t num) {
        Row(10512, [&](SkillData& d) {
            d.Num = num;
            d.FireInterval = 0.3f;
            d.BombAtk = 1;
            d.RunRatio = 1;
            d.Prefab = "Test/Thunder";
        });
        Template("Test/Thunder", {{"bullet", "LuoLeiBullet"}, {"landAfter", 0.2}});
        thunder = Own<LuoLeiSkill>(10512);
        owner->Data()->atkAddition = 9;  // attack 100; the enemies' own is 10
        return *thunder;
    }
    std::vector<LuoLeiBullet*> Strikes() { return Shots<LuoLeiBullet>(); }
    std::unique_ptr<LuoLeiSkill> thunder;
};

TEST_F(LuoLeiTest, AVolleyStrikesDifferentEnemiesWithItsOwnersAttack) {
    LuoLeiSkill& t = Thunder(3);
    ZombieObject* a = Enemy(0, -4);
    ZombieObject* b = Enemy(1, -3);
    t.OnTrigger();
    Step(t, 0.1f);  // the first strike appears on the nearest enemy
    auto shown = Strikes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->bulletData.targetId, a->id());
    EXPECT_FALSE(shown[0]->bomb);  // the third index found nobody: no strike carries the blast
    Step(t, 0.1f);
    Step(t, 0.1f);  // lands 0.2 s after it appeared
    EXPECT_EQ(Lost(a), 100);
    EXPECT_EQ(Lost(b), 0);
    for (int i = 0; i < 4; ++i) Step(t, 0.1f);  // the second 0.3 s after the first, then lands
    EXPECT_EQ(Lost(b), 100);
    EXPECT_TRUE(Strikes().empty());
    EXPECT_TRUE(t.IsFiring());  // a passive's volley never ends its firing
}

TEST_F(LuoLeiTest, TheLastStrikeCarriesTheBlastAndAGoneTargetTakesNothing) {
    LuoLeiSkill& t = Thunder(2);
    ZombieObject* a = Enemy(0, -4);
    ZombieObject* b = Enemy(1, -3);
    t.OnTrigger();
    Step(t, 0.1f);
    a->Data()->mHp = 0;  // dies under its strike: it lands without damage
    for (int i = 0; i < 3; ++i) Step(t, 0.1f);
    auto shown = Strikes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->bulletData.targetId, b->id());
    EXPECT_TRUE(shown[0]->bomb);
    EXPECT_EQ(Lost(a), 100000);
}

TEST_F(LuoLeiTest, ThePassiveFiresWithItsRunRatio) {
    LuoLeiSkill& t = Thunder(1);
    Enemy(0, -4);
    struct Case {
        float ratio, roll;
        bool fires;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 0.99f, true}, Case{0.5f, 0.5f, false}, Case{0.5f, 0.4f, true}}) {
        t.data->RunRatio = c.ratio;
        t.isFiring = false;
        random.value = c.roll;
        t.OnDefaultSkillTrigger();
        EXPECT_EQ(t.IsFiring(), c.fires) << c.ratio << " " << c.roll;
    }
}

}  // namespace
}  // namespace beamtest

// The holy light: every living player unit blessed, the first Param1 (halves to even) wounded
// ones lit in registry order, each healed by its light's "Show", the bomb light striking the
// enemies around its unit, and a light asset without its parts doing without them.
#include <gtest/gtest.h>

#include "battle/skills/ShengGuangSkill.h"
#include "battle/units/AnimEventRelease.h"
#include "engine/Log.h"
#include "tests/battle/skills/BeamScene.h"

namespace beamtest {
namespace {

class HolyLightTest : public BeamScene {
protected:
    ShengGuangSkill& Holy(float count, float bombAtk = 0) {
        Row(10712, [&](SkillData& d) {
            d.Param1 = count;
            d.Param2 = 0.5f;
            d.BombAtk = bombAtk;
            d.BombRange = 2;
            d.Prefab = "Test/Holy";
            d.selfBuffs.insert_or_assign(9, BuffData(9, 1, 5, 0.1f, 1));
        });
        Template("Test/Holy",
                 {{"sprite", "Assets/Sprites/Effect/heal.png"},
                  {"children",
                   {{{"name", "bomb"}, {"collider", {{"shape", "circle"}, {"radius", 0.5}, {"isTrigger", true}}}}}}});
        holy = Own<ShengGuangSkill>(10712);
        return *holy;
    }
    // A wounded player unit: 9 hit points at most, `hp` left.
    ZombieObject* Minion(float x, int32_t hp) {
        ZombieObject* m = Make("m1", x, -3);
        m->Data()->mHpMax = 9;
        m->Data()->mHp = hp;
        return m;
    }
    std::vector<AnimEventRelease*> Lights() {
        std::vector<AnimEventRelease*> out;
        engine::Transform* fly = root.Layer(1);
        for (int i = 0; i < fly->childCount(); ++i)
            if (auto* r = fly->GetChild(i)->gameObject()->GetComponent<AnimEventRelease>();
                r && r->gameObject()->activeSelf())
                out.push_back(r);
        return out;
    }
    std::unique_ptr<ShengGuangSkill> holy;
};

TEST_F(HolyLightTest, TheFirstWoundedAreLitAndHealedAndEveryoneIsBlessed) {
    struct Case {
        float count;
        int wounded;
        std::size_t lights;
    };
    for (const Case& c : {Case{2.5f, 5, 2}, Case{3.5f, 5, 4}, Case{3, 1, 1}}) {
        SCOPED_TRACE(c.count);
        for (const auto& [id, z] : units->zombies) z.Get()->Data()->mHp = 0;
        ShengGuangSkill& h = Holy(c.count);
        std::vector<ZombieObject*> hurt;
        for (int i = 0; i < c.wounded; ++i) hurt.push_back(Minion(static_cast<float>(i) - 2, 3));
        ZombieObject* whole = Minion(3, 9);
        h.OnTrigger();
        const auto lights = Lights();
        ASSERT_EQ(lights.size(), c.lights);
        EXPECT_TRUE(whole->ContainsBuff(9));  // blessed, not lit
        EXPECT_TRUE(hurt.back()->ContainsBuff(9));
        lights[0]->Raise("Show");  // 0.5 × 9 = 4.5: four hit points
        EXPECT_EQ(hurt[0]->Data()->mHp, 7);
        EXPECT_EQ(whole->Data()->mHp, 9);
        for (AnimEventRelease* l : lights) l->Raise("Hide");
        EXPECT_TRUE(Lights().empty());
    }
}

TEST_F(HolyLightTest, ABombLightStrikesTheEnemiesAroundItsUnit) {
    ShengGuangSkill& h = Holy(1, 1);
    owner->Data()->atkAddition = 9;  // attack 100
    ZombieObject* lit = Minion(0, 3);
    ZombieObject* near = Enemy(0.5f, -3);
    ZombieObject* far = Enemy(4, 6);
    h.OnTrigger();
    EXPECT_EQ(Lost(near), 100);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(lit->Data()->mHp, 3);  // healed only at "Show"
}

TEST_F(HolyLightTest, ALightWithoutItsPartsHealsWithOneWarning) {
    Holy(2, 1);
    holy->data->Prefab = "Test/BareHoly";
    Template("Test/BareHoly", {{"sprite", "Assets/Sprites/Effect/heal.png"}});
    Minion(0, 3);
    Minion(1, 3);
    engine::LogCapture log;
    holy->OnTrigger();
    ASSERT_EQ(Lights().size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);  // the state and the child, once each
}

}  // namespace
}  // namespace beamtest

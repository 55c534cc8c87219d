// The arrow rain: one "atk" ends the firing; on a draw r <= TrapRatio it lays a field on the
// archer's living target, which strikes the enemy camp whichever camp the archer serves, and
// without a living target nothing is drawn or laid.
#include <gtest/gtest.h>

#include "battle/skills/JianYuSkill.h"
#include "battle/skills/TrapObject.h"
#include "tests/battle/skills/PassiveScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

class JianYuSkillTest : public PassiveScene {
protected:
    ScriptedRandom random;
};

TEST_F(JianYuSkillTest, OneAtkMayLayAFieldOnTheTargetThatStrikesTheEnemyCamp) {
    const std::string key = "Assets/Prefab/Test/ArrowRain.prefab";
    Pooled(key);
    auto trap = std::make_shared<TrapData>();
    trap->Prefab = {key};
    trap->Range = 2;
    trap->Duriation = 3;
    trap->Interval = 1;
    trap->RoundAtkMax = 5;
    trap->Atk = 1;
    Row().trapData = trap;
    Row().TrapRatio = 0.4f;

    struct Case {
        const char* archer;
        float r;
        bool targetAlive;
        bool laid;
    };
    for (const Case c : {Case{"m1", 0.4f, true, true}, Case{"m1", 0.41f, true, false},
                         Case{"m1", 0.0f, false, false}, Case{"e1", 0.1f, true, true}}) {
        SCOPED_TRACE(std::string(c.archer) + " r=" + std::to_string(c.r));
        const bool player = std::string(c.archer) == "m1";
        ZombieObject* archer = Make(c.archer, 0, -4);
        // One unit of each camp where the target stands; the target is the one the archer fights.
        ZombieObject* enemy = Make("e1", 1, 2);
        ZombieObject* ally = Make("m1", 1.2f, 2);
        ZombieObject* target = player ? enemy : ally;
        archer->TargetId(target->id());
        if (!c.targetAlive) target->Data()->mHp = 0;
        auto rain = Skill<JianYuSkill>(archer);
        EXPECT_EQ(rain->anim, "skill");
        EXPECT_TRUE(rain->TimeSkill);
        random.asked.clear();
        random.floats = {c.r};
        rain->OnTrigger();
        ASSERT_TRUE(rain->IsFiring());
        const int before = ground->transform()->childCount();
        rain->AnimEvent("atk");
        EXPECT_FALSE(rain->IsFiring());
        if (!c.targetAlive) {
            EXPECT_TRUE(random.asked.empty());
        }

        TrapObject* laid = nullptr;
        for (int i = before; i < ground->transform()->childCount(); ++i)
            if (auto* t = ground->transform()->GetChild(i)->gameObject()->GetComponent<TrapObject>(); t && t->Armed())
                laid = t;
        ASSERT_EQ(laid != nullptr, c.laid);
        if (!laid) continue;
        EXPECT_FLOAT_EQ(laid->transform()->localPosition().x, target->GetPos().x);
        EXPECT_FLOAT_EQ(laid->transform()->localPosition().z, 2);  // depth follows the target's y
        EXPECT_LT(Hp(enemy), 100);
        EXPECT_EQ(Hp(ally), 100);
        laid->Release();
    }
}

}  // namespace
}  // namespace unittest

// The elite mage's passives: split missiles to random other enemies (never the default skill's
// target, fewer when fewer are in range, r < Param1) and the trap at a first hit (r <= TrapRatio,
// its depth the bullet's y).
#include <gtest/gtest.h>

#include "battle/skills/AwaitedShots.h"
#include "battle/skills/BaseBullet.h"
#include "battle/skills/MoFaShiEliteSplitSkill.h"
#include "battle/skills/MoFaShiEliteTrapSkill.h"
#include "battle/skills/TrapObject.h"
#include "tests/battle/skills/PassiveScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

// Checks two passives of an elite mage against draws scripted through random. Each test fills the
// shared skill row first, then builds a skill on it and calls the hook the battle would call. The
// split test swaps the homing launcher for a recorder and reads the BulletData it was given, while
// the trap test lets placement run and searches the ground layer for armed traps.
class MageEliteTest : public PassiveScene {
protected:
    // The launcher is a global and the recorder captures a test's locals by reference, so it must
    // be put back before those dead references can be called.
    void TearDown() override {
        awaited_shots::homing = awaited_shots::ShowTemplateBullet;
        PassiveScene::TearDown();
    }
    ScriptedRandom random;
};

TEST_F(MageEliteTest, SplitMissilesAvoidTheDefaultTargetAndEachOther) {
    const std::string key = "Assets/Prefab/Test/Missile.prefab";
    Pooled(key);
    auto split = std::make_shared<QuickType::Skill>();
    split->Prefab = key;
    split->AtkRange1 = 3;
    split->AtkRange2 = 1;
    split->AtkRange = 3;
    split->Atk = 2;
    split->Atk2 = split->Atk3 = 1;
    Row().splitData = split;
    // Three are asked for, but only the unit at (1.5, 1), about 1.8 away, is both within range 3
    // and not the default target, so a passing roll yields one missile.
    Row().Split = 3;
    std::vector<BulletData> missiles;
    awaited_shots::homing = [&](engine::GameObject*, BaseSkill&, const BulletData& d, engine::Vector2, const std::string&) {
        missiles.push_back(d);
    };
    ZombieObject* mage = Make("m1", 0, 0);
    ZombieObject* target = Make("e1", 0, 1);   // the nearest: the default skill's target
    ZombieObject* other = Make("e1", 1.5f, 1);
    Make("e1", 4, 4);  // out of range
    struct Case {
        float ratio, draw;
        std::size_t missiles;
    };
    // The roll passes only when the draw is strictly below the ratio: 0.49 against 0.5 fires, 0.5
    // against 0.5 does not, and ratio 0 fails even on a draw of 0.
    for (const Case c : {Case{1, 0, 1u}, Case{0, 0, 0u}, Case{0.5f, 0.5f, 0u}, Case{0.5f, 0.49f, 1u}}) {
        Row().Param1 = c.ratio;
        missiles.clear();
        auto s = Skill<MoFaShiEliteSplitSkill>(mage);
        random.floats = {c.draw};
        s->OnDefaultSkillTrigger();
        ASSERT_EQ(missiles.size(), c.missiles) << c.ratio << " " << c.draw;
        // A failed roll leaves nothing to index, so the checks below need this skip.
        if (missiles.empty()) continue;
        EXPECT_EQ(missiles[0].targetId, other->id());
        EXPECT_NE(missiles[0].targetId, target->id());
        EXPECT_TRUE(missiles[0].isSplit);
        EXPECT_FALSE(missiles[0].canSplit);
        EXPECT_FLOAT_EQ(missiles[0].atkF, 2 * mage->GetAtk());
    }
}

TEST_F(MageEliteTest, ATrapFallsWhereTheFirstHitWas) {
    const std::string key = "Assets/Prefab/Test/MageTrap.prefab";
    Pooled(key);
    auto trap = std::make_shared<TrapData>();
    trap->Prefab = {key};
    trap->Range = 1;
    trap->Duriation = 3;
    trap->Interval = 1;
    trap->RoundAtkMax = 3;
    Row().trapData = trap;
    Row().TrapRatio = 1;
    ZombieObject* mage = Make("m1", 0, 0);
    auto s = Skill<MoFaShiEliteTrapSkill>(mage);
    engine::GameObject* shot = engine::GameObject::Create("Fireball", shots);
    auto* fireball = shot->AddComponent<BaseBullet>();
    fireball->bulletData.atkF = 25;
    // Different x and y values make a swapped axis show up in the position checks.
    shot->transform()->SetPosition({0.5f, 2.5f, 0});
    // The struck unit is passed as null, so the position can come only from the bullet. Two hits
    // must leave two traps.
    for (int hit = 0; hit < 2; ++hit) {
        random.floats = {1};  // r = TrapRatio still places it
        s->OnDefaultSkillFirstHit(nullptr, fireball);
    }
    int armed = 0;
    for (int i = 0; i < ground->transform()->childCount(); ++i) {
        engine::Transform* t = ground->transform()->GetChild(i);
        if (auto* placed = t->gameObject()->GetComponent<TrapObject>(); placed && placed->Armed()) {
            ++armed;
            EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
            EXPECT_FLOAT_EQ(t->localPosition().z, 2.5f);  // the depth follows the bullet's y
        }
    }
    EXPECT_EQ(armed, 2);
}

}  // namespace
}  // namespace unittest

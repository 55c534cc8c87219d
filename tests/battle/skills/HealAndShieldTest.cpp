// The healer's passive (the player's side in registry order, a share of maximum hit points
// rounded half to even, healed at the effect's "Show" and released at its "Hide") and the magic
// shield (self buffs on birth, a burst when the shield ends, whose strikes share one round).
#include <gtest/gtest.h>

#include "battle/skills/BombObject.h"
#include "engine/AnimatorController.h"
#include "battle/skills/HealSkill.h"
#include "battle/skills/MoFaDunSKill.h"
#include "battle/skills/AnimEventRelease.h"
#include "tests/battle/skills/PassiveScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

// A burst whose frame a test runs by hand (the scene's frame loop does not run here).
struct HandBurst : BombObject {
    void Frame() { Update(); }
};

class HealAndShieldTest : public PassiveScene {
protected:
    static constexpr const char* kHeal = "Assets/Prefab/Test/Heal.prefab";
    static constexpr const char* kBurst = "Assets/Prefab/Test/Burst.prefab";
    void SetUp() override {
        PassiveScene::SetUp();
        // The heal effect: "Show" at 0.2 s, "Hide" at 0.6 s of its animation.
        heals = Pooled(kHeal, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("Heal", parent);
            go->AddComponent<AnimEventRelease>();
            engine::AnimatorController c;
            c.defaultState = "Show";
            engine::AnimatorStateData show;
            show.name = "Show";
            show.length = 0.6f;
            show.loop = false;
            show.events = {{0.2f, "Show", ""}, {0.6f, "Hide", ""}};
            c.states = {show};
            go->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::Shared(c));
            return go;
        });
        Pooled(kBurst, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("Burst", parent);
            auto* shape = go->AddComponent<engine::CircleCollider2D>();
            shape->SetRadius(0.5f);
            shape->SetIsTrigger(true);
            go->AddComponent<HandBurst>()->collide = engine::Handle<engine::Collider2D>(shape);
            return go;
        });
        Row().Prefab = kHeal;
        Row().BombPrefab = kBurst;
    }
    // The heal effects now out of their pool.
    std::vector<AnimEventRelease*> Effects() { return OnShotLayer<AnimEventRelease>(); }
    // Plays each effect's animation on by `seconds`.
    static void Play(const std::vector<AnimEventRelease*>& effects, float seconds) {
        for (AnimEventRelease* e : effects) e->FindAnimator()->Advance(seconds);
    }
    Pool* heals = nullptr;
    ScriptedRandom random;
};

TEST_F(HealAndShieldTest, HealsThePlayersSideInRegistryOrderAtShow) {
    Row().RunRatio = 1;
    Row().Param1 = 3;
    Row().Param2 = 0.25f;
    ZombieObject* shaman = Make("e1", 0, 3);  // an enemy's skill heals the player's side too
    ZombieObject* dead = Make("m1", 1, 0);
    ZombieObject* first = Make("m1", 2, 0);
    ZombieObject* second = Make("k1", 3, 0);
    dead->Data()->mHp = 0;
    first->Data()->mHpMax = 10;
    second->Data()->mHpMax = 30;
    first->Data()->mHp = second->Data()->mHp = 1;
    shaman->Data()->mHp = 50;
    auto s = Skill<HealSkill>(shaman);
    s->OnDefaultSkillTrigger();
    std::vector<AnimEventRelease*> effects = Effects();
    ASSERT_EQ(effects.size(), 2u);  // the third pass finds nobody
    EXPECT_FLOAT_EQ(effects[0]->transform()->localPosition().x, 2);
    EXPECT_FLOAT_EQ(effects[0]->transform()->localPosition().z, effects[0]->transform()->localPosition().y);
    EXPECT_EQ(first->Data()->mHp, 1);  // nothing before the effect shows
    Play(effects, 0.3f);
    EXPECT_EQ(first->Data()->mHp, 1 + 2);    // 2.5 rounds to 2
    EXPECT_EQ(second->Data()->mHp, 1 + 8);   // 7.5 rounds to 8
    EXPECT_EQ(shaman->Data()->mHp, 50);
    EXPECT_EQ(dead->Data()->mHp, 0);
    Play(effects, 0.4f);
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(heals->objectPool().CountInactive(), 2);
}

TEST_F(HealAndShieldTest, TheHealRollsItsRunRatio) {
    Row().Param1 = 1;
    Row().Param2 = 1;
    ZombieObject* me = Make("m1", 0, 0);
    struct Case {
        float ratio, draw;
        bool heals;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 0.99f, true}, Case{1, 1, false}}) {
        Row().RunRatio = c.ratio;
        me->Data()->mHp = 1;
        random.floats = {c.draw};
        auto s = Skill<HealSkill>(me);
        s->OnDefaultSkillTrigger();
        Play(Effects(), 1);
        EXPECT_EQ(me->Data()->mHp > 1, c.heals) << c.ratio << " " << c.draw;
    }
}

TEST_F(HealAndShieldTest, TheShieldComesOnBirthAndItsBurstsShareOneRound) {
    Row().selfBuffs.insert_or_assign(10, BuffData(10, 1, 5, 0, 0));
    Row().RunRatio = 0;  // a draw of exactly 0 still bursts (r <= RunRatio)
    Row().RoundAtkMax = 2;
    Row().BombRange = 2;
    ZombieObject* mage = Make("m1", 0, 0);
    std::vector<ZombieObject*> foes;
    for (int i = 0; i < 3; ++i) foes.push_back(Body("e1", -0.3f + 0.3f * i, 0.2f));
    ZombieObject* friendBeside = Body("m1", 0.2f, -0.2f);
    auto s = Skill<MoFaDunSKill>(mage);
    s->OnReady();
    EXPECT_TRUE(mage->ContainsBuff(10));

    auto burst = [&] {  // the foes struck by one burst
        std::vector<int32_t> before;
        for (ZombieObject* f : foes) before.push_back(Hp(f));
        s->OnMagicShieldRemove();
        EXPECT_FALSE(s->IsFiring());  // the firing ends at once; the burst goes on by itself
        for (HandBurst* b : OnShotLayer<HandBurst>()) b->Frame();
        int struck = 0;
        for (std::size_t i = 0; i < foes.size(); ++i) struck += Hp(foes[i]) != before[i];
        return struck;
    };
    EXPECT_EQ(burst(), 2);
    EXPECT_EQ(burst(), 0);  // nothing restarts the round: the next burst strikes none
    EXPECT_EQ(Hp(friendBeside), 100);

    Row().selfBuffs.clear();
    ZombieObject* bare = Make("m1", 3, 0);
    auto none = Skill<MoFaDunSKill>(bare);
    none->OnReady();
    EXPECT_FALSE(bare->ContainsBuff(10));
}

}  // namespace
}  // namespace unittest

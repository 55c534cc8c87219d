// Ground spikes: a series goes under different enemies, one after another, and ends the firing
// when no enemy is left; each spike strikes only the other camp in it; kills in the last round
// may add rounds; a series outlives its boss but not the reuse of its object; the stone effects
// rise at the boss's points, a missing point or effect animation being skipped with one warning.
#include <gtest/gtest.h>

#include "battle/skills/BaseBullet.h"
#include "battle/skills/DiCiSkill.h"
#include "engine/Log.h"
#include "tests/battle/skills/BossScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

constexpr const char* kSpike = "Assets/Prefab/Game/Effect/Skill/Spike.prefab";

class DiCiSkillTest : public BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        Blast(kSpike, 0.5f);
        SkillData& row = Row(20411);
        row.BombPrefab = kSpike;
        row.BombRange = 1;
        row.Num = 3;
        row.FireInterval = 0.2f;
        row.AtkRange = row.AtkRange1 = 8;
        row.Round = 2;
    }
    // One step of 0.1 s of battle time: due spikes are raised and blasts strike.
    void Step() { Frames(5); }
};

TEST_F(DiCiSkillTest, ASeriesGoesUnderEachEnemyOnceThenEndsTheFiring) {
    ZombieObject* boss = Body("e1", 0, 5);
    ZombieObject* near = Body("m1", 0, 3);
    ZombieObject* far = Body("m1", 2, 1);
    ZombieObject* ally = Body("e1", 2.2f, 1);  // stands in the second spike, of the boss's own camp
    auto spikes = Give<DiCiSkill>(boss, 20411);
    EXPECT_EQ(spikes->anim, "skill2");
    ASSERT_TRUE(spikes->IsTargetReady());
    int ended = 0;
    spikes->OnSkillEnd.Add([&] { ++ended; });
    spikes->OnTrigger();
    spikes->AnimEvent("atk");
    EXPECT_FALSE(Hurt(near));  // nothing inside the call
    Step();
    EXPECT_TRUE(Hurt(near));
    EXPECT_FALSE(Hurt(far));
    Step();
    Step();
    EXPECT_TRUE(Hurt(far));
    EXPECT_FALSE(Hurt(ally));
    EXPECT_TRUE(spikes->IsFiring());
    Step();
    Step();  // the third spike finds no enemy left in the series
    EXPECT_FALSE(spikes->IsFiring());
    EXPECT_EQ(ended, 1);
}

TEST_F(DiCiSkillTest, OnlyKillsInTheLastRoundAddRounds) {
    ScriptedRandom random;  // every draw 0
    ZombieObject* boss = Body("e1", 0, 5);
    Row(20411).KillComboRatio = 1;
    auto spikes = Give<DiCiSkill>(boss, 20411);
    spikes->OnTrigger();
    spikes->OnKillUnit();
    EXPECT_EQ(spikes->roundLimit, 2);  // first of two rounds
    spikes->RoundFinished();
    spikes->OnKillUnit();
    EXPECT_EQ(spikes->roundLimit, 3);
    spikes->RoundFinished();
    spikes->OnKillUnit();  // the added round is the last one now
    EXPECT_EQ(spikes->roundLimit, 4);
    Row(20411).KillComboRatio = 0;
    spikes->RoundFinished();
    spikes->OnKillUnit();
    EXPECT_EQ(spikes->roundLimit, 4);
}

TEST_F(DiCiSkillTest, ASeriesOutlivesItsBossButNotTheReuseOfItsObject) {
    ZombieObject* a = Body("e1", -2, 5);
    ZombieObject* b = Body("e1", 2, 5);
    ZombieObject* underA = Body("m1", -2, 3);
    ZombieObject* underB = Body("m1", 2, 3);
    Row(20411).Num = 1;
    Row(20411).FireInterval = 0;
    auto dead = Give<DiCiSkill>(a, 20411);
    auto reused = Give<DiCiSkill>(b, 20411);
    for (DiCiSkill* s : {dead.get(), reused.get()}) {
        s->OnTrigger();
        s->AnimEvent("atk");
    }
    a->Data()->mHp = 0;     // died with its spike scheduled: the spike still rises
    b->Data()->id = 99999;  // its object now serves another unit: the spike is dropped
    Step();
    EXPECT_TRUE(Hurt(underA));
    EXPECT_FALSE(Hurt(underB));
}

TEST_F(DiCiSkillTest, StoneEffectsRiseAtTheBossPointsAndAMissingOneIsSkippedWithOneWarning) {
    Template(DiCiSkill::kStoneEffect, {{"id", "stone"}, {"animator", "Assets/Animators/effect.json"}});
    ZombieObject* boss = Body("e1", 0, 5);
    engine::GameObject::Create("left_eff", boss->gameObject())->transform()->SetLocalPosition({-0.5f, 0.2f, 0});
    auto spikes = Give<DiCiSkill>(boss, 20411);
    engine::LogCapture log;
    spikes->AnimEvent("left_eff");
    engine::Transform* layer3 = root.Layer(3);
    ASSERT_EQ(layer3->childCount(), 1u);
    engine::GameObject* stone = layer3->GetChild(0)->gameObject();
    const engine::Vector3 at = stone->transform()->position();
    const engine::Vector3 want = boss->gameObject()->FindChild("left_eff")->transform()->position();
    EXPECT_FLOAT_EQ(at.x, want.x);
    EXPECT_FLOAT_EQ(at.y, want.y);
    Frames(30);  // its "recycle" puts it back into its pool
    EXPECT_EQ(layer3->childCount(), 0u);
    EXPECT_FALSE(stone->activeSelf());
    spikes->AnimEvent("right_eff");
    spikes->AnimEvent("right_eff");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace unittest

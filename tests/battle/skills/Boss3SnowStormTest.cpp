// The snowstorm: waves one more or one fewer than the row's count, a storm effect that stays for
// its computed time, snowballs that fall on the same slant onto random points near the boss and
// burst on the other camp only, and a kill that throws an extra wave at once.
#include <gtest/gtest.h>

#include "battle/skills/BaseBullet.h"
#include "battle/skills/Boss3SnowStorm.h"
#include "tests/battle/skills/BossScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

constexpr const char* kBall = "Assets/Prefab/Game/Bullet/TestSnowball.prefab";
constexpr const char* kBurst = "Assets/Prefab/Game/Effect/TestSnowBurst.prefab";

class Boss3SnowStormTest : public BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        Template(kBall,
                 {{"id", "ball"}, {"bullet", "SnowBullet"}, {"collider", {{"shape", "circle"}, {"radius", 0.2}}}});
        Blast(kBurst, 0.5f);
        Template(Boss3SnowStorm().effect, {{"id", "storm"}});
        SkillData& row = Row(20331);
        row.Prefab = kBall;
        row.BombPrefab = kBurst;
        row.BombRange = 1;
        row.Speed = 10;
        row.Num = 2;
        row.FireInterval = 0.1f;
        row.Round = 2;
    }
};

TEST_F(Boss3SnowStormTest, WavesAreOneMoreOrOneFewerAndTheStormLastsItsTime) {
    ScriptedRandom random;
    ZombieObject* boss = Body("b1", 0, 5);
    Row(20331).Num = 5;
    auto storm = Give<Boss3SnowStorm>(boss, 20331);
    EXPECT_EQ(storm->anim, "skill");
    for (auto [draw, size] : {std::pair{0.6f, 6}, std::pair{0.5f, 4}, std::pair{0.0f, 4}, std::pair{1.0f, 6}}) {
        random.floats = {draw};
        EXPECT_EQ(storm->WaveSize(), size) << draw;
    }
    random.floats = {0.9f};  // a wave of 6
    storm->OnTrigger();
    EXPECT_NEAR(storm->EffectTime(), 1.35f * (0.6f + 0.6f + 1.1180339f), 1e-4f);
    ASSERT_TRUE(storm->effectGo);
    engine::GameObject* effect = storm->effectGo.Get();
    Frames(60, 0.05f);  // 3 s
    EXPECT_TRUE(effect->activeSelf());
    Frames(4, 0.05f);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(Boss3SnowStormTest, SnowballsFallOnOneSlantAndBurstOnTheOtherCampOnly) {
    ScriptedRandom random;
    ZombieObject* boss = Body("b1", 0, 5);
    ZombieObject* hero = Body("m1", 0, 3);
    ZombieObject* ally = Body("e1", 0.3f, 3);
    auto storm = Give<Boss3SnowStorm>(boss, 20331);
    random.floats = {0, 0, 0.5f, 0.3f};  // waves of one; the ball lands at (0, 5 − 5 + 10 × 0.3)
    storm->OnTrigger();
    storm->AnimEvent("atk");
    Frames(2, 0.05f);
    ASSERT_EQ(root.Layer(1)->childCount(), 2u);  // the storm effect and the ball
    BaseBullet* ball = root.Layer(1)->GetChild(1)->GetComponent<BaseBullet>();
    ASSERT_TRUE(ball);
    EXPECT_FLOAT_EQ(ball->bulletData.startPos.x, -5);
    EXPECT_FLOAT_EQ(ball->bulletData.startPos.y, 13);
    EXPECT_FALSE(ball->bulletData.forceWindow);
    const engine::Vector3 p = ball->transform()->position();
    EXPECT_NEAR((p.y - 3) / (p.x - 0), -2, 1e-3f);  // on the line from (−5, 13) to (0, 3)
    Frames(26, 0.05f);
    EXPECT_TRUE(Hurt(hero));
    EXPECT_FALSE(Hurt(ally));
    EXPECT_TRUE(ball->removed);
}

TEST_F(Boss3SnowStormTest, AKillDuringTheStormThrowsAnExtraWaveAtOnce) {
    ScriptedRandom random;
    ZombieObject* boss = Body("b1", 0, 5);
    Row(20331).KillComboRatio = 1;
    auto storm = Give<Boss3SnowStorm>(boss, 20331);
    random.floats = {0.9f};  // waves of three
    storm->OnTrigger();
    storm->OnKillUnit();
    Frames(12, 0.02f);  // past 0.2 s: the extra wave has fallen into the air
    EXPECT_EQ(BaseBullet::ActiveCount(), 3);
    Row(20331).KillComboRatio = 0;
    storm->OnKillUnit();
    Frames(12, 0.02f);
    EXPECT_EQ(BaseBullet::ActiveCount(), 3);
}

}  // namespace
}  // namespace unittest

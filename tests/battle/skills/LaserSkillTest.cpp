// The laser: chains found near each other, ticks that weaken along the chain and ramp on a kept
// first target, kills that lengthen the firing, replacement of lost targets, lines without a
// target, and the end of the firing.
#include <gtest/gtest.h>

#include "battle/skills/LaserBullet.h"
#include "battle/skills/LaserSkill.h"
#include "core/AudioManager.h"
#include "engine/GameObject.h"
#include "tests/battle/skills/BeamScene.h"

namespace beamtest {
namespace {

using Ids = std::vector<int32_t>;

class LaserTest : public BeamScene {
protected:
    LaserSkill& Laser(int32_t num, int32_t pass, float param3 = 0, const char* sound = "") {
        Row(1071, [&](SkillData& d) {
            d.AtkSound = sound;
            d.Num = num;
            d.PassNum = pass;
            d.PassAttenuation = 0.5f;
            d.Time = 3;
            d.Interval = 0.5f;
            d.Param1 = 0.1f;  // kept-attack ramp per tick, capped at 1.5
            d.Param2 = 0.5f;
            d.Param3 = param3;  // firing lengthened per kill of a first target, capped at 1.2
            d.Param4 = 0.2f;
            d.RoundAtkMax = 1;  // ticks are not capped by it
        });
        laser = Own<LaserSkill>(1071);
        return *laser;
    }
    std::unique_ptr<LaserSkill> laser;
};

TEST_F(LaserTest, AChainWeakensAlongItsLinksAndRampsOnAKeptFirstTarget) {
    LaserSkill& l = Laser(1, 3);
    ZombieObject* far = Enemy(0, 0);
    ZombieObject* near = Enemy(0, -4);
    ZombieObject* mid = Enemy(0.5f, -2);
    l.OnTrigger();
    ASSERT_TRUE(l.IsFiring());
    EXPECT_EQ(l.lineTargetIds[0], (Ids{near->id(), mid->id(), far->id(), -1}));
    Step(l, 0.25f);  // the first tick falls in the first step
    EXPECT_EQ(Lost(near), 10);
    EXPECT_EQ(Lost(mid), 5);  // 0.5 × 10 × 1.1: the ramp is applied after the first link's strike
    EXPECT_EQ(Lost(far), 2);
    // Ticks at 0.25, 0.5, 1, 1.5, 2, 2.5 and 3 s: 10, 11, … on the kept first target, capped at 15.
    for (int i = 0; i < 11; ++i) Step(l, 0.25f);
    EXPECT_TRUE(l.IsFiring());
    EXPECT_EQ(Lost(near), 10 + 11 + 12 + 13 + 14 + 15 + 15);
    Step(l, 0.25f);
    EXPECT_FALSE(l.IsFiring());
    EXPECT_TRUE(l.lineTargetIds.empty());
    EXPECT_FLOAT_EQ(l.CdTime, 0.25f);  // the cooldown runs from the end of the firing
}

TEST_F(LaserTest, ALostFirstTargetIsReplacedAndItsKillLengthensTheFiring) {
    LaserSkill& l = Laser(1, 2, 0.2f);
    ZombieObject* first = Enemy(0, -4, 15);
    ZombieObject* next = Enemy(0, -2);
    ZombieObject* last = Enemy(0, 0);
    l.OnTrigger();
    Step(l, 0.25f);
    Step(l, 0.25f);  // the second tick kills the first target
    EXPECT_TRUE(first->IsDead());
    EXPECT_FLOAT_EQ(l.curKillTimeRatio, 1.2f);
    Step(l, 0.25f);  // re-targeted from position 0; the ramp starts again
    EXPECT_EQ(l.lineTargetIds[0], (Ids{next->id(), last->id(), -1}));
    EXPECT_FLOAT_EQ(l.lineKeepAtkRatios[0], 1);
    for (int i = 0; i < 12; ++i) Step(l, 0.25f);
    EXPECT_TRUE(l.IsFiring());  // 3.75 s: past the row's 3 s, within 3 × 1.2
    Step(l, 0.25f);
    EXPECT_FALSE(l.IsFiring());
}

TEST_F(LaserTest, ALineWithoutATargetStaysEmptyAndAGoneOwnerEndsTheFiring) {
    LaserSkill& l = Laser(2, 2);
    ZombieObject* only = Enemy(0, -3, 5);
    l.OnTrigger();
    EXPECT_EQ(l.lineTargetIds[0], (Ids{only->id(), -1, -1}));
    EXPECT_EQ(l.lineTargetIds[1], (Ids{-1, -1, -1}));
    Step(l, 0.25f);  // the tick kills it; nothing replaces it
    EXPECT_FALSE(l.mute);
    Step(l, 0.25f);
    EXPECT_EQ(l.lineTargetIds[0], (Ids{-1, -1, -1}));
    EXPECT_TRUE(l.mute);  // no line holds a target: the loop sound is silenced
    EXPECT_TRUE(l.IsFiring());

    l.EndFire();
    owner->Data()->mHp = 0;
    Enemy(0, -3);
    l.OnTrigger();
    EXPECT_FALSE(l.IsFiring());
    EXPECT_TRUE(l.lineTargetIds.empty());
}

TEST_F(LaserTest, TheBeamsSoundLoopsForTheWholeFiringAndStopsAtItsEnd) {
    engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    LaserSkill& l = Laser(1, 1, 0, "hit");
    Enemy(0, -3, 1000);
    l.OnTrigger();
    ASSERT_TRUE(l.IsFiring());
    engine::AudioSource* hum = l.audioSource.Get();
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->loop());
    l.EndFire();
    EXPECT_EQ(l.audioSource.Get(), nullptr);
    EXPECT_FALSE(hum->isPlaying());
}

}  // namespace
}  // namespace beamtest

namespace beamtest {
namespace {

TEST_F(LaserTest, BeamsAppearLinkByLinkFollowTheirEndsAndGoWithTheFiring) {
    Template("Test/Laser", {{"bullet", "LaserBullet"}, {"line", "Assets/Sprites/Bullet/lightning.png"}});
    LaserSkill& l = Laser(1, 2);
    l.data->Prefab = "Test/Laser";
    ZombieObject* a = Enemy(0, -4);
    ZombieObject* b = Enemy(3, -4);
    l.OnTrigger();
    EXPECT_EQ(BaseBullet::ActiveCount(), 0);  // never inside the trigger
    Step(l, 0.1f);
    ASSERT_EQ(BaseBullet::ActiveCount(), 1);
    Step(l, 0.1f);  // the second link 0.15 s after the first
    EXPECT_EQ(BaseBullet::ActiveCount(), 2);
    auto* first = l.lineBulletGosDic[0][a->id()].Get()->GetComponent<LaserBullet>();
    auto* second = l.lineBulletGosDic[0][b->id()].Get()->GetComponent<LaserBullet>();
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->bulletData.atkF, 10);
    EXPECT_FLOAT_EQ(second->bulletData.atkF, 10 * 0.25f);  // later links carry PassAttenuation^(p + 1)
    // The beam from a to b: turned to the right, full length after 1/8 s.
    Step(l, 0.1f);
    const engine::Vector3 from = a->GetCenterPos(), to = b->GetCenterPos();
    EXPECT_NEAR(second->transform()->localPosition().x, from.x, 1e-4);
    EXPECT_NEAR(second->parts.root.Get()->transform()->localEulerZ(), -90, 1e-3);
    EXPECT_NEAR(second->parts.line.Get()->size.y, std::hypot(to.x - from.x, to.y - from.y), 1e-3);
    EXPECT_FLOAT_EQ(second->parts.line.Get()->size.x, 0.15f);

    b->Data()->mHp = 0;  // its beam goes at once; the line is re-targeted at the next step
    Step(l, 0.1f);
    EXPECT_EQ(BaseBullet::ActiveCount(), 1);
    l.EndFire();
    EXPECT_EQ(BaseBullet::ActiveCount(), 0);
}

}  // namespace
}  // namespace beamtest

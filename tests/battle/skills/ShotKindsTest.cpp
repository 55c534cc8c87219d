// The shooting kinds through their real objects: an arrow weakened by each pierce, a stone
// whose landings shrink and weaken its blasts, a volley of stones leaving one by one on the
// scaled clock (none while time stands still), a homing shot that strikes only on arrival, and
// the traps a unit's arrow and a stone's blast lay on their roll.
#include <gtest/gtest.h>

#include <vector>

#include "battle/skills/ArrowBullet.h"
#include "battle/skills/BombObject.h"
#include "battle/skills/FlyHomingBullet.h"
#include "battle/skills/FlyStoneBullet.h"
#include "battle/skills/FlyStoneSkill.h"
#include "battle/skills/TrapObject.h"
#include "engine/Assets.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tests/battle/skills/BulletScene.h"
#include "tests/core/ScriptedRandom.h"

namespace bullettest {
namespace {

constexpr const char* kArrow = "Test/Arrow";
constexpr const char* kStone = "Test/Stone";
constexpr const char* kHoming = "Test/Homing";
constexpr const char* kBlast = "Test/Blast";
constexpr const char* kTrap = "Test/Trap";

nlohmann::json Shot(const char* kind, float radius) {
    return {{"bullet", kind}, {"collider", {{"shape", "circle"}, {"radius", radius}, {"isTrigger", true}}}};
}

class ShotKindsTest : public BulletScene {
protected:
    void SetUp() override {
        BulletScene::SetUp();
        Template(kArrow, Shot("ArrowBullet", 0.1f));
        Template(kStone, Shot("FlyStoneBullet", 0.1f));
        Template(kHoming, Shot("FlyHomingBullet", 0.1f));
        Template(kBlast, Shot("BombObject", 0.5f));
        Row().Speed = 10;
        Row().RoundAtkMax = 10;
        Row().BombPrefab = kBlast;
        Row().BombAtk = 1;
        Row().Aoe = 1;
        skill.Init(0, UnitType::Prop, MinionType::Ballista, 2001, CampType::Player, nullptr);
        // The shot's attack at each strike, as the shot held it then.
        ZombieController::onStrike = [this](const ZombieObject& target, const BaseSkill*, int32_t damage) {
            struck.push_back(target.id());
            damages.push_back(damage);
            if (watched) atks.push_back(watched->bulletData.atkF);
        };
    }
    void TearDown() override {
        ZombieController::onStrike = nullptr;
        BombObject::shown = nullptr;
        BulletScene::TearDown();
    }
    SkillData& Row() { return *skills->GetSkillData(2001); }
    // The row's trap, laid on a draw r <= ratio.
    void Traps(float ratio) {
        Template(kTrap, [](engine::GameObject* parent) { return engine::GameObject::Create("trap", parent); });
        auto trap = std::make_shared<TrapData>();
        trap->Prefab = {kTrap};
        trap->Range = trap->Atk = 1;
        trap->Duriation = 3;
        trap->Interval = 1;
        trap->RoundAtkMax = 3;
        Row().trapData = trap;
        Row().TrapRatio = ratio;
    }
    std::vector<engine::Transform*> ArmedTraps() {
        std::vector<engine::Transform*> out;
        engine::Transform* ground = root.Layer(4);
        for (int i = 0; i < ground->childCount(); ++i)
            if (auto* t = ground->GetChild(i)->gameObject()->GetComponent<TrapObject>(); t && t->Armed())
                out.push_back(ground->GetChild(i));
        return out;
    }

    BaseSkill skill;
    BaseBullet* watched = nullptr;
    std::vector<int32_t> struck;
    std::vector<float> atks;
    std::vector<int32_t> damages;
};

TEST_F(ShotKindsTest, EachPierceWeakensTheArrowFromTheValueItLeftAtTheHitBefore) {
    Row().PassRatio = 1;
    Row().PassNum = 3;
    Row().PassAttenuation = 0.5f;
    std::vector<int32_t> line;
    for (float y : {2.0f, 3.5f, 5.0f}) line.push_back(Body("e1", 0, y)->id());
    BulletData data;
    data.atkF = 100;
    auto* arrow = BaseBullet::Fire<ArrowBullet>(&skill, kArrow, {0, 0}, data, {0, 1});
    ASSERT_NE(arrow, nullptr);
    watched = arrow;
    Run(60);
    EXPECT_EQ(struck, line);
    EXPECT_EQ(atks, (std::vector<float>{100, 50, 12.5f}));  // 1, 0.5, then 0.5² on the halved value
    EXPECT_TRUE(arrow->removed);
}

TEST_F(ShotKindsTest, AReboundingStoneLandsOnSmallerWeakerBlasts) {
    Row().ReboundRatio = 1;
    Row().ReboundNum = 3;
    Row().ReboundAttenuation = 0.5f;
    Row().reboundAtkRange = 3;
    Row().BombRange = 1;
    ZombieObject* a = Body("b1", 0, 3);  // strong enough to stand three blasts
    ZombieObject* b = Body("b1", 1.5f, 3);
    for (ZombieObject* u : {a, b}) u->PauseMove();
    ScriptedRandom fixed;  // every roll 0: no spread between the strikes
    std::vector<float> sizes;
    BombObject::shown = [&](BombObject& blast) { sizes.push_back(blast.Size().x); };
    BulletData data;
    data.atkF = 80;
    data.canRebound = true;
    data.bomb = true;
    data.targetId = a->id();
    data.targetPos = {0, 3};
    data.forceWindow = false;
    auto* stone = BaseBullet::Fire<FlyStoneBullet>(&skill, kStone, {0, 0}, data, {0, 1});
    ASSERT_NE(stone, nullptr);
    Run(150);
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_FLOAT_EQ(sizes[0], 1);
    EXPECT_FLOAT_EQ(sizes[1], 0.8f);
    EXPECT_FLOAT_EQ(sizes[2], 0.64f);
    EXPECT_EQ(struck, (std::vector<int32_t>{a->id(), b->id(), a->id()}));
    ASSERT_EQ(damages.size(), 3u);  // full, × 0.5, × 0.5³ in all
    EXPECT_NEAR(damages[1] * 2.0, damages[0], 2);
    EXPECT_NEAR(damages[2] * 8.0, damages[0], 8);
    EXPECT_TRUE(stone->removed);
    EXPECT_EQ(BaseBullet::ActiveCount(), 0);
}

TEST_F(ShotKindsTest, AVolleyOfStonesLeavesOneByOneOnTheScaledClock) {
    SkillData& row = *skills->GetSkillData(10002);
    row.Num = 3;
    row.FireInterval = 0.2f;
    row.DirDelta = 15;
    row.Prefab = kStone;
    row.BombPrefab = kBlast;
    ZombieObject* owner = Body("m1", 0, -3);
    owner->PauseMove();
    Body("e1", 0, -2)->PauseMove();  // within the owner's reach
    FlyStoneSkill throws;
    throws.Init(owner->id(), UnitType::Minion, MinionType::DunBing, 10002, CampType::Player, nullptr);
    std::vector<int> landed;  // the frame of each landing
    int frame = 0;
    BombObject::shown = [&](BombObject&) { landed.push_back(frame); };
    throws.OnTrigger();
    throws.FireRound();
    EXPECT_EQ(BaseBullet::ActiveCount(), 0);  // not even the first inside the call
    engine::Time::SetTimeScale(0);
    Run(20);
    EXPECT_EQ(BaseBullet::ActiveCount(), 1);  // a delay of 0 runs at the next update, also now
    EXPECT_TRUE(landed.empty());              // but nothing moves while time stands still
    engine::Time::SetTimeScale(1);
    for (frame = 1; frame <= 60; ++frame) Run(1);
    // Flights of about 0.15 s, leaving at 0, 0.2 and 0.4 s.
    ASSERT_EQ(landed.size(), 3u);
    EXPECT_NEAR(landed[1] - landed[0], 10, 1);
    EXPECT_NEAR(landed[2] - landed[1], 10, 1);
    throws.OnRemove();
}

TEST_F(ShotKindsTest, AHomingShotStrikesOnlyOnceArrivedAndVanishesWithItsTarget) {
    Row().Speed = 3;
    ZombieObject* target = Body("e1", 0, 3);
    target->PauseMove();
    BulletData data;
    data.atkF = 50;
    data.targetId = target->id();
    auto* shot = BaseBullet::Fire<FlyHomingBullet>(&skill, kHoming, {0, 0}, data, {0, 1});
    ASSERT_NE(shot, nullptr);
    const float first = shot->curAngle;
    EXPECT_GE(std::abs(first), 15);  // off the straight line up
    EXPECT_LE(std::abs(first), 60);
    Run(20);
    EXPECT_FALSE(shot->arrived);
    EXPECT_TRUE(struck.empty());
    for (int i = 0; i < 200 && struck.empty(); ++i) Run(1);
    EXPECT_EQ(struck, (std::vector<int32_t>{target->id()}));

    ZombieObject* next = Body("e1", 2, 3);
    next->PauseMove();
    data.targetId = next->id();
    auto* lost = BaseBullet::Fire<FlyHomingBullet>(&skill, kHoming, {0, 0}, data, {0, 1});
    Run(2);
    units->RemoveZombie(next);
    Run(1);
    EXPECT_TRUE(lost->removed);
}

// The rows fire homing shots at 8 and more: at any speed, from near or far and leaving at the
// widest angle to either side, the shot must come home and strike.
TEST_F(ShotKindsTest, AHomingShotArrivesAtEverySpeedFromEveryStartingAngle) {
    struct Case {
        float speed, distance, spread, side;  // spread and side: the two rolls of the first heading
        double frame = 0.02;
    };
    const Case cases[] = {{3, 1, 1, 1},     {3, 3, 1, 0},  {8, 0.5f, 1, 1},    {8, 1, 1, 0},
                          {8, 3, 1, 1},     {8, 6, 0, 1},  {12, 2, 1, 0},      {12, 5, 1, 1},
                          {8, 3, 1, 0, 0.05}, {12, 1, 1, 1, 0.05}};  // slow frames: a step longer than the arrival
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " distance " << c.distance << " rolls "
                                        << c.spread << "," << c.side << " frame " << c.frame);
        struck.clear();
        Row().Speed = c.speed;
        ZombieObject* target = Body("e1", 0, c.distance);
        target->PauseMove();
        BulletData data;
        data.atkF = 50;
        data.targetId = target->id();
        ScriptedRandom rolls;
        rolls.floats = {0, c.spread, c.side};  // the base shot's own roll first
        auto* shot = BaseBullet::Fire<FlyHomingBullet>(&skill, kHoming, {0, 0}, data, {0, 1});
        ASSERT_NE(shot, nullptr);
        EXPECT_NEAR(std::abs(shot->curAngle), 15 + 45 * c.spread, 1e-3);
        EXPECT_EQ(shot->curAngle > 0, c.side > 0.5f);
        for (int i = 0; i < 300 && struck.empty(); ++i) Run(1, c.frame);  // 6 s or more
        EXPECT_EQ(struck, (std::vector<int32_t>{target->id()}));
        units->RemoveZombie(target);
        Run(1);
    }
}

// The homing shot's hit effect is a shipped template, not a pool that logs "not found".
TEST(ShotEffects, TheHomingShotsHitEffectIsShipped) {
    EXPECT_NE(engine::Assets::LoadTemplateNow(FlyHomingBullet::kHitEffect), nullptr);
}

TEST_F(ShotKindsTest, AUnitsArrowLaysATrapUnderItsTargetOnTheRollAPropsNever) {
    struct Case {
        bool unitOwner;
        float ratio;
        bool laid;
    };
    for (const Case c : {Case{true, 1, true}, Case{true, 0.5f, false}, Case{false, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.unitOwner) + " " + std::to_string(c.ratio));
        Traps(c.ratio);
        ScriptedRandom draws;
        draws.floats.assign(64, 0.9f);
        ZombieObject* archer = Body("m1", 3, 0);
        ZombieObject* target = Body("e1", 0, 2);
        target->PauseMove();
        BaseSkill shooter;
        if (c.unitOwner)
            shooter.Init(archer->id(), UnitType::Minion, archer->minionType(), 2001, CampType::Player, nullptr);
        else
            shooter.Init(0, UnitType::Prop, MinionType::Ballista, 2001, CampType::Player, nullptr);
        BulletData data;
        data.atkF = 10;
        ASSERT_NE(BaseBullet::Fire<ArrowBullet>(&shooter, kArrow, {0, 0}, data, {0, 1}), nullptr);
        Run(30);
        const auto traps = ArmedTraps();
        ASSERT_EQ(traps.size(), c.laid ? 1u : 0u);
        if (c.laid) {
            EXPECT_NEAR(traps[0]->localPosition().x, 0, 1e-4);
            EXPECT_NEAR(traps[0]->localPosition().z, 2, 1e-4);  // depth follows the target's y
            traps[0]->gameObject()->GetComponent<TrapObject>()->Release();
        }
        target->Data()->mHp = 0;
    }
}

TEST_F(ShotKindsTest, AStoneBlastLaysATrapWhereTheStoneLandedOnTheRoll) {
    for (const float ratio : {1.0f, 0.5f}) {
        SCOPED_TRACE(ratio);
        Traps(ratio);
        ScriptedRandom draws;
        draws.floats.assign(64, 0.9f);
        ZombieObject* target = Body("b1", 0, 3);
        target->PauseMove();
        BulletData data;
        data.atkF = 10;
        data.bomb = true;
        data.targetId = target->id();
        data.targetPos = {0, 3};
        data.forceWindow = false;
        ASSERT_NE(BaseBullet::Fire<FlyStoneBullet>(&skill, kStone, {0, 0}, data, {0, 1}), nullptr);
        Run(100);
        const auto traps = ArmedTraps();
        ASSERT_EQ(traps.size(), ratio == 1 ? 1u : 0u);
        if (traps.empty()) continue;
        EXPECT_NEAR(traps[0]->localPosition().x, 0, 0.05);
        EXPECT_NEAR(traps[0]->localPosition().y, 3, 0.05);
        EXPECT_FLOAT_EQ(traps[0]->localPosition().z, traps[0]->localPosition().y);
        traps[0]->gameObject()->GetComponent<TrapObject>()->Release();
        target->Data()->mHp = 0;
    }
}

}  // namespace
}  // namespace bullettest

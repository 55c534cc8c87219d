// The tornado: a fan launched FireInterval apart toward the prop's target of each moment, straight
// flight for the row's Time, the glance off obstacles ahead, and strikes by the pierce rules.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/skills/LongJuanFengSkill.h"
#include "battle/skills/ShotRules.h"
#include "engine/PhysicsLayers.h"
#include "tests/battle/skills/SkillScene.h"

namespace unittest {
namespace {

constexpr const char* kTornado = "Assets/Prefab/Test/Tornado.prefab";

class LongJuanFengSkillTest : public SkillTest {
protected:
    // Every test starts from this fan: three tornadoes, 0.5 s and 15 degrees apart, each flying 3
    // s at 2 units a second, so 6 units at most. Tests that need a single tornado set Num to 1 on
    // the loaded row.
    void SetUp() override {
        SkillTest::SetUp();
        // The unit's passiveSkillId must match the id of the skill row beside it; that link is
        // what puts the tornado at index 0 of passiveSkill, where Tornado() looks.
        Reload(UnitDocWith(R"({"id": "t_nest", "mId": "t_nest", "camp": 1, "minionType": 204, "hp": 1, "atk": 20,
                               "skillId": 10002, "passiveSkillId": [30006], "speed": 0, "scale": 1},)",
                           std::string(R"({"id": 30006, "level": 1, "atk": 1, "atk2": 1, "atk3": 1, "num": 3,
                                           "dirDelta": 15, "fireInterval": 0.5, "time": 3, "speed": 2,
                                           "runRatio": 1, "round": 1, "prefab": ")") + kTornado + R"("},)"));
        // Registered under the same key as the row's prefab, so the launched bullets are built
        // from this template.
        Template(kTornado, {{"bullet", "LongJuanFengBullet"}, {"updateHit", true},
                            {"collider", {{"shape", "circle"}, {"radius", 0.25}, {"isTrigger", true}}}});
    }
    BaseSkill& Tornado(PropObject* prop) { return *prop->passiveSkill.at(0); }
    static float Angle(engine::Vector2 d) { return shot_rules::AngleFromUp(d); }
    // The obstacle sits on the "OB" layer; turn is in degrees about z and tilts the face the
    // tornado meets.
    void Rock(engine::Vector2 at, engine::Vector2 size, float turn = 0) {
        engine::GameObject* ob = engine::GameObject::Create("Rock");
        ob->SetLayer(engine::LayerMask::NameToLayer("OB"));
        ob->transform()->SetPosition({at.x, at.y, 0});
        ob->transform()->SetLocalEulerZ(turn);
        ob->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }
};

TEST_F(LongJuanFengSkillTest, AFanLeavesFireIntervalApartAtZeroPlusAndMinusDirDelta) {
    // The zombie stands straight above the nest, so the aim is 0 degrees from up and the angles
    // read below are the fan's offsets alone.
    ZombieObject* zombie = Body("e1", 0, 6);
    PropObject* nest = Prop("t_nest", 0, -6, zombie->id());
    ASSERT_STREQ(Tornado(nest).KindName(), "LongJuanFengSkill");
    Tornado(nest).OnDefaultSkillTrigger();
    EXPECT_TRUE(Flying<LongJuanFengBullet>().empty());  // even a delay of 0 waits for the next update
    std::vector<std::size_t> count;
    // count[i] is taken after i + 1 frames of 0.02 s. The run stops at 1.1 s, before the first
    // tornado's 3 s are over, so the count only grows.
    for (int frame = 0; frame < 55; ++frame) {
        Run(1);
        count.push_back(Flying<LongJuanFengBullet>().size());
    }
    EXPECT_EQ(count[0], 1u);
    EXPECT_EQ(count[20], 1u);  // 0.42 s
    EXPECT_EQ(count[27], 2u);  // 0.56 s
    EXPECT_EQ(count[54], 3u);  // 1.1 s
    std::vector<float> angles;
    for (LongJuanFengBullet* t : Flying<LongJuanFengBullet>()) angles.push_back(Angle(t->moveDir));
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_NEAR(angles[0], 0, 1e-3f);
    EXPECT_NEAR(angles[1], 15, 1e-3f);
    EXPECT_NEAR(angles[2], -15, 1e-3f);
}

TEST_F(LongJuanFengSkillTest, ATornadoNeedsATargetAtItsOwnMoment) {
    ZombieObject* zombie = Body("e1", 0, 6);
    PropObject* nest = Prop("t_nest", 0, -6, zombie->id());
    Tornado(nest).OnDefaultSkillTrigger();
    Run(2);  // the first leaves
    zombie->Data()->mHp = 0;
    nest->propData->targetId = 0;
    // 1.2 s more covers the launches due at 0.5 s and 1 s, while the first tornado is still within
    // its 3 s.
    Run(60);  // the later two find no target
    EXPECT_EQ(Flying<LongJuanFengBullet>().size(), 1u);
}

TEST_F(LongJuanFengSkillTest, ATornadoGlancesOffAnObstacleAheadAndEndsAtItsTime) {
    struct Case {
        float rockTurn;      // degrees the rock's face is turned
        float expectedTurn;  // of the tornado's heading
    };
    // A heading straight up mirrors on a level face to straight down, a turn of 180, and on a face
    // at 45 degrees to sideways, a turn of 90. The order matters because the first rock stays in
    // place: at x = 0 the tilted face lies at about y -2.71, below the level one at -2.5, so the
    // second tornado meets it first.
    const Case cases[] = {{0, 180}, {45, 90}};
    for (const Case& c : cases) {
        ZombieObject* zombie = Body("e1", 0, 8);
        PropObject* nest = Prop("t_nest", 0, -6, zombie->id());
        Row(30006).Num = 1;
        Rock({0, -2}, {6, 1}, c.rockTurn);
        Tornado(nest).OnDefaultSkillTrigger();
        Run(1);
        std::vector<LongJuanFengBullet*> t = Flying<LongJuanFengBullet>();
        ASSERT_EQ(t.size(), 1u);
        const float before = Angle(t[0]->moveDir);
        Run(80);  // 1.6 s at 2 units a second: within its size of the rock
        // The absolute difference accepts a glance to either side.
        float turned = std::fabs(Angle(t[0]->moveDir) - before);
        EXPECT_NEAR(turned, c.expectedTurn, 1.0f) << c.rockTurn;
        Run(80);  // 3 s of life in all
        // The pointer can still be read after the flight because the tornado goes back to its pool
        // instead of being destroyed. The second case takes that same one out again, so one is
        // idle after each case.
        EXPECT_TRUE(t[0]->removed);
        EXPECT_EQ(Idle(kTornado), 1);
    }
}

TEST_F(LongJuanFengSkillTest, WithoutPierceTheFirstHitStrikesAndEndsTheTornado) {
    Row(30006).Num = 1;
    ZombieObject* first = Body("e1", 0, -3);
    ZombieObject* second = Body("e1", 0, -1);
    PropObject* nest = Prop("t_nest", 0, -6, first->id());
    Tornado(nest).OnDefaultSkillTrigger();
    // 2.4 s carries a tornado 4.8 units, far enough to reach the second body yet short of its 3 s,
    // so an empty field here means the hit ended it and not its time.
    Run(120);
    EXPECT_LT(Hp(first), 100);
    EXPECT_EQ(Hp(second), 100);
    EXPECT_TRUE(Flying<LongJuanFengBullet>().empty());

    Row(30006).PassRatio = 1;  // a pierce allowance of 3: through both
    Row(30006).PassNum = 3;
    // The first body is already hurt, so the piercing strike is measured from its present hit
    // points and not from 100.
    const int32_t firstHp = Hp(first);
    Tornado(nest).OnDefaultSkillTrigger();
    Run(120);
    EXPECT_LT(Hp(first), firstHp);
    EXPECT_LT(Hp(second), 100);
}

}  // namespace
}  // namespace unittest

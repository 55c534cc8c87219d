// The thrown summons: 3 or 4 throws a firing, landing points inside the field's x bounds, never
// below the thrower's wall line and off the obstacles, and each thrown unit made where it lands.
#include <gtest/gtest.h>

#include <set>

#include "battle/skills/SummonSkill.h"
#include "engine/PhysicsLayers.h"
#include "tests/battle/skills/SkillScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

// Checks the thrower's skill in two ways: by asking it directly for round limits and landing
// points, and by letting one throw fly until its unit stands on the field. The fixture loads a
// thrower, the one kind it may throw and a skill row whose prefab is the path below. Tests then
// place the thrower, take its skill through a helper and drive it by hand with trigger, animation
// event and end of firing. Randomness is either sampled many times or scripted draw by draw.
constexpr const char* kThrown = "Assets/Prefab/Test/Thrown.prefab";

class SummonSkillTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        // The row's round is 1, so a limit of 3 or 4 cannot be that number taken as it stands.
        Reload(UnitDocWith(R"({"id": "necro", "mId": "necro", "camp": 0, "hp": 100, "atk": 5, "skillId": 2001,
                               "passiveSkillId2": [20611], "speed": 1, "scale": 1, "tElite": 1},
                              {"id": "BMap3_1", "mId": "BMap3_1", "camp": 0, "hp": 50, "atk": 5, "skillId": 2001,
                               "speed": 1, "scale": 1, "tElite": 1},)",
                           std::string(R"({"id": 20611, "level": 1, "cdAtk": 6, "cdAtk2": 1, "round": 1,
                                           "prefab": ")") + kThrown + R"("},)"));
        Template(kThrown, {{"bullet", "SummonBullet"}});
    }
    // A thrower whose skill throws only "BMap3_1".
    std::unique_ptr<SummonSkill> Thrower(ZombieObject* necro) {
        // Ownership moves from the base pointer to the typed one. The cast is unchecked, so row
        // 20611 must make a SummonSkill.
        auto s = std::unique_ptr<SummonSkill>(static_cast<SummonSkill*>(SkillOf(20611, *necro).release()));
        // With a single entry the pick is certain, and a test can look for that kind by its id.
        s->msts = {"BMap3_1"};
        return s;
    }
    // An obstacle box on the layer "OB".
    void Obstacle(engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject* ob = engine::GameObject::Create("Rock");
        ob->SetLayer(engine::LayerMask::NameToLayer("OB"));
        ob->transform()->SetPosition({at.x, at.y, 0});
        ob->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }
};

TEST_F(SummonSkillTest, AFiringThrowsThreeOrFourTimes) {
    ZombieObject* necro = Body("necro", 0, 2);
    auto s = Thrower(necro);
    EXPECT_EQ(s->anim, "skill");
    std::set<int32_t> limits;
    for (int i = 0; i < 60; ++i) {
        s->OnTrigger();
        limits.insert(s->roundLimit);
        s->EndFire();
    }
    // Equality fails on a missing 3 or 4 as well as on any other count.
    EXPECT_EQ(limits, (std::set<int32_t>{3, 4}));
}

TEST_F(SummonSkillTest, LandingPointsKeepToTheFieldAndAboveTheWallLine) {
    ZombieObject* necro = Body("necro", 3.5f, 2);
    auto s = Thrower(necro);
    for (int i = 0; i < 200; ++i) {
        // A reach of 4 around (3.5, 2) gives x from -0.5 to 7.5 and y from -2 to 6; the field cuts
        // x at 4 and the wall line cuts y at 1.5.
        const engine::Vector2 p = s->LandingPoint({3.5f, 2, 0}, 1.5f);
        EXPECT_LE(p.x, 4);
        EXPECT_GE(p.x, -0.5f);
        EXPECT_GE(p.y, 1.5f);
        EXPECT_LE(p.y, 6);
    }
}

TEST_F(SummonSkillTest, ABlockedPointIsRedrawnAndTenBlockedDrawsUseTheTenth) {
    ZombieObject* necro = Body("necro", 0, 2);
    auto s = Thrower(necro);
    Obstacle({-2, 2}, {2, 2});  // around (−2, 2)
    ScriptedRandom random;
    // Draws in [−4, 4]: 0.25 gives −2 (blocked), 0.75 gives +2 (free).
    random.floats = {0.25f, 0.5f, 0.75f, 0.5f};
    // Each try takes two draws, x then y. The wall line of -3 lies below the lowest reach of -2,
    // so 0.5 gives y = 2 unchanged.
    engine::Vector2 p = s->LandingPoint({0, 2, 0}, -3);
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_FLOAT_EQ(p.y, 2);
    random.floats = {};  // every draw on the rock
    for (int i = 0; i < 10; ++i) random.floats.insert(random.floats.end(), {0.25f, 0.5f});
    p = s->LandingPoint({0, 2, 0}, -3);
    EXPECT_FLOAT_EQ(p.x, -2);
    EXPECT_TRUE(random.floats.empty());  // all ten tries were drawn
}

TEST_F(SummonSkillTest, EachEventThrowsOneUnitThatIsMadeWhereItLands) {
    ZombieObject* necro = Body("necro", 0, 2);
    auto s = Thrower(necro);
    s->OnTrigger();
    s->AnimEvent("any");  // every event throws
    // Noted before the flight, to compare with where the unit appears.
    const engine::Vector2 landing = s->targetPos;
    EXPECT_EQ(BaseBullet::ActiveCount(), 1);
    EXPECT_TRUE(units->GetZombieObjectsByConfigId("BMap3_1").empty());  // still in the air
    Run(150);
    const std::vector<ZombieObject*> made = units->GetZombieObjectsByConfigId("BMap3_1");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->GetPos().x, landing.x, 1e-3f);
    EXPECT_NEAR(made[0]->GetPos().y, landing.y, 1e-3f);
    EXPECT_EQ(BaseBullet::ActiveCount(), 0);
    EXPECT_EQ(Idle(kThrown), 1);
}

}  // namespace
}  // namespace unittest

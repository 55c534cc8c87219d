// The rolling logs: ready only with an enemy near the wall, a centred row of Num logs along the
// wall line, half the King's attack raised by the wall lost, strikes on the way up, and the stop
// at an enemy that blocks logs (unless the card lets them through) or at an obstacle.
#include <gtest/gtest.h>

#include "battle/skills/BulletTemplates.h"
#include "battle/skills/RollingwoodSkill.h"
#include "engine/Assets.h"
#include "engine/MainThread.h"
#include "engine/PhysicsLayers.h"
#include "engine/RenderComponents.h"
#include "engine/SceneManager.h"
#include "tests/battle/skills/SkillScene.h"

namespace unittest {
namespace {

constexpr const char* kLog = "Assets/Prefab/Test/Log.prefab";

class RollingwoodSkillTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        Reload(UnitDocWith(R"({"id": "ogre", "mId": "ogre", "camp": 0, "hp": 1000, "atk": 10, "skillId": 2001,
                               "interception": 1, "speed": 0, "scale": 1, "tElite": 2},)",
                           std::string(R"({"id": 990001, "level": 1, "atk": 1, "atk2": 1, "atk3": 1, "atkRange1": 2.5,
                                           "atkRange2": 1, "num": 3, "bombRange": 1, "speed": 4, "passRatio": 1,
                                           "passNum": 99, "round": 1, "runRatio": 1, "cdAtk": 20, "cdAtk2": 1,
                                           "roundAtkMax": 99, "prefab": ")") + kLog + R"("},)"));
        Template(kLog, {{"bullet", "RollingwoodBullet"}, {"updateHit", true},
                        {"collider", {{"shape", "box"}, {"size", {1.2, 0.45}}, {"isTrigger", true}}}});
        game->InitHp();  // the battle's own skills
        ASSERT_EQ(game->skills.size(), 1u);
    }
    RollingwoodSkill& Logs() { return static_cast<RollingwoodSkill&>(*game->skills[0]); }
    void Learn(const std::string& func, const std::string& value) { skills->ParseFunc(Card(func, value), {0, 0, 0}); }
    std::vector<float> Xs() {
        std::vector<float> xs;
        engine::Transform* layer = root.Layer(BaseBullet::kBlastLayer);
        for (int i = 0; i < layer->childCount(); ++i)
            if (auto* log = layer->GetChild(i)->gameObject()->GetComponent<RollingwoodBullet>(); log && !log->removed)
                xs.push_back(log->transform()->localPosition().x);
        return xs;
    }
};

TEST_F(RollingwoodSkillTest, ReadyOnlyWithAnEnemyNearTheWallLine) {
    EXPECT_FALSE(Logs().IsReady());
    Body("m1", 0, 1);  // the player's own units do not count
    ZombieObject* far = Body("e1", 0, 2.6f);
    EXPECT_FALSE(Logs().IsReady());
    ZombieObject* near = Body("e1", 1, 2.4f);
    EXPECT_TRUE(Logs().IsReady());
    near->Data()->mHp = 0;  // dead but still registered: still counts
    EXPECT_TRUE(Logs().IsReady());
    (void)far;
}

TEST_F(RollingwoodSkillTest, ARowOfLogsIsCentredOnTheField) {
    struct Case {
        int32_t num;
        std::vector<float> xs;
    };
    const Case cases[] = {{3, {-1.63f, 0, 1.63f}}, {4, {-2.445f, -0.815f, 0.815f, 2.445f}}, {0, {}}};
    for (const Case& c : cases) {
        Row(990001).Num = c.num;
        Logs().AddBullet();
        const std::vector<float> xs = Xs();
        ASSERT_EQ(xs.size(), c.xs.size()) << c.num;
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-4f) << c.num << " " << i;
        std::vector<RollingwoodBullet*> logs;  // back to the pool, which takes them off the layer
        engine::Transform* layer = root.Layer(BaseBullet::kBlastLayer);
        for (int i = 0; i < layer->childCount(); ++i)
            if (auto* log = layer->GetChild(i)->gameObject()->GetComponent<RollingwoodBullet>()) logs.push_back(log);
        for (RollingwoodBullet* log : logs) log->Remove();
    }
}

TEST_F(RollingwoodSkillTest, TheLogsHitHarderTheMoreOfTheWallIsLost) {
    EXPECT_FLOAT_EQ(RollingwoodSkill::LogAtk(), 10);  // half the King's 20 at a full wall
    Learn("WallCostHpRollingWoodAtkDelta", "0.1");
    EXPECT_FLOAT_EQ(RollingwoodSkill::LogAtk(), 10);
    game->mHp = game->mHpMax * 4 / 5;  // 20 % lost: ten times 0.1
    EXPECT_NEAR(RollingwoodSkill::LogAtk(), 20, 1e-3f);
}

TEST_F(RollingwoodSkillTest, TheBattleReleasesTheLogsAndTheyStrikeOnTheirWayUp) {
    Row(990001).Num = 1;
    ZombieObject* first = Body("e1", 0, 1.5f);
    ZombieObject* second = Body("e1", 0, 3);
    game->Update();  // ready: released, and the firing ends at once
    EXPECT_FALSE(Logs().IsFiring());
    EXPECT_FLOAT_EQ(Logs().CdTime, 0);
    EXPECT_EQ(Xs().size(), 1u);
    Run(60);
    EXPECT_LT(Hp(first), 100);
    EXPECT_LT(Hp(second), 100);  // rolled on through
}

TEST_F(RollingwoodSkillTest, ABlockingEnemyOrAnObstacleStopsTheLog) {
    // Three lanes: a blocking ogre, a rock, nothing; an enemy behind each.
    ZombieObject* ogre = Body("ogre", -1.63f, 2);
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    rock->SetLayer(engine::LayerMask::NameToLayer("OB"));
    rock->SetTag("Wall");
    rock->transform()->SetPosition({0, 2, 0});
    rock->AddComponent<engine::BoxCollider2D>()->SetSize({1, 0.5f});
    ZombieObject* behindOgre = Body("e1", -1.63f, 4);
    ZombieObject* behindRock = Body("e1", 0, 4);
    ZombieObject* open = Body("e1", 1.63f, 4);
    Logs().AddBullet();
    Run(90);
    EXPECT_LT(Hp(ogre), 1000);  // struck, then the log stops
    EXPECT_EQ(Hp(behindOgre), 100);
    EXPECT_EQ(Hp(behindRock), 100);
    EXPECT_LT(Hp(open), 100);
    EXPECT_EQ(Xs().size(), 1u);  // the stopped logs left (no end animation here)

    Learn("IgnoreInterception", "1");  // the card lets logs roll through blocking enemies
    Run(200);                          // the last log leaves the field
    const int32_t before = Hp(behindOgre);
    Logs().AddBullet();
    Run(90);
    EXPECT_LT(Hp(behindOgre), before);
}

// The shipped log is a log on the field: as wide as the lane the row spaces it in and as tall as
// its hit box, not a thin strip that a player takes for an empty hit-point bar when a wave's end
// stops it mid-roll.
TEST(RollingwoodTemplate, TheShippedLogFillsItsLane) {
    engine::MainThread::Bind();
    BulletTemplates::Register();
    auto t = engine::Assets::LoadTemplateNow("Assets/Prefab/Game/Skill/Rollingwood.prefab");
    engine::GameObject* log = t ? t->Instantiate(nullptr) : nullptr;
    ASSERT_TRUE(log && log->GetComponent<RollingwoodBullet>());
    engine::SpriteRenderer* picture = log->GetComponent<RollingwoodBullet>()->spriteRenderer.Get();
    ASSERT_TRUE(picture && picture->sprite && !picture->sprite->placeholder());
    const engine::Bounds2D drawn = picture->bounds();
    EXPECT_NEAR(drawn.size.x, RollingwoodSkill{}.bulletScaleX, 0.05f);
    EXPECT_NEAR(drawn.size.y, 0.45f, 0.05f);
    engine::SceneManager::Reset();
}

}  // namespace
}  // namespace unittest

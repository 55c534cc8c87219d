// The pooled bullet base in a real scene: one hit per unit in its path up to its pierce
// allowance, rebounds that need an allowance of two, walls by camp, the area blast counted
// against the round, off-screen removal, and every shot and blast back in its pool when the
// battle exits or its skill is gone.
#include <gtest/gtest.h>

#include <vector>

#include "battle/board/GameData.h"
#include "battle/skills/BombObject.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/battle/skills/BulletScene.h"
#include "tests/core/ScriptedRandom.h"

namespace bullettest {
namespace {

// Key under which the template is registered, fired and counted by `Idle`; all three must use the
// same string.
constexpr const char* kProbe = "Assets/Prefab/Game/Bullet/Probe.prefab";
constexpr const char* kBlast = "Assets/Prefab/Game/Bullet/ProbeBlast.prefab";

// A straight shot that records the units it hits and leaves the rest to the base.
class ProbeBullet : public BaseBullet {
public:
    std::vector<int32_t> hits;
    // Shots are pooled, so the same object can come back with the hits of its last flight;
    // clearing them here keeps each flight's record separate. The direction and the two flags are
    // set after the base call so that they hold for this flight.
    void Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) override {
        BaseBullet::Show(s, data, dir, key);
        hits.clear();
        moveDir = dir;
        lineMove = true;
        updateHit = true;
    }
    // Notes the unit before the base handles the hit, so the record does not depend on what the
    // base then does to the shot or the unit.
    void OnHit(float atkF, ZombieObject* target, BaseSkill* s) override {
        hits.push_back(target->id());
        BaseBullet::OnHit(atkF, target, s);
    }
};

class BaseBulletTest : public BulletScene {
protected:
    void SetUp() override {
        BulletScene::SetUp();
        Template(kProbe, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("Probe", parent);
            auto* c = go->AddComponent<engine::CircleCollider2D>();
            c->SetRadius(0.1f);
            c->SetIsTrigger(true);
            go->AddComponent<ProbeBullet>()->collide = engine::Handle<engine::Collider2D>(c);
            return go;
        });
        Template(kBlast,
                 {{"bullet", "BombObject"}, {"collider", {{"shape", "circle"}, {"radius", 0.5}, {"isTrigger", true}}}});
        // Row 2001 is shared by the tests' skills. A round limit of 10 is more than the units any
        // test here places, so it does not interfere unless a test lowers it.
        Row().Speed = 10;
        Row().RoundAtkMax = 10;
        skill.Init(0, UnitType::Prop, MinionType::Ballista, 2001, CampType::Player, nullptr);
    }
    // Returns the live row, not a copy: tests change it after `skill.Init` and the next shot
    // already follows the new values.
    SkillData& Row() { return *skills->GetSkillData(2001); }
    // The null check only reports and does not stop the test, so callers still receive the pointer
    // as it is.
    ProbeBullet* Fire(engine::Vector2 from, engine::Vector2 dir, BulletData data = {}) {
        ProbeBullet* b = BaseBullet::Fire<ProbeBullet>(&skill, kProbe, from, data, dir);
        EXPECT_NE(b, nullptr);
        return b;
    }
    // Runs until the shot is back in its pool, at most `frames` frames.
    void RunUntilRemoved(ProbeBullet* b, int frames = 100) {
        // Stops at the frame of removal. The shot may still be read afterwards because the pool
        // keeps the object instead of destroying it.
        for (int i = 0; i < frames && !b->removed; ++i) Run(1);
    }

    BaseSkill skill;
};

// The allowance counts units hit, not units passed: 3 gives three hits and 2 gives two. With a
// pass ratio of 0 the allowance of 3 has no effect and the first unit stops the shot.
TEST_F(BaseBulletTest, AShotHitsEachUnitInItsPathOnceUpToItsPierceAllowance) {
    struct Case {
        float passRatio;
        int32_t passNum;
        int hits;
    };
    for (const Case c : {Case{1, 3, 3}, Case{1, 2, 2}, Case{0, 3, 1}}) {
        Row().PassRatio = c.passRatio;
        Row().PassNum = c.passNum;
        std::vector<int32_t> line;
        // The units stand in firing order along the shot's path, so the expected hits are simply
        // the first `c.hits` ids of `line`.
        for (float y : {2.0f, 3.5f, 5.0f}) line.push_back(Body("e1", 0, y)->id());
        ProbeBullet* b = Fire({0, 0}, {0, 1});
        RunUntilRemoved(b);
        EXPECT_TRUE(b->removed);
        EXPECT_EQ(b->hits, std::vector<int32_t>(line.begin(), line.begin() + c.hits)) << c.passNum;
        EXPECT_EQ(Idle(kProbe), 1);
        EXPECT_EQ(BaseBullet::ActiveCount(), 0);
        // Clears the path, or the next case's shot would also meet these units.
        for (int32_t id : line) units->RemoveZombie(units->FindMinion(id));
    }
}

// The second unit stands 2 to the side, off the straight path, so it can be hit only if the shot
// turns. With an allowance of 2 the first hit counts one and turns the shot, and the second hit
// brings `reboundNum` to 2.
TEST_F(BaseBulletTest, AReboundTurnsTheShotToAnotherUnitOnlyWithAnAllowanceOfTwo) {
    Row().ReboundRatio = 1;
    Row().reboundAtkRange = 5;
    Row().AtkType = static_cast<int32_t>(TargetType::Near);
    ZombieObject* first = Body("e1", 0, 3);
    ZombieObject* second = Body("e1", 2, 3);
    BulletData data;
    data.canRebound = true;
    data.targetId = first->id();

    Row().ReboundNum = 1;  // the first hit already counts the one rebound
    ProbeBullet* once = Fire({0, 0}, {0, 1}, data);
    RunUntilRemoved(once);
    EXPECT_EQ(once->hits, (std::vector<int32_t>{first->id()}));

    Row().ReboundNum = 2;
    ProbeBullet* twice = Fire({0, 0}, {0, 1}, data);
    RunUntilRemoved(twice);
    EXPECT_EQ(twice->hits, (std::vector<int32_t>{first->id(), second->id()}));
    EXPECT_EQ(twice->bulletData.targetId, second->id());
    EXPECT_EQ(twice->reboundNum, 2);
}

// Walls are told apart by object name and by the camp of the skill that fired. A player's shot
// ends at the top wall without damage and passes the bottom one; an enemy's shot ends at the
// bottom wall and costs health.
TEST_F(BaseBulletTest, OnlyTheWallOfTheTargetCampStopsAShot) {
    auto wall = [](const char* name, float y) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({0, y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({10, 0.5f});
    };
    wall("WallBottom", -3);
    wall("WallTop", 3);
    game->InitHp();
    const int32_t hp = game->mHp;
    BulletData data;
    // Lets shots leave the view, so a removal here can only be the wall's doing.
    data.forceWindow = false;
    data.atkF = 50;

    ProbeBullet* up = Fire({0, 0}, {0, 1}, data);  // a player shot at the top wall: gone, no damage
    RunUntilRemoved(up, 40);
    EXPECT_TRUE(up->removed);
    ProbeBullet* down = Fire({0, 0}, {0, -1}, data);  // and through the bottom one
    Run(60);
    EXPECT_FALSE(down->removed);
    EXPECT_EQ(game->mHp, hp);
    // This shot is still flying, so it is taken out by hand before the enemy's shot is fired.
    down->Remove();

    BaseSkill enemy;
    enemy.Init(0, UnitType::Minion, MinionType::DunBing, 2001, CampType::Enemy, nullptr);
    ProbeBullet* hit = BaseBullet::Fire<ProbeBullet>(&enemy, kProbe, {0, 0}, data, {0, -1});
    RunUntilRemoved(hit, 40);
    EXPECT_TRUE(hit->removed);
    EXPECT_LT(game->mHp, hp);
}

// Three enemies stand within 0.3 of the centre, but the round limit of 2 lets only two be struck.
// The test does not fix which two. The enemy 3 away and the player's own unit inside the blast
// keep full health.
TEST_F(BaseBulletTest, TheBlastStrikesTheEnemiesInsideOnItsEventUpToTheRoundsLimit) {
    Row().BombPrefab = kBlast;
    Row().BombRange = 2;
    Row().BombAtk = 1;
    Row().RoundAtkMax = 2;
    std::vector<ZombieObject*> inside = {Body("e1", 0, 0.2f), Body("e1", 0.3f, 0), Body("e1", -0.3f, 0)};
    ZombieObject* outside = Body("e1", 3, 0);
    ZombieObject* friendUnit = Body("m1", 0, -0.2f);
    BulletData data;
    data.atkF = 30;
    data.forceWindow = false;
    // Fired far from the units and with no direction, so the shot itself hits nothing and any
    // damage comes from the blast.
    ProbeBullet* b = Fire({-4, -9}, {0, 0}, data);
    std::vector<BombObject*> shown;
    // The hook is static and captures a local vector by reference, so it must be cleared again
    // before the test ends.
    BombObject::shown = [&](BombObject& blast) { shown.push_back(&blast); };
    b->Bomb({0, 0, 0}, &skill);
    BombObject::shown = nullptr;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0]->Size().x, 2);
    Run(3);
    int struck = 0;
    for (ZombieObject* u : inside) struck += u->Data()->mHp < u->Data()->mHpMax;
    EXPECT_EQ(struck, 2);
    EXPECT_EQ(outside->Data()->mHp, outside->Data()->mHpMax);
    EXPECT_EQ(friendUnit->Data()->mHp, friendUnit->Data()->mHpMax);
    EXPECT_EQ(BombObject::ActiveCount(), 0);  // the blast ended and went back to its pool
    EXPECT_EQ(Idle(kBlast), 1);
}

// Both shots start at the same height with the same direction and speed; only `forceWindow`
// differs. The default removes a shot that leaves the view.
TEST_F(BaseBulletTest, AShotLeavingTheViewIsRemovedUnlessItMayFlyOutside) {
    ProbeBullet* kept = Fire({0, 9.5f}, {0, 1}, [] {
        BulletData d;
        d.forceWindow = false;
        return d;
    }());
    ProbeBullet* gone = Fire({1, 9.5f}, {0, 1});
    Run(5);
    EXPECT_TRUE(gone->removed);
    EXPECT_FALSE(kept->removed);
    EXPECT_GT(kept->transform()->position().y, 10);
}

TEST_F(BaseBulletTest, ShotsAndBlastsGoBackToTheirPoolsWhenTheBattleExitsOrTheirSkillIsGone) {
    Row().BombPrefab = kBlast;
    ProbeBullet* a = Fire({0, 0}, {1, 0});
    ProbeBullet* b = Fire({0, 0}, {-1, 0});
    a->Bomb({0, 5, 0}, &skill);
    // Two shots and one blast: blasts are included in the base's active count.
    EXPECT_EQ(BaseBullet::ActiveCount(), 3);
    bus->EmitExitGame();
    EXPECT_TRUE(a->removed && b->removed);
    EXPECT_EQ(BaseBullet::ActiveCount(), 0);
    EXPECT_EQ(Idle(kProbe), 2);
    EXPECT_EQ(Idle(kBlast), 1);

    // A separately owned skill can be destroyed while its shot is in flight, which the fixture's
    // `skill` member can't.
    auto owned = std::make_unique<BaseSkill>();
    owned->Init(0, UnitType::Prop, MinionType::Ballista, 2001, CampType::Player, nullptr);
    ProbeBullet* orphan = BaseBullet::Fire<ProbeBullet>(owned.get(), kProbe, {0, 0}, {}, {1, 0});
    // Shows that the shot stays while its skill lives, so the removal after the reset can be put
    // down to the missing skill.
    Run(1);
    EXPECT_FALSE(orphan->removed);
    owned.reset();  // its owner was set up anew
    Run(1);
    EXPECT_TRUE(orphan->removed);
}

}  // namespace
}  // namespace bullettest

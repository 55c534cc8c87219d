// A unit's life in the controller: the registry's order, buffs (stops, shields, removal while
// walking the list, release), the status machine, the target searches, the wave's end and the
// minions a barracks may make.
#include <gtest/gtest.h>

#include "battle/board/GameData.h"
#include "battle/rules/BuffObject.h"
#include "battle/skills/BaseSkill.h"
#include "engine/Random.h"
#include "tests/battle/units/UnitScene.h"

namespace unittest {
namespace {

std::vector<int32_t> Order(const ZombieController& c) {
    std::vector<int32_t> ids;
    for (const auto& [id, h] : c.zombies) ids.push_back(id);
    return ids;
}

TEST_F(UnitTest, TheRegistryReusesFreedPlacesLastFreedFirstAndNeverAnId) {
    std::vector<ZombieObject*> made;
    for (int i = 0; i < 4; ++i) made.push_back(units->SummonZombie("e1", 0, 0, nullptr));
    units->RemoveZombie(made[1]);
    units->RemoveZombie(made[2]);
    units->SummonZombie("e1", 0, 0, nullptr);
    units->SummonZombie("e1", 0, 0, nullptr);
    EXPECT_EQ(Order(*units), (std::vector<int32_t>{1, 6, 5, 4}));
    // A unit removed twice pays and counts once.
    units->RemoveZombie(made[1]);
    EXPECT_EQ(units->zombies.size(), 4u);
}

TEST_F(UnitTest, OverlappingStopsHoldTheUnitUntilBothEndAndThenGiveItsStatusBack) {
    ZombieObject* m = Make("m1", 0, -2);
    m->ChangeStatus(ZombieStatus::CD);
    m->AddBuff(BuffData(2, 1, 5, 0, 0));
    m->AddBuff(BuffData(6, 1, 5, 0, 0));
    EXPECT_EQ(m->Data()->status(), ZombieStatus::None);
    EXPECT_EQ(m->Data()->moveStop, 2);
    m->RemoveBuff(2);
    EXPECT_EQ(m->Data()->status(), ZombieStatus::None);
    m->RemoveBuff(6);
    EXPECT_EQ(m->Data()->moveStop, 0);
    EXPECT_EQ(m->Data()->status(), ZombieStatus::CD);
}

TEST_F(UnitTest, AShieldTakesHitsUntilItBreaksAndThenEndsItsBuff) {
    ZombieObject* m = Make("m1", 0, -2);
    m->Data()->mHpMax = m->Data()->mHp = 1000;
    m->AddBuff(BuffData(10, 1, 5, 0.3f, 0));
    EXPECT_EQ(m->Data()->shield, 300);
    m->AddHp(-100);
    EXPECT_EQ(m->Data()->mHp, 1000);
    m->AddHp(-500);  // 200 shield points left take their part
    EXPECT_EQ(m->Data()->mHp, 700);
    EXPECT_FALSE(m->ContainsBuff(10));
}

TEST_F(UnitTest, EndingBuffsWalksACopyAndAReleaseChainsNoEndBuff) {
    ZombieObject* m = Make("m1", 0, -2);
    BuffData slow(1, 1, 5, -0.2f, 0);
    slow.endBuff = std::make_shared<BuffData>(2, 1, 5, 0, 0);
    m->AddBuff(slow);
    m->AddBuff(BuffData(9, 1, 5, 0.1f, 1));
    m->AddBuff(BuffData(10, 1, 5, 0.1f, 0));
    ASSERT_EQ(m->buffObjects.size(), 3u);
    // Ending every buff walks a copy: all three end, and only the slow's end buff (ratio 1) is left.
    m->RemoveAllBuff();
    ASSERT_EQ(m->buffObjects.size(), 1u);
    EXPECT_TRUE(m->ContainsBuff(2));
    EXPECT_NEAR(m->Data()->speedDelta, 0, 1e-6);
    m->AddBuff(slow);
    m->OnRelease();
    EXPECT_TRUE(m->buffObjects.empty());
    EXPECT_FALSE(m->ContainsBuff(2));
    EXPECT_FALSE(m->ContainsBuff(1));
}

TEST_F(UnitTest, AFrozenKindBecomesImmuneAfterItsTotalTime) {
    ZombieObject* e = units->SummonZombie("e1", 0, 0, nullptr);
    const BuffData ice(2, 1, 10, 0, 0);
    EXPECT_FALSE(e->IsImmune(ice));
    e->Data()->iceDt = 3;
    EXPECT_TRUE(e->IsImmune(ice));
    e->AddBuff(ice);
    EXPECT_FALSE(e->ContainsBuff(2));
}

TEST_F(UnitTest, ReleasedUnitsHearLaterAttributeChanges) {
    ZombieObject* m = Make("m1", 0, -2);
    engine::GameObject* go = m->gameObject();
    go->SetActive(false);
    go->SetActive(true);
    const int32_t before = m->Data()->mHpMax;
    bus->PublishAttributeChange(UnitType::Minion, MinionType::DunBing, AttributeType::Hp, 1.0f);
    EXPECT_EQ(m->Data()->mHpMax, before * 2);
}

// The status machine's step for a unit standing still (no target search pending).
TEST_F(UnitTest, TheStatusStepFollowsItsTable) {
    struct Case {
        const char* name;
        ZombieStatus from;
        float enemyY;  // the enemy's y; the shield man stands at 0 and hits 1.2 far
        bool ready;
        ZombieStatus to;
    };
    const std::vector<Case> cases = {
        {"move, target in range, ready", ZombieStatus::Move, 1.0f, true, ZombieStatus::Attack},
        {"move, target in range, cooling", ZombieStatus::Move, 1.0f, false, ZombieStatus::CD},
        {"cd, target in range, cooling", ZombieStatus::CD, 1.0f, false, ZombieStatus::CD},
        {"cd, target out of range", ZombieStatus::CD, 5.0f, true, ZombieStatus::Move},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZombieObject* e = units->SummonZombie("e1", 0, c.enemyY, nullptr);
        ZombieObject* m = Make("m1", 0, 0);
        m->WallY = 50;
        m->ChangeStatus(c.from);
        m->TargetId(e->id());
        m->Data()->cd = 10;  // no search in this step
        m->defauleSkill->CdTime = c.ready ? 100.0f : 0.0f;
        m->FixedUpdate();
        EXPECT_EQ(m->Data()->status(), c.to);
        units->RecycleZombie();
        units->zombies.clear();
    }
}

TEST_F(UnitTest, EnemiesWithNothingToHitKeepTheirLaneNearTheWallWhereverTheWallLies) {
    struct Case {
        const char* name;
        float wallY, x, y;
        float headX;
    };
    const std::vector<Case> cases = {
        {"high wall, lower field", 3.07f, 1.5f, 5.0f, 1.5f},
        {"high wall, far up", 3.07f, 1.5f, 9.5f, 0.0f},
        {"high wall, to the side", 3.07f, 4.2f, 5.0f, 0.0f},
        {"low wall, near it", -3.0f, -2.0f, 2.0f, -2.0f},
        {"low wall, far up", -3.0f, -2.0f, 3.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZombieObject* e = units->SummonZombie("e1", c.x, c.y, nullptr);
        e->WallY = c.wallY;
        e->RefreshTargetInSeekRange();
        EXPECT_FLOAT_EQ(e->Data()->destination.x, c.headX);
        EXPECT_EQ(e->TargetId(), 0);
        units->RecycleZombie();
        units->zombies.clear();
    }
}

TEST_F(UnitTest, AMinionTurnsToAnEnemyBehindItFarBeyondItsReach) {
    // The shield man hits 1.2 far and stands at the enemy wall line, the enemy 4.5 below it.
    ZombieObject* m = Make("m1", 0, 8.5f);
    m->WallY = 9.6f;
    ZombieObject* e = units->SummonZombie("e1", 1, 4.0f, nullptr);
    m->RefreshTarget();
    EXPECT_EQ(m->TargetId(), e->id());
    EXPECT_FLOAT_EQ(m->Data()->destination.y, 4.0f);
    // With nothing left on the field it keeps to the wall.
    units->RemoveZombie(e);
    m->RefreshTarget();
    EXPECT_EQ(m->TargetId(), 0);
}

TEST_F(UnitTest, TheNearestSearchTakesTheMarkedEnemyAndSplitsCloseTies) {
    ZombieObject* m = Make("m1", 0, 0);
    ZombieObject* near1 = units->SummonZombie("e1", 0, 3.0f, nullptr);
    ZombieObject* near2 = units->SummonZombie("e1", 0, 3.15f, nullptr);
    ZombieObject* far = units->SummonZombie("e1", 0, 4.5f, nullptr);
    int first = 0;
    for (int i = 0; i < 200; ++i) {
        ZombieObject* t = units->GetNearZombie(0, 1, {0, 0}, 0, 5, 0, 0, nullptr);
        ASSERT_TRUE(t == near1 || t == near2);
        first += t == near1;
    }
    EXPECT_GT(first, 50);
    EXPECT_LT(first, 150);
    far->IsAttackTarget = true;
    EXPECT_EQ(units->GetNearZombie(0, 1, {0, 0}, 0, 5, 0, 0, nullptr), far);
    // The unit's own search reaches 0.2 past its range; the strategy search stops short of it.
    far->IsAttackTarget = false;
    EXPECT_EQ(units->GetNearZombie(0, 1, {0, 0}, 0, 3.0f, 0, 0, nullptr), nullptr);
    near2->transform()->SetPosition({0, 1.3f, 0});
    EXPECT_EQ(units->FindTargetInAtkRange(*m), near2);
}

// The searches read the battle area, not the camera: with no view at all a unit is seen inside
// the frame (the strategy searches) and reached inside its inset edges (the units' own search).
TEST_F(UnitTest, TheSearchesSeeTheBattleAreaWithoutACamera) {
    GameView::worldToViewport = nullptr;
    struct Case {
        const char* name;
        float x, y;
        bool seen, reached;
    };
    const std::vector<Case> cases = {
        {"inside the area", 2, 3, true, true},
        {"between the area's edge and the frame's", 4.95f, 3, true, false},
        {"beyond the frame's side", 5.5f, 3, false, false},
        {"above the frame", 0, 10.5f, false, false},
    };
    ZombieObject* m = Make("m1", 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZombieObject* e = units->SummonZombie("e1", c.x, c.y, nullptr);
        EXPECT_EQ(units->GetNearZombie(0, 1, {0, 0}, 0, 20, 0, 0, nullptr) == e, c.seen);
        EXPECT_EQ(units->FindTargetOnField(*m) == e, c.reached);
        units->RemoveZombie(e);
    }
    // A searcher outside the area reaches nothing of its own.
    ZombieObject* e = units->SummonZombie("e1", 4, 3, nullptr);
    EXPECT_EQ(units->FindTargetOnField(*m), e);
    m->transform()->SetPosition({0, -9.9f, 0});
    EXPECT_EQ(units->FindTargetOnField(*m), nullptr);
}

TEST_F(UnitTest, AttackConesTurnWithTheCamp) {
    // 180 degrees: a Player attacker sees up the field only, an Enemy attacker down it only.
    EXPECT_TRUE(ZombieController::CheckAtkAngle(1, 0, {0, 0}, {1, 1}, 180, std::sqrt(2.0f)));
    EXPECT_FALSE(ZombieController::CheckAtkAngle(1, 0, {0, 0}, {1, -1}, 180, std::sqrt(2.0f)));
    EXPECT_TRUE(ZombieController::CheckAtkAngle(0, 1, {0, 0}, {1, -1}, 180, std::sqrt(2.0f)));
    EXPECT_TRUE(ZombieController::CheckAtkAngle(1, 0, {0, 0}, {0, -3}, 0, 3));
    EXPECT_TRUE(ZombieController::CheckAtkAngle(1, 1, {0, 0}, {0, -3}, 90, 3));
}

TEST_F(UnitTest, AWaveEndsWhenItsLastEnemyIsRemovedAndPaysInOrder) {
    game->mGold = 100;
    skills->FuncAttributes["AddWaveInterestRate"] = 0.1f;
    Frame();
    units->Update();  // the first row spawns
    EXPECT_EQ(units->ZombieCount(), 2);
    for (int i = 0; i < 120; ++i) {
        Frame();
        units->Update();
    }
    ASSERT_EQ(units->ZombieCount(), 3);
    std::vector<ZombieObject*> enemies = units->GetMinionByCampType(CampType::Enemy);
    for (ZombieObject* e : enemies) e->Data()->mHp = 0;
    units->RemoveZombie(enemies[0]);
    units->RemoveZombie(enemies[1]);
    EXPECT_EQ(units->curWave(), 1);
    units->RemoveZombie(enemies[2]);
    EXPECT_EQ(units->curWave(), 2);
    EXPECT_EQ(units->waveTime, -1);
    // Interest on 100 gold (10), then the wave reward of row curWave − 1 (20).
    EXPECT_EQ(game->mGold, 130);
    EXPECT_EQ(units->rewards.find(2)->second, 6);
    EXPECT_EQ(units->exchanges.find(1001)->second, 2);
}

TEST_F(UnitTest, RecyclingAtTheWaveEndDoesNotEndTheNextWave) {
    // After a revive the wave end removes enemies still standing; their removals test the wave
    // again, and must neither end the replayed wave nor win it.
    units->SummonZombies(&(*units->zombiesCfg)[0]);
    for (auto& row : *units->zombiesCfg)
        if (row.Wave == 1) units->summoned.push_back(&row);
    units->waveTime = 10;
    units->WaveFinished(true);
    EXPECT_EQ(units->curWave(), 1);
    EXPECT_EQ(units->ZombieCount(), 0);
    EXPECT_EQ(units->waveTime, -1);
    EXPECT_FALSE(units->isWin);
}

// A headless battle without a camera: the battle area's sides at -4.9 and 4.9 and its top at 9.8
// are battle data; with none set, nothing holds a unit in.
TEST_F(UnitTest, TheCrowdWalksNoUnitOutOverAnEdgeButLetsOneBackIn) {
    GameView::worldToViewport = nullptr;
    root.area = {};
    {
        ZombieObject* e = Make("e1", 4.7f, 0);
        e->agent.Get()->MoveTo({9, 0, 0});
        e->agent.Get()->SetSpeed(1);
        for (int i = 0; i < 50; ++i) units->FixedStep(0.02f);
        EXPECT_GT(e->GetPos().x, 5.5f);
        units->RemoveZombie(e);
        units->RecycleZombie();
    }
    root.area = {-4.9f, 4.9f, 9.8f};
    struct Case {
        const char* name;
        float x, y, toX, toY;
        float minX, maxX, minY, maxY;
    };
    const std::vector<Case> cases = {
        {"straight out to the right", 4.7f, 0, 9, 0, 4.7f, 4.9f, -0.01f, 0.01f},
        {"out to the left and up: slides along the edge", -4.7f, 0, -9, 3, -4.9f, -4.7f, 0.5f, 1.01f},
        {"from outside back in", 6.5f, 0, 0, 0, 5.2f, 5.8f, -0.01f, 0.01f},
        {"straight out over the top", 0, 9.5f, 0, 20, -0.01f, 0.01f, 9.5f, 9.8f},
        {"out over the top and right: slides along the edge", 0, 9.5f, 3, 20, 0.1f, 1.01f, 9.5f, 9.8f},
        {"from above back in", 0, 12, 0, 0, -0.01f, 0.01f, 10.8f, 11.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZombieObject* e = Make("e1", c.x, c.y);
        NavigationAgent* nav = e->agent.Get();
        ASSERT_NE(nav, nullptr);
        nav->MoveTo({c.toX, c.toY, 0});
        nav->SetSpeed(1);
        for (int i = 0; i < 50; ++i) units->FixedStep(0.02f);
        const engine::Vector3 p = e->GetPos();
        EXPECT_GE(p.x, c.minX);
        EXPECT_LE(p.x, c.maxX);
        EXPECT_GE(p.y, c.minY);
        EXPECT_LE(p.y, c.maxY);
        units->RemoveZombie(e);
        units->RecycleZombie();
    }
}

}  // namespace
}  // namespace unittest

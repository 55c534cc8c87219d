// The boss stomp: hidden between "hide" and "atk", it lands on its target and crushes the other
// camp around it within its area scaled by BombRange; without a unit target an enemy boss hits
// the wall and a player-camp one hits nothing.
#include <gtest/gtest.h>

#include "battle/board/GameData.h"
#include "battle/skills/Boss1CaiTa.h"
#include "tests/battle/skills/BossScene.h"

namespace unittest {
namespace {

class Boss1CaiTaTest : public BossScene {
protected:
    // A boss whose stomp area is a circle of radius 0.5 before the row's scale.
    ZombieObject* Boss(const char* kind, float x, float y) {
        ZombieObject* boss = Body(kind, x, y);
        engine::GameObject* area = engine::GameObject::Create("MeleeAoeCollider", boss->gameObject());
        area->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        area->SetActive(false);
        boss->MeleeAoeCollider = engine::Handle<engine::Collider2D>(area->GetComponent<engine::Collider2D>());
        return boss;
    }
};

TEST_F(Boss1CaiTaTest, HidesLandsOnItsTargetAndCrushesOnlyTheOtherCampAround) {
    ZombieObject* boss = Boss("b1", 0, 4);
    ZombieObject* target = Body("m1", 0, 2.5f);
    ZombieObject* beside = Body("m1", 0.7f, 2.2f);
    ZombieObject* far = Body("m1", 2.5f, 2.5f);
    ZombieObject* ally = Body("e1", -0.6f, 2.5f);
    Row(20311).BombRange = 2;  // the area's radius: 0.5 × 2 × the boss's scale 0.875
    auto stomp = Give<Boss1CaiTa>(boss, 20311);
    EXPECT_EQ(stomp->anim, "skill1a");
    ASSERT_TRUE(stomp->IsTargetReady());
    stomp->OnTrigger();
    EXPECT_TRUE(stomp->IsFiring());

    stomp->AnimEvent("hide");
    EXPECT_TRUE(boss->Concealed());
    EXPECT_FALSE(units->Attack(target->id(), UnitType::Minion, MinionType::DunBing, boss, stomp.get(), 0, 0, 50, {0, 1},
                               SkillPropertyType::None));
    EXPECT_FALSE(Hurt(boss));

    stomp->AnimEvent("move");
    EXPECT_FLOAT_EQ(boss->GetPos().x, 0);
    EXPECT_FLOAT_EQ(boss->GetPos().y, 2.5f);
    boss->TargetId(target->id());
    stomp->AnimEvent("atk");
    EXPECT_FALSE(boss->Concealed());
    EXPECT_FALSE(boss->MeleeAoeCollider->gameObject()->activeSelf());
    EXPECT_TRUE(Hurt(target));
    EXPECT_TRUE(Hurt(beside));
    EXPECT_FALSE(Hurt(far));
    EXPECT_FALSE(Hurt(ally));
    EXPECT_EQ(stomp->roundAtkNum, 2);
}

TEST_F(Boss1CaiTaTest, WithoutAUnitTargetOnlyAnEnemyBossHitsTheWall) {
    Row(20311).Atk = 1;
    ZombieObject* enemy = Boss("b1", 0, 4);
    ZombieObject* friendly = Boss("m1", 2, 4);
    auto enemyStomp = Give<Boss1CaiTa>(enemy, 20311);
    auto friendlyStomp = Give<Boss1CaiTa>(friendly, 20311);
    const int32_t wall = game->Hp();
    friendlyStomp->AnimEvent("atk");
    EXPECT_EQ(game->Hp(), wall);
    enemyStomp->AnimEvent("hide");
    enemyStomp->AnimEvent("atk");
    EXPECT_LT(game->Hp(), wall);
    EXPECT_FALSE(enemy->Concealed());

    ZombieObject* bare = Make("b1", -2, 4);  // no stomp area: visible again, strikes nothing
    auto bareStomp = Give<Boss1CaiTa>(bare, 20311);
    const int32_t before = game->Hp();
    bare->Concealed(true);
    bareStomp->AnimEvent("atk");
    EXPECT_FALSE(bare->Concealed());
    EXPECT_EQ(game->Hp(), before);
}

}  // namespace
}  // namespace unittest

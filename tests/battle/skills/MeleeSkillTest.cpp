// The melee strike: the owner's target alone, an area that strikes at most RoundAtkMax enemies
// per "atk" event, the wall for enemies without a target, nothing on other events.
#include <gtest/gtest.h>

#include "battle/skills/MeleeSkill.h"
#include "tests/battle/skills/SkillScene.h"

namespace unittest {
namespace {

class MeleeSkillTest : public SkillTest {
protected:
    // An area shape of radius 1 (before the row's BombRange scales it) under the unit.
    void GiveArea(ZombieObject* unit) {
        engine::GameObject* aoe = engine::GameObject::Create("MeleeAoe", unit->gameObject());
        aoe->AddComponent<engine::CircleCollider2D>()->SetRadius(1);
        aoe->SetActive(false);
        unit->MeleeAoeCollider = engine::Handle<engine::Collider2D>(aoe->GetComponent<engine::Collider2D>());
    }
};

TEST_F(MeleeSkillTest, AnAreaStrikesAtMostRoundAtkMaxEnemiesPerEventAndNeverItsOwnCamp) {
    Row(10002).Aoe = 1;
    Row(10002).BombAtk = 1;  // an area strike deals the row's BombAtk share
    Row(10002).BombRange = 2;  // radius 2: covers the five enemies up to x = 1.6
    Row(10002).RoundAtkMax = 3;
    ZombieObject* shield = Body("m1", 0, 0);
    GiveArea(shield);
    ZombieObject* friendUnit = Body("m1", 0.5f, -0.5f);
    std::vector<ZombieObject*> enemies;
    for (int i = 0; i < 5; ++i) enemies.push_back(Body("e1", 0.4f * i, 0.8f));
    ZombieObject* far = Body("e1", 3.5f, 0);
    shield->TargetId(enemies[0]->id());
    auto s = SkillOf(10002, *shield);
    ASSERT_STREQ(s->KindName(), "MeleeSkill");
    s->OnTrigger();
    s->AnimEvent("hit");  // only "atk" strikes
    for (ZombieObject* e : enemies) EXPECT_EQ(Hp(e), 100);
    s->AnimEvent("atk");
    int struck = 0;
    for (ZombieObject* e : enemies) struck += Hp(e) < 100;
    EXPECT_EQ(struck, 3);
    for (int i = 0; i < 3; ++i) EXPECT_LT(Hp(enemies[i]), 100) << i;  // the query's order
    EXPECT_EQ(Hp(friendUnit), 100);
    EXPECT_EQ(Hp(far), 100);
    EXPECT_FALSE(shield->MeleeAoeCollider->gameObject()->activeSelf());
    const int32_t first = Hp(enemies[0]);
    s->AnimEvent("atk");  // the next event is a new round: the same three again
    EXPECT_LT(Hp(enemies[0]), first);
    EXPECT_EQ(Hp(enemies[3]), 100);
    EXPECT_EQ(Hp(enemies[4]), 100);
}

TEST_F(MeleeSkillTest, WithoutATargetAnEnemyStrikesTheWallAndAPlayerUnitNothing) {
    ZombieObject* zombie = Body("e1", 0, -2);
    ZombieObject* shield = Body("m1", 0, 0);
    zombie->TargetId(0);
    shield->TargetId(0);
    auto bite = SkillOf(2001, *zombie);
    auto bash = SkillOf(10002, *shield);
    const int32_t wall = game->mHp;
    bash->AnimEvent("atk");
    EXPECT_EQ(game->mHp, wall);
    EXPECT_EQ(Hp(zombie), 100);
    bite->AnimEvent("atk");
    const int32_t once = wall - game->mHp;
    EXPECT_GT(once, 0);
    bite->AnimEvent("atk");
    EXPECT_EQ(wall - game->mHp, 2 * once);  // once per event

    Row(2001).Aoe = 1;  // an area row on a unit without an area shape strikes nothing at all
    bite->AnimEvent("atk");
    EXPECT_EQ(wall - game->mHp, 2 * once);
}

TEST_F(MeleeSkillTest, ASingleStrikeHitsTheLivingTargetOutsideTheRoundLimit) {
    Row(10002).RoundAtkMax = 0;  // single strikes are not counted, so not refused either
    ZombieObject* shield = Body("m1", 0, 0);
    ZombieObject* zombie = Body("e1", 0, 1);
    shield->TargetId(zombie->id());
    auto s = SkillOf(10002, *shield);
    s->AnimEvent("atk");
    EXPECT_LT(Hp(zombie), 100);
    EXPECT_EQ(s->roundAtkNum, 0);
    zombie->Data()->mHp = 0;  // died before the event: not struck, and no wall either
    const int32_t wall = game->mHp;
    s->AnimEvent("atk");
    EXPECT_EQ(zombie->Data()->mHp, 0);
    EXPECT_EQ(game->mHp, wall);
}

}  // namespace
}  // namespace unittest

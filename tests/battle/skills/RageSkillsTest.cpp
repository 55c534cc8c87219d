// The King's four rage skills: the sword's uncounted blows and the axe's counted ones, the
// wall rule without a target, the axe's hide-jump-strike, the bow's fan aimed at the firing's
// start, the staff's beams at units no beam struck yet, and the self buffs.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/board/GameData.h"
#include "battle/skills/AwaitedShots.h"
#include "battle/skills/EquipWeaponAxeRageSkill.h"
#include "battle/skills/EquipWeaponBowRageSkill.h"
#include "battle/skills/EquipWeaponStaffRageSkill.h"
#include "battle/skills/EquipWeaponSwordRageSkill.h"
#include "tests/battle/skills/PassiveScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

// Drives the King's four rage skills by hand: OnTrigger starts a firing, AnimEvent or FireRound
// plays its rounds, and the tests read hit points, wall points or recorded shots. Each test writes
// the shared row before it builds a skill on it. The sword and axe run through the same cases
// behind a BaseSkill pointer, while the bow and staff have their launchers replaced by recorders.
// Units of a finished case are set to 0 hit points so that they do not disturb the next one.
class RageSkillsTest : public PassiveScene {
protected:
    // The launchers and the staff's HitList are static state that outlives a test. The recorders
    // also capture locals by reference, so leaving one installed would let a later shot write to
    // dead variables.
    void TearDown() override {
        awaited_shots::arrow = awaited_shots::ShowTemplateBullet;
        awaited_shots::magicLaser = awaited_shots::ShowTemplateBullet;
        awaited_shots::removeBeam = awaited_shots::RemoveBullet;
        EquipWeaponStaffRageSkill::HitList.clear();
        PassiveScene::TearDown();
    }
    // Units whose hit points changed since the last call.
    int Struck(const std::vector<ZombieObject*>& foes) {
        int n = 0;
        // A list of another size starts from a baseline of 100, the units' starting hit points. A
        // new list of the same size would be compared with the old values, so callers clear seen_
        // first.
        if (seen_.size() != foes.size()) seen_.assign(foes.size(), 100);
        for (std::size_t i = 0; i < foes.size(); ++i)
            if (Hp(foes[i]) != seen_[i]) ++n, seen_[i] = Hp(foes[i]);
        return n;
    }
    std::vector<int32_t> seen_;
    ScriptedRandom random;
};

// Five foes stand at most 0.5 from the King, inside the area's radius of 0.5 * 2 = 1, so only the
// strike limit can separate the two skills.
TEST_F(RageSkillsTest, TheSwordStrikesEveryoneInItsAreaTheAxeOnlyRoundAtkMax) {
    Row().Aoe = 1;
    Row().BombAtk = 1;  // area blows deal the row's area attack
    Row().RoundAtkMax = 3;
    Row().BombRange = 2;
    struct Case {
        bool axe;
        int perRound;
    };
    for (const Case c : {Case{false, 5}, Case{true, 3}}) {
        ZombieObject* king = Make("k1", 0, 0);
        MeleeArea(king);
        std::vector<ZombieObject*> foes;
        for (int i = 0; i < 5; ++i) foes.push_back(Body("e1", -0.4f + 0.2f * i, 0.3f));
        king->TargetId(foes[2]->id());
        std::unique_ptr<BaseSkill> s;
        if (c.axe)
            s = Skill<EquipWeaponAxeRageSkill>(king);
        else
            s = Skill<EquipWeaponSwordRageSkill>(king);
        s->OnTrigger();
        seen_.clear();
        // This call sets the baseline and absorbs anything OnTrigger did, so that round 0 counts
        // only the blows of its own event.
        Struck(foes);
        // The second round shows that the axe's count starts again with each event: it strikes 3
        // once more, where a count carried over would already be used up.
        for (int round = 0; round < 2; ++round) {
            s->AnimEvent("atk");
            EXPECT_EQ(Struck(foes), c.perRound) << (c.axe ? "axe" : "sword") << " round " << round;
        }
        for (ZombieObject* f : foes) f->Data()->mHp = 0;  // out of the next case's way
        king->Data()->mHp = 0;
    }
}

TEST_F(RageSkillsTest, WithoutATargetOnlyAnEnemyOwnerHitsTheWall) {
    struct Case {
        const char* owner;
        int aoe;
        bool axe;
        bool wallHit;
    };
    // The area rows matter because a foe stands within reach: even then, a missing target means
    // the foe is spared, and only the "e1" owner turns to the wall.
    const Case cases[] = {{"k1", 0, false, false}, {"k1", 1, false, false}, {"k1", 1, true, false},
                          {"e1", 0, false, true},  {"e1", 1, true, true}};
    for (const Case& c : cases) {
        Row().Aoe = c.aoe;
        Row().BombAtk = 1;
        Row().BombRange = 2;
        Row().RoundAtkMax = 5;
        ZombieObject* owner = Make(c.owner, 0, 0);
        MeleeArea(owner);
        // The bystander is from the opposing camp, about 0.42 away and inside the area's radius of
        // 1, so its full hit points prove that no area blow fell.
        ZombieObject* bystander = Body(c.owner[0] == 'k' ? "e1" : "m1", 0.3f, 0.3f);
        owner->TargetId(0);
        std::unique_ptr<BaseSkill> s;
        if (c.axe)
            s = Skill<EquipWeaponAxeRageSkill>(owner);
        else
            s = Skill<EquipWeaponSwordRageSkill>(owner);
        // Read anew for each case, since an earlier enemy case has already lowered the wall.
        const int32_t wall = game->Hp();
        s->OnTrigger();
        s->AnimEvent("atk");
        EXPECT_EQ(game->Hp() < wall, c.wallHit) << c.owner << " aoe " << c.aoe << (c.axe ? " axe" : " sword");
        EXPECT_EQ(Hp(bystander), 100);
        owner->Data()->mHp = bystander->Data()->mHp = 0;
    }
}

// The events are sent in the order hide, move, atk: the jump happens while the King is concealed,
// and the strike reveals him. The second pass kills the target between hide and move, which must
// cancel the jump but not the reveal.
TEST_F(RageSkillsTest, TheAxeHidesJumpsOntoItsTargetAndStrikes) {
    Row().RoundAtkMax = 1;
    ZombieObject* king = Make("k1", 0, -2);
    MeleeArea(king);
    ZombieObject* target = Body("e1", 1, 0);
    king->TargetId(target->id());
    auto s = Skill<EquipWeaponAxeRageSkill>(king);
    s->OnTrigger();
    s->AnimEvent("hide");
    EXPECT_TRUE(king->Concealed());
    s->AnimEvent("move");
    EXPECT_FLOAT_EQ(king->GetPos().x, 1);
    EXPECT_FLOAT_EQ(king->GetPos().y, 0);
    s->AnimEvent("atk");
    EXPECT_FALSE(king->Concealed());
    EXPECT_LT(Hp(target), 100);

    // The target dies after "hide": the King stays put, concealed until "atk".
    king->transform()->SetPosition({0, -2, 0});
    s->AnimEvent("hide");
    target->Data()->mHp = 0;
    s->AnimEvent("move");
    EXPECT_FLOAT_EQ(king->GetPos().y, -2);
    EXPECT_TRUE(king->Concealed());
    s->AnimEvent("atk");
    EXPECT_FALSE(king->Concealed());
}

// The second BuffData argument is the chance: 1 must land and 0 must not. Both skills read the
// same row in turn, so a roll that wrote to the stored record would spoil it for the next; the
// last check confirms that its ratio is still 1.
TEST_F(RageSkillsTest, SelfBuffsAreRolledCopiesOfRecordsWithAnId) {
    Row().selfBuffs.insert_or_assign(0, BuffData(0, 1, 5, 0, 0));
    Row().selfBuffs.insert_or_assign(1, BuffData(1, 1, 5, 0, 0));
    Row().selfBuffs.insert_or_assign(2, BuffData(2, 0, 5, 0, 0));
    for (bool axe : {false, true}) {
        ZombieObject* king = Make("k1", 0, 0);
        std::unique_ptr<BaseSkill> s;
        if (axe)
            s = Skill<EquipWeaponAxeRageSkill>(king);
        else
            s = Skill<EquipWeaponSwordRageSkill>(king);
        s->rageNum = 120;
        s->OnTrigger();
        EXPECT_TRUE(king->ContainsBuff(1)) << axe;
        EXPECT_FALSE(king->ContainsBuff(2)) << axe;  // ratio 0: never, even on a draw of 0
        EXPECT_EQ(s->rageNum, 0);
        king->Data()->mHp = 0;
    }
    EXPECT_FLOAT_EQ(Row().selfBuffs.at(1).ratio, 1);
}

TEST_F(RageSkillsTest, TheBowFansItsArrowsAboutTheAimTakenAtTheStart) {
    const std::string key = "Assets/Prefab/Test/RageArrow.prefab";
    Pooled(key);
    Row().Prefab = key;
    Row().Num = 3;
    Row().ComboBulletNum = 2;
    Row().DirDelta = 10;
    std::vector<engine::Vector2> dirs;
    // Hides the fixture's shots layer pointer within this test.
    std::vector<BulletData> shots;
    awaited_shots::arrow = [&](engine::GameObject*, BaseSkill&, const BulletData& d, engine::Vector2 dir,
                               const std::string&) {
        dirs.push_back(dir);
        shots.push_back(d);
    };
    ZombieObject* king = Make("k1", 0, 0);
    ZombieObject* foe = Make("e1", 0, 1);
    auto s = Skill<EquipWeaponBowRageSkill>(king);
    EXPECT_FALSE(s->Melee);
    // With combo set, the round has Num + ComboBulletNum = 3 + 2 = 5 arrows; without it, further
    // down, just the 3.
    s->combo = true;
    s->OnTrigger();
    EXPECT_EQ(s->targetId, foe->id());
    foe->transform()->SetLocalPosition({3, 3, 0});  // the aim stays where the firing began
    // The bow does not depend on the event's name, unlike the melee skills' "atk".
    s->AnimEvent("anything");
    ASSERT_EQ(dirs.size(), 5u);
    // The first arrow flies along the aim and the rest alternate sides in steps of DirDelta.
    const float turns[] = {0, 10, -10, 20, -20};
    for (int i = 0; i < 5; ++i) {
        // Measures the turn counterclockwise from straight up, where the foe stood at the start:
        // (0, 1) gives 0. Aiming at its new place (3, 3) would shift the whole fan to about -45.
        const float a = std::atan2(-dirs[i].x, dirs[i].y) * 180.0f / 3.14159265f;
        EXPECT_NEAR(a, turns[i], 1e-3f) << i;
        EXPECT_EQ(shots[i].targetId, foe->id());
        EXPECT_FLOAT_EQ(shots[i].atkF, king->GetAtk());
    }

    // No target at the start: the arrows go where the King would aim without one.
    foe->Data()->mHp = 0;
    s->combo = false;
    // Closes the first firing so that the next trigger takes a new aim.
    s->EndFire();
    s->OnTrigger();
    EXPECT_LE(s->targetId, 0);
    const engine::Vector3 aim = king->GetTargetPos();
    EXPECT_FLOAT_EQ(s->targetPos.x, aim.x);
    EXPECT_FLOAT_EQ(s->targetPos.y, aim.y);
    dirs.clear();
    s->FireRound();
    EXPECT_EQ(dirs.size(), 3u);

    king->Data()->mHp = 0;  // the owner gone: the next round ends the firing
    s->FireRound();
    EXPECT_FALSE(s->IsFiring());
}

// The recorder deals no damage, so both enemies stay alive and only HitList can keep them from
// being aimed at again.
TEST_F(RageSkillsTest, StaffBeamsStrikeEachEnemyOncePerLifeOfTheKing) {
    const std::string key = "Assets/Prefab/Test/StaffBeam.prefab";
    Pooled(key);
    Row().Prefab = key;
    Row().Num = 3;
    std::vector<int32_t> aimed;
    // The beam remembers every unit it damages, as the beam bullet does.
    awaited_shots::magicLaser = [&](engine::GameObject*, BaseSkill&, const BulletData& d, engine::Vector2,
                                    const std::string&) {
        aimed.push_back(d.targetId);
        EquipWeaponStaffRageSkill::HitList.push_back(d.targetId);
    };
    std::vector<engine::GameObject*> removed;
    awaited_shots::removeBeam = [&](engine::GameObject* go) { removed.push_back(go); };
    ZombieObject* king = Make("k1", 0, 0);
    ZombieObject* a = Make("e1", 0, 0.5f);
    ZombieObject* b = Make("e1", 0.4f, 0.5f);
    // A leftover id, planted to show that making the skill empties the list.
    EquipWeaponStaffRageSkill::HitList = {99};
    auto s = Skill<EquipWeaponStaffRageSkill>(king);
    EXPECT_TRUE(EquipWeaponStaffRageSkill::HitList.empty());  // a new King's skill starts afresh
    s->OnTrigger();
    // The nearer enemy comes first: a is 0.5 away, b about 0.64. The third try finds nobody and
    // adds no beam.
    EXPECT_EQ(aimed, (std::vector<int32_t>{a->id(), b->id()}));  // three tries, two enemies
    EXPECT_TRUE(s->IsFiring());
    s->RoundFinished();
    EXPECT_FALSE(s->IsFiring());

    s->OnTrigger();  // every enemy in range already struck: no beam, the firing runs its round
    EXPECT_EQ(aimed.size(), 2u);
    s->RoundFinished();
    EXPECT_FALSE(s->IsFiring());

    // The second trigger fired no beam, so the handle still holds an object from the first. OnDead
    // must pass it to removeBeam exactly once.
    engine::GameObject* last = s->bullet.Get();
    ASSERT_NE(last, nullptr);
    s->OnDead(king->GetPos());
    EXPECT_TRUE(EquipWeaponStaffRageSkill::HitList.empty());
    EXPECT_EQ(removed, (std::vector<engine::GameObject*>{last}));

    // OnDead has emptied HitList, so both enemies could be aimed at again; only the zero count
    // keeps the total at 2.
    Row().Num = 0;
    s->OnTrigger();
    EXPECT_EQ(aimed.size(), 2u);
    s->RoundFinished();
    EXPECT_FALSE(s->IsFiring());
}

}  // namespace
}  // namespace unittest

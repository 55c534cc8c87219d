// The death passives: the trap left on the spot (r <= TrapRatio, it strikes the player's
// units), the charges to different enemies carrying the dead unit's attack, the charge to the
// King; nothing flies without the battle screen or without a King.
#include <gtest/gtest.h>

#include "battle/skills/DeadPassiveEliteDunBing.h"
#include "battle/skills/DeadPassiveEnemyBuffSkill.h"
#include "battle/skills/DeadPassiveKingBuffSkill.h"
#include "battle/skills/TrapObject.h"
#include "tests/battle/skills/PassiveScene.h"
#include "tests/core/ScriptedRandom.h"

namespace unittest {
namespace {

// The battle screen's flights, held until the test lands them.
struct FlyingScreens : battletest::FakeScreens {
    // One recorded flight. A buff charge fills target and arrived; a rage flight leaves both empty
    // and sets rageArrived, so Land tells the two kinds apart by which callbacks are set.
    struct Flight {
        std::string key;
        engine::Vector3 from;
        std::function<engine::GameObject*()> target;
        std::function<void(engine::GameObject*)> arrived;
        std::function<void()> rageArrived;
    };
    std::vector<Flight> flights;
    void PlayFlyBuff(const std::string& key, engine::Vector3 from, std::function<engine::GameObject*()> target,
                     std::function<void(engine::GameObject*)> arrived) override {
        flights.push_back({key, from, std::move(target), std::move(arrived), {}});
    }
    // Makes one entry per unit of count, with the same callback in each: a count of 3 runs arrived
    // three times on landing, and a count of 0 records nothing.
    void PlayFlyRageAnim(const std::string& key, int32_t count, engine::Vector3 from, std::function<void()> arrived) override {
        for (int32_t i = 0; i < count; ++i) flights.push_back({key, from, {}, {}, arrived});
    }
    // The target is asked for here and not at sending, so a charge whose target gives null by now
    // lands on nobody and its arrived is not called. Clearing the list keeps a second Land from
    // repeating old arrivals and lets the next case count from zero.
    void Land() {
        for (Flight& f : flights) {
            if (f.rageArrived) f.rageArrived();
            if (engine::GameObject* at = f.target ? f.target() : nullptr) f.arrived(at);
        }
        flights.clear();
    }
};

class DeathPassivesTest : public PassiveScene {
protected:
    // The screens are replaced after the base set-up and the root is installed again. root.screens
    // keeps a plain pointer, so fly has to be a member that lasts as long as the test uses the
    // root.
    void SetUp() override {
        PassiveScene::SetUp();
        root.screens = &fly;
        BattleRoot::Install(&root);
        Row().Prefab = "Assets/Prefab/Test/Charge.prefab";
    }
    // The unit dies where it stands, still registered, and tells the skill.
    void Die(ZombieObject* unit, BaseSkill& s) {
        // Health is written directly, without AddHp and OnHit, so the test itself calls OnDead
        // with the place of death.
        unit->Data()->mHp = 0;
        s.OnDead(unit->GetPos());
    }
    FlyingScreens fly;
    ScriptedRandom random;
};

TEST_F(DeathPassivesTest, ChargesGoToDifferentEnemiesAndCarryTheDeadUnitsAttack) {
    Row().RunRatio = 0;  // a draw of exactly 0 still fires (r <= RunRatio)
    Row().Param1 = 2.5f;
    Row().AtkType = 0;
    Row().AtkRange1 = Row().AtkRange2 = 1;
    Row().AtkRange = 3;
    Row().buffs.insert_or_assign(1, BuffData(1, 1, 5, -0.3f, 0));
    struct Case {
        int enemies;
        std::size_t charges;
    };
    // Four living enemies get three charges, the farthest standing at (0.6, 0.5), about 0.78 from
    // the dead unit; a single enemy gets one charge, not three at the same body.
    for (const Case c : {Case{4, 3u}, Case{1, 1u}}) {
        ZombieObject* me = Make("m1", 0, 0);
        std::vector<ZombieObject*> foes;
        for (int i = 0; i < c.enemies; ++i) foes.push_back(Make("e1", 0.2f * i, 0.5f));
        auto s = Skill<DeadPassiveEnemyBuffSkill>(me);
        Die(me, *s);
        ASSERT_EQ(fly.flights.size(), c.charges) << c.enemies;
        std::vector<engine::GameObject*> aimed;
        for (auto& f : fly.flights) aimed.push_back(f.target());
        // std::unique drops only neighbouring duplicates, so the pointers are sorted first; it
        // returns the end only when no two are equal.
        std::sort(aimed.begin(), aimed.end());
        EXPECT_EQ(std::unique(aimed.begin(), aimed.end()), aimed.end());  // every charge at another unit
        fly.Land();
        int buffed = 0;
        for (ZombieObject* f : foes) buffed += f->ContainsBuff(1);
        EXPECT_EQ(buffed, static_cast<int>(c.charges));
        // The next pass puts its unit on the same spot, so foes left alive here would be targets
        // again and the single-enemy case would send more than one charge.
        for (ZombieObject* f : foes) f->Data()->mHp = 0;
    }
    EXPECT_FLOAT_EQ(Row().buffs.at(1).atk, 0);  // the shared record keeps its own

    // Both switches are cleared because the root now uses fly, while screens is a separate object
    // of the base scene. An enemy stands 0.5 away, so a lack of targets does not explain the empty
    // list.
    screens.hud = false;  // no battle screen: nothing is sent
    fly.hud = false;
    ZombieObject* me = Make("m1", 3, 0);
    Make("e1", 3, 0.5f);
    auto s = Skill<DeadPassiveEnemyBuffSkill>(me);
    Die(me, *s);
    EXPECT_TRUE(fly.flights.empty());
}

TEST_F(DeathPassivesTest, TheKingsChargeFliesOnlyWithAKingAndBuffsHimOnArrival) {
    Row().RunRatio = 1;
    Row().buffs.insert_or_assign(1, BuffData(1, 1, 5, -0.3f, 0));
    ZombieObject* me = Make("m1", 1, 2);
    auto s = Skill<DeadPassiveKingBuffSkill>(me);
    Die(me, *s);
    EXPECT_TRUE(fly.flights.empty());  // the King is not on the field

    ZombieObject* king = Make("k1", 0, -3);
    ZombieObject* other = Make("m1", 2, 2);
    auto t = Skill<DeadPassiveKingBuffSkill>(other);
    Die(other, *t);
    ASSERT_EQ(fly.flights.size(), 1u);
    // The flight starts at x = 2, where the second unit died, not at x = 1, where the first one
    // fell.
    EXPECT_FLOAT_EQ(fly.flights[0].from.x, 2);
    EXPECT_FALSE(king->ContainsBuff(1));  // only on arrival
    fly.Land();
    EXPECT_TRUE(king->ContainsBuff(1));
}

TEST_F(DeathPassivesTest, TheEliteLeavesATrapThatStrikesThePlayersSide) {
    const std::string key = "Assets/Prefab/Test/Trap.prefab";
    Pooled(key);
    auto trap = std::make_shared<TrapData>();
    trap->Prefab = {key};
    trap->Range = 2;
    trap->Duriation = 5;
    trap->Interval = 1;
    trap->Atk = 1;
    trap->RoundAtkMax = 5;
    Row().trapData = trap;
    Row().Atk = Row().Atk2 = Row().Atk3 = 1;
    struct Case {
        float ratio, draw;
        bool placed;
    };
    // The ratio is inclusive at both ends: 0 <= 0 and 1 <= 1 place a trap, while 0.6 <= 0.5 fails.
    for (const Case c : {Case{0, 0, true}, Case{0.5f, 0.6f, false}, Case{1, 1, true}}) {
        Row().TrapRatio = c.ratio;
        ZombieObject* elite = Make("e1", 0, 1);
        ZombieObject* mine = Make("m1", 0.3f, 1);
        ZombieObject* theirs = Make("e1", -0.3f, 1);
        auto s = Skill<DeadPassiveEliteDunBing>(elite);
        // Scripted just before the death, after the units and the skill are made, so that the
        // value is there for the trap's draw.
        random.floats = {c.draw};
        Die(elite, *s);
        std::vector<TrapObject*> traps;
        // Only armed traps count, so the one released in the first case is not taken for a new one
        // in the second, which expects none.
        for (int i = 0; i < ground->transform()->childCount(); ++i)
            if (auto* t = ground->transform()->GetChild(i)->gameObject()->GetComponent<TrapObject>(); t && t->Armed())
                traps.push_back(t);
        EXPECT_EQ(traps.size(), c.placed ? 1u : 0u) << c.ratio << " " << c.draw;
        // No frame runs between the death and this check, so the first strike has to fall during
        // OnDead and not after the 1 s Interval.
        EXPECT_EQ(Hp(mine) < 100, c.placed);
        EXPECT_EQ(Hp(theirs), 100);
        if (!traps.empty()) {
            EXPECT_FLOAT_EQ(traps[0]->transform()->position().y, 1);
            traps[0]->Release();
        }
        // These two stand where the next pass places its own units; at zero health they do not
        // take part as living targets there.
        mine->Data()->mHp = theirs->Data()->mHp = 0;
    }
}

}  // namespace
}  // namespace unittest

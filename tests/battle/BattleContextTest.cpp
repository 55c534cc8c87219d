// The battle context: what a unit controller hands its units and a unit its skills, read through
// the battle's root at each use (so controllers set up anew on a resume are reached), and empty
// once that root is gone rather than naming freed memory.
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleContext.h"
#include "battle/BattleRoot.h"
#include "battle/skills/BaseSkill.h"
#include "tests/battle/units/UnitScene.h"

namespace {

using unittest::UnitTest;

TEST_F(UnitTest, AUnitAndItsSkillsReachTheControllerThatMadeTheUnit) {
    ZombieObject* m = Make("m1", 0, 0);
    EXPECT_EQ(m->battle.Units(), units.get());
    ASSERT_TRUE(m->defauleSkill);
    EXPECT_EQ(m->defauleSkill->battle.Units(), units.get());
    // What was handed over reads the battle's root at each use, so a controller set up anew (a
    // resumed battle) is the one reached, and a battle whose controller is gone reaches none.
    root.zombieController = nullptr;
    EXPECT_EQ(m->defauleSkill->battle.Units(), nullptr);
    EXPECT_EQ(m->battle.Units(), nullptr);
    root.zombieController = units.get();
    EXPECT_EQ(m->defauleSkill->battle.Units(), units.get());
}

TEST(BattleContextTest, AContextReadsEmptyOnceItsRootIsGoneAndACopiedRootHasItsOwn) {
    auto root = std::make_unique<BattleRoot>();
    ZombieController units;
    root->zombieController = &units;
    const BattleContext context(*root);
    EXPECT_TRUE(context.Bound());
    EXPECT_EQ(context.Units(), &units);
    {
        BattleRoot copy = *root;
        EXPECT_EQ(BattleContext(copy).Units(), &units);
    }
    EXPECT_EQ(context.Units(), &units) << "a copy going takes nothing of the original";
    root.reset();
    EXPECT_FALSE(context.Bound());
    EXPECT_EQ(context.Units(), nullptr);
    EXPECT_EQ(context.Board(), nullptr);
    // With no root installed the installed battle's context is unbound: no battle.
    BattleRoot::Install(nullptr);
    EXPECT_FALSE(BattleContext::Installed().Bound());
    EXPECT_EQ(BattleContext().Units(), nullptr);
}

}  // namespace

// The battle context: what a unit controller hands its units and a unit its skills, read through
// the battle's root at each use (so controllers set up anew on a resume are reached), and empty
// once that root is gone rather than naming freed memory; each battle draws from its own stream.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "battle/BattleContext.h"
#include "battle/BattleRoot.h"
#include "battle/skills/BaseSkill.h"
#include "engine/Files.h"
#include "engine/SourceDir.h"
#include "tests/battle/units/UnitScene.h"
#include "tests/core/ScriptedRandom.h"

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

// Two battles side by side, each with its own stream, and a process-wide source neither touches:
// the units of a battle draw from their battle's stream whichever battle is installed.
TEST_F(UnitTest, EachBattleDrawsFromItsOwnStream) {
    ScriptedRandom process;
    SeededStream first(1), second(2);
    root.random = &first;
    BattleRoot other = root;
    other.random = &second;
    ZombieController otherUnits;
    other.zombieController = &otherUnits;
    BattleRoot::Install(&other);
    otherUnits.Init();

    Frame();
    units->Update();  // the first row spawns, at drawn points
    ASSERT_EQ(units->ZombieCount(), 2);
    EXPECT_GT(first.draws, 0);
    EXPECT_EQ(second.draws, 0) << "the installed battle's stream is not the first battle's";
    const int drawnByFirst = first.draws;
    otherUnits.Update();
    ASSERT_EQ(otherUnits.ZombieCount(), 2);
    EXPECT_EQ(first.draws, drawnByFirst);
    EXPECT_GT(second.draws, 0);
    EXPECT_TRUE(process.asked.empty()) << process.asked.size() << " draws from the process's source";
    // Different seeds, different spawn points.
    auto xs = [](ZombieController& c) {
        std::vector<float> out;
        for (ZombieObject* z : c.GetMinionByCampType(CampType::Enemy)) out.push_back(z->GetPos().x);
        return out;
    };
    EXPECT_NE(xs(*units), xs(otherUnits));
    otherUnits.ExitGame();
    BattleRoot::Install(&root);
}

// A draw from the process's source or a camera reading inside the battle would make it play
// differently beside another battle or without a screen: only the root's unset stream falls back
// to the process's source.
TEST(BattleContextTest, NothingInTheBattleReachesTheProcessSourceOrTheView) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(engine::SourceDir()) / "battle")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        std::istringstream lines(engine::Files::ReadAllText(entry.path()).value_or(""));
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            const std::string code = line.substr(0, line.find("//"));
            const bool fallback = entry.path().filename() == "BattleRoot.cpp";
            EXPECT_TRUE(fallback || code.find("RandomSource::Current()") == std::string::npos)
                << entry.path().filename().string() << ":" << n << " draws from the process's source";
            EXPECT_EQ(code.find("GameView::"), std::string::npos)
                << entry.path().filename().string() << ":" << n << " reads the camera's view";
        }
    }
    EXPECT_GT(files, 100);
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

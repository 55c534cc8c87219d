// The edit phase of stage 1 played through the game's real start-up and input path by the
// scenario runner: the board after every action matches the golden file (grid, registries, shelf
// with x positions, events). After a deliberate change of the board's rules or content:
//   D=$(mktemp -d); S=tests/ui/battle/board_edit; O="--headless --offline --seed 42 --frame-time 0.0166667"
//   build/keepline $O --data-dir "$D" --script $S.scenario > $S.golden.txt
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/TempDir.h"
#include "tests/support/RunCommand.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

testsupport::CommandResult Play(const std::string& args, int seed = 42) {
    TempDir dir;
    return testsupport::RunCommand(std::string(KEEPLINE_BIN) + " --headless --offline --seed " + std::to_string(seed) +
                                   " --frame-time 0.0166667 --data-dir '" + dir.path().string() + "' " + args +
                                   " 2>/dev/null");
}

// The seed that a script's header gives in the command line that plays it.
int HeaderSeed(const std::string& script) {
    const std::string text = Read(script);
    const std::size_t at = text.find("--seed ");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 7);
}

TEST(BoardScenario, TheEditPhaseOfStageOneMatchesItsGoldenFile) {
    // Played as its header says, so that the header's command line gives the golden file.
    const int seed = HeaderSeed("tests/ui/battle/board_edit.scenario");
    ASSERT_GT(seed, 0);
    const auto run = Play("--script tests/ui/battle/board_edit.scenario", seed);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Read("tests/ui/battle/board_edit.golden.txt"));
}

TEST(BoardScenario, AScriptThatCannotBeReadStopsTheGame) {
    TempDir dir;
    const std::string script = (dir.path() / "bad.scenario").string();
    std::ofstream(script) << "wait-for home\npress nowhere 1 2\n";
    const auto bad = Play("--script '" + script + "'");
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_EQ(bad.out, "");
    // A step that fails ends the run with exit code 1.
    std::ofstream(script) << "wait-for home\nclick UILayer9/Nothing\n";
    EXPECT_EQ(Play("--script '" + script + "'").exitCode, 1);
}

TEST(BoardScenario, TheCommandLineStartsStageOneAndItsEditPhase) {
    TempDir dir;
    const std::string script = (dir.path() / "edit.scenario").string();
    std::ofstream(script) << "wait-for edit\n";
    const auto run = Play("--stage 1 --dump-ui --script '" + script + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("UILayer1/UIEdit active=1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("UILayer1/UIGame/Top/topContent/Gold/moneyTxt active=1 text=\"0\""), std::string::npos);
}

// The words a script checks with: UI points and expectations, simulated seconds, the automatic
// player's moves and the battle's values; a failed expectation names what it found.
TEST(BoardScenario, ScriptsTapUiPathsWaitSecondsMoveAndCheckTheBattle) {
    TempDir dir;
    const std::string script = (dir.path() / "words.scenario").string();
    std::ofstream(script) << "wait-for home\n"
                             "expect-ui UILayer0/UIMain/Stage/levelTxt text=\"Stage 1\"\n"
                             "level 10\ntutorial 1\ntutorial 4\nstage 1\n"
                             "wait-for edit\nwait 30\n"
                             "expect props == 0\n"
                             "expect wave == 1\n"
                             "press shelf 0\ndrag world -1.6 -6.4 6\nrelease\nwait 20\n"
                             "expect props == 1\n"
                             "tap ui UILayer1/UIEdit/Buttons/Start\n"
                             "wait-seconds 6\n"
                             "expect enemies > 0\n"
                             "expect-ui UILayer1/UIGame\n";
    const auto run = Play("--script '" + script + "'");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    struct Case {
        const char* step;
        const char* says;
    };
    const Case failing[] = {
        {"expect-ui UILayer0/UIMain/Stage/levelTxt text=\"Stage 9\"", "does not hold text=\"Stage 9\""},
        {"expect-ui UILayer0/UIMain/Nothing", "is not on the screen"},
        {"expect gold > 5", "expect: no battle value gold now"},
        {"tap ui UILayer0/UIMain/Nothing", "no UI element shown"},
        {"move start", "move start does not apply now"},
    };
    for (const Case& c : failing) {
        std::ofstream(script) << "wait-for home\n" << c.step << "\n";
        TempDir data;
        const auto run = testsupport::RunCommand(std::string(KEEPLINE_BIN) +
                                                 " --headless --offline --frame-time 0.0166667 --data-dir '" +
                                                 data.path().string() + "' --script '" + script + "' 2>&1");
        const std::string& out = run.out;
        EXPECT_EQ(run.exitCode, 1) << c.step;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.step << ": " << out;
    }
}

// Props fire their skills in a live battle: the script checks the ballista's strikes, the enemies
// struck and the barracks' mages itself; at its screenshot a bolt and a fireball are in flight, and
// a prop put right after another stays on its cell (the shelf's slide once carried it back).
TEST(BoardScenario, PropsPlacedOnTheBoardStrikeTheWaveWithBoltsAndFireballs) {
    TempDir dir;
    const std::string scenario = std::filesystem::absolute("tests/ui/battle/props_fire.scenario").string();
    const std::string cmd = "cd '" + dir.path().string() + "' && " + std::filesystem::absolute(KEEPLINE_BIN).string() +
                            " --headless --offline --seed 7 --frame-time 0.0166667 --data-dir '" + dir.path().string() +
                            "' --script '" + scenario + "' 2>/dev/null";
    const auto run = testsupport::RunCommand(cmd);
    const std::string& out = run.out;
    EXPECT_EQ(run.exitCode, 0) << out;
    const std::size_t shots = out.find("shots: ");
    ASSERT_NE(shots, std::string::npos) << out;
    const std::string line = out.substr(shots, out.find('\n', shots) - shots);
    EXPECT_NE(line.find("ArrowBullet"), std::string::npos) << line;
    EXPECT_NE(line.find("FireBallBullet"), std::string::npos) << line;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "props_fire.png"));
}

TEST(BoardScenario, TheStartPromptOfTheFirstBattleClosesWhenTheWaveStarts) {
    // A fresh save: the prompt opens once the shelf is empty; the automatic player starts the
    // wave without tapping through it.
    TempDir dir;
    const std::string script = (dir.path() / "start.scenario").string();
    std::ofstream(script) << "wait-seconds 40\nscreens\n";
    const auto run = Play("--stage 19 --auto --script '" + script + "'");
    EXPECT_NE(run.out.find("wave 1 starts"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("screens: UIGame |"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Tutorial1_2"), std::string::npos) << run.out;
}

TEST(BoardScenario, KillsFillTheKingsSummonPointsAndTheSummonStepSummonsHim) {
    // Its own expect lines: the points fill and the King comes out through the summon step.
    const auto run = Play("--auto --script tests/ui/battle/king_summon.scenario");
    EXPECT_EQ(run.exitCode, 0) << run.out;
}

TEST(BoardScenario, TheRefreshCardPaysItsGoldAndDealsANewOfferDuringTheWave) {
    TempDir dir;
    const std::string script = (dir.path() / "refresh.scenario").string();
    // The wave starts once an attacking prop stands on the board (a start with none is refused).
    std::ofstream(script) << "wait-for home\nlevel 10\ntutorial 1\ntutorial 4\nstage 1\nwait-for edit\n"
                             "move put 100008 3 14\nmove start\n"
                             "wait 30\ngold 25\nexpect gold >= 25\ncard 1009\nscreens\nwait 15\nscreens\n";
    const auto run = Play("--script '" + script + "'");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // Learned in the battle: no offer at once, a new one ten frames later with time stopped.
    const std::size_t first = run.out.find("screens: ");
    ASSERT_NE(first, std::string::npos) << run.out;
    const std::size_t second = run.out.find("screens: ", first + 1);
    ASSERT_NE(second, std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(first, second - first).find("UIChoose"), std::string::npos) << run.out;
    const std::string after = run.out.substr(second, run.out.find('\n', second) - second);
    EXPECT_NE(after.find("UIChoose"), std::string::npos) << after;
    EXPECT_NE(after.find("| time 0"), std::string::npos) << after;
}

}  // namespace

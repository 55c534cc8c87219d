// The edit phase of stage 1 played through the game's real start-up and input path by the
// scenario runner: the board after every action matches the golden file (grid, registries, shelf
// with x positions, events). After a deliberate change of the board's rules or content:
//   build/keepline --headless --offline --seed 7 --frame-time 0.0166667 --data-dir "$(mktemp -d)" \
//       --script tests/ui/battle/board_edit.scenario > tests/ui/battle/board_edit.golden.txt
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/TempDir.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

struct Played {
    int status = -1;
    std::string out;
};

Played Play(const std::string& args) {
    TempDir dir;
    const std::string cmd = std::string(KEEPLINE_BIN) + " --headless --offline --seed 7 --frame-time 0.0166667 --data-dir '" +
                            dir.path().string() + "' " + args + " 2>/dev/null";
    Played run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    run.status = pclose(pipe);
    return run;
}

TEST(BoardScenario, TheEditPhaseOfStageOneMatchesItsGoldenFile) {
    const Played run = Play("--script tests/ui/battle/board_edit.scenario");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Read("tests/ui/battle/board_edit.golden.txt"));
}

TEST(BoardScenario, AScriptThatCannotBeReadStopsTheGame) {
    TempDir dir;
    const std::string script = (dir.path() / "bad.scenario").string();
    std::ofstream(script) << "wait-for home\npress nowhere 1 2\n";
    const Played bad = Play("--script '" + script + "'");
    EXPECT_NE(bad.status, 0);
    EXPECT_EQ(bad.out, "");
    // A step that fails ends the run with exit code 1.
    std::ofstream(script) << "wait-for home\nclick UILayer9/Nothing\n";
    EXPECT_EQ(WEXITSTATUS(Play("--script '" + script + "'").status), 1);
}

TEST(BoardScenario, TheCommandLineStartsStageOneAndItsEditPhase) {
    TempDir dir;
    const std::string script = (dir.path() / "edit.scenario").string();
    std::ofstream(script) << "wait-for edit\n";
    const Played run = Play("--stage 1 --dump-ui --script '" + script + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("UILayer1/UIEdit active=1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("UILayer1/UIGame/Top/topContent/Gold/moneyTxt active=1 text=\"0\""), std::string::npos);
}

}  // namespace

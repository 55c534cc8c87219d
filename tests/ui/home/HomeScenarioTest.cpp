// The home screens' scenarios, played by the scenario runner through the real game (offline, a
// fresh account, fixed seed, clock and device id): each script checks its own steps and its
// output matches the golden file beside it. After a deliberate change of the hub's unlocks, run
// the command in the script's header.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/engine/TempDir.h"
#include "tests/support/ScenarioRun.h"

namespace {

using testsupport::ReadText;

// Runs the script; stdout only, or with stderr when `errors` (a failed step's line is there).
testsupport::CommandResult Play(const std::string& script, bool errors = false) {
    return testsupport::PlayScenario(script, "home-device", errors);
}

TEST(HomeScenario, HubEntriesLocksAndTutorialByStageMatchTheirGoldenFile) {
    const auto run = Play("tests/ui/home/scenarios/hub_by_stage.scenario");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, ReadText("tests/ui/home/scenarios/hub_by_stage.golden.txt"));
}

// The hub's words fail where the screens differ from the script: an entry out of its place, a
// tab said locked that is not, a hub re-entered away from the home screens.
TEST(HomeScenario, AHubThatDiffersFromTheScriptFailsItsLine) {
    TempDir dir;
    const std::string script = (dir.path() / "hub.scenario").string();
    const std::pair<const char*, const char*> failing[] = {
        {"level 9\nreenter-home\nwait-for home\nwait 6\n"
         "expect-shown UILayer0/UIMain/RightButtons/* announcementBtn luckBtn noAdBtn packBtn levelPassBtn gift3DBtn\n",
         "line 6: UILayer0/UIMain/RightButtons/* shows announcementBtn noAdBtn luckBtn packBtn levelPassBtn gift3DBtn, not"},
        {"level 4\nreenter-home\nwait-for home\nwait 6\nexpect-shown UILayer1/UIBottom/btnParent/*/lock ButtonEquip\n",
         "line 6: UILayer1/UIBottom/btnParent/*/lock shows nothing, not ButtonEquip"},
        {"stage 1\nwait-for edit\nreenter-home\n", "line 4: reenter-home takes nothing and needs the home screens"},
    };
    for (const auto& [steps, says] : failing) {
        std::ofstream(script) << "wait-for home\n" << steps;
        const auto run = Play(script, true);
        EXPECT_EQ(run.exitCode, 1) << steps;
        EXPECT_NE(run.out.find(says), std::string::npos) << steps << ": " << run.out;
    }
}

}  // namespace

// The meta screens' words: a screen's texts for golden files, the player's money as the top bar
// shows it, the device clock jumping ahead, and words given wrong values refused before anything runs.
TEST(HomeScenario, MetaWordsPrintTextsAndSetMoneyAndClock) {
    TempDir dir;
    const std::string script = (dir.path() / "meta.scenario").string();
    std::ofstream(script) << "wait-for home\nmoney 2 1234\nwait 120\nui-texts UILayer0/UIMain/Stage\n"
                             "expect-ui UILayer0/UIMain/goTop/rectLayout/money2/txtMoney text=\"1.23K\"\n"
                             "clock 1767225600\nclock-add 86400\n";
    const auto run = Play(script, true);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("ui-texts UILayer0/UIMain/Stage\nlevelTxt: Stage 1\n"), std::string::npos) << run.out;

    for (const char* bad : {"money 1 99999999999\n", "money x 1\n", "clock -5\n", "clock-add 1e9\n", "ui-texts\n"}) {
        std::ofstream(script) << "wait-for home\n" << bad;
        const auto refused = Play(script, true);
        EXPECT_EQ(refused.exitCode, 1) << bad << refused.out;
    }
}

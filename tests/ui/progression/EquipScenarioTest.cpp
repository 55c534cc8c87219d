// The equipment screens' scenarios, played by the scenario runner through the real game
// (offline, a fresh account prepared by the scripts' own words, fixed seed, clock and device
// id): each script checks its own steps and its output matches the golden file beside it.
// After a deliberate change of the screens or their content, run the command in the script's
// header and read the diff.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/TempDir.h"
#include "tests/support/ScenarioRun.h"

namespace {

using testsupport::ReadText;

testsupport::CommandResult Play(const std::string& script, bool errors = false) {
    return testsupport::PlayScenario(script, "equip-device", errors);
}

class EquipScenario : public testing::TestWithParam<const char*> {};

TEST_P(EquipScenario, MatchesItsGoldenFile) {
    const std::string base = std::string("tests/ui/progression/scenarios/") + GetParam();
    const auto run = Play(base + ".scenario");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, ReadText(base + ".golden.txt"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, EquipScenario,
                         testing::Values("equip_steps", "equip_merge", "equip_lower", "equip_dress"));

// The words refuse what they cannot do before anything changes.
TEST(EquipWords, RefuseBadValues) {
    TempDir dir;
    const std::string script = (dir.path() / "words.scenario").string();
    for (const char* bad : {"equip-add 99999\n", "equip-add 1101 0\n", "equip-add 1101 5 2000\n", "equip-add x\n",
                            "skin-add 5\n", "equip-state now\n"}) {
        std::ofstream(script) << "wait-for home\n" << bad;
        const auto run = Play(script, true);
        EXPECT_EQ(run.exitCode, 1) << bad << run.out;
    }
}

}  // namespace

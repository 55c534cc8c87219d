// The relic screens' scenarios, played by the scenario runner through the real game (offline,
// fixed seed, clock and device id) on saves their own words prepare: card bags on each price
// road to their end and bags left half-way, relic talents unlocked and refused, and a relic's
// workers in a battle. Each script checks its own steps, and its output (the bags card by card,
// the screens' texts) matches the golden file beside it. After a deliberate change of these
// screens or their content, run the command in the script's header and read the diff.
#include <gtest/gtest.h>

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

testsupport::CommandResult Play(const std::string& script, bool errors = false) {
    TempDir dir;
    return testsupport::RunCommand(std::string(KEEPLINE_BIN) +
                                   " --headless --offline --seed 42 --frame-time 0.0166667 --clock 1767268800"
                                   " --device-id progression-device --data-dir '" +
                                   dir.path().string() + "' --script '" + script + "'" +
                                   (errors ? " 2>&1" : " 2>/dev/null"));
}

class RelicsScenario : public ::testing::TestWithParam<const char*> {};

TEST_P(RelicsScenario, MatchesItsGoldenFile) {
    const std::string base = std::string("tests/ui/progression/scenarios/") + GetParam();
    const auto run = Play(base + ".scenario");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Read(base + ".golden.txt"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, RelicsScenario,
                         ::testing::Values("relics_bags", "relics_leave", "relics_talents", "relics_workers"));

// The words refuse what they cannot do: a count out of range, a flip without the screen.
TEST(RelicsScenarioWords, RefuseBadValuesAndMissingScreens) {
    TempDir dir;
    const std::string script = (dir.path() / "words.scenario").string();
    const std::pair<const char*, const char*> failing[] = {
        {"relics-bags -1\n", "relics-bags needs a count"},
        {"relics-bags x\n", "relics-bags needs a count"},
        {"relics-flip\n", "relics-flip takes nothing and needs the relic-talent screen"},
        {"relics 1\n", "relics takes nothing"},
    };
    for (const auto& [step, says] : failing) {
        std::ofstream(script) << "wait-for home\n" << step;
        const auto run = Play(script, true);
        EXPECT_EQ(run.exitCode, 1) << step;
        EXPECT_NE(run.out.find(says), std::string::npos) << step << ": " << run.out;
    }
}

}  // namespace

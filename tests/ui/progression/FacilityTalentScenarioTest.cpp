// The facility, talent and relic screens' scenarios, played by the scenario runner through the real game
// (offline, fixed seed, clock and device id) on saves their own words prepare: each script checks
// its own steps, and its output (the screens' texts, the walkers) matches the golden file beside
// it. After a deliberate change of these screens or their content, run the command in the
// script's header and read the diff.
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

class FacilityTalentScenario : public ::testing::TestWithParam<const char*> {};

TEST_P(FacilityTalentScenario, MatchesItsGoldenFile) {
    const std::string base = std::string("tests/ui/progression/scenarios/") + GetParam();
    const auto run = Play(base + ".scenario");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Read(base + ".golden.txt"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, FacilityTalentScenario,
                         ::testing::Values("facility_upgrade", "facility_cards", "facility_skin", "talent_stage",
                                           "manor_income", "manor_walkers", "relics_bags", "relics_leave",
                                           "relics_talents", "relics_workers"));

// The words refuse what they cannot do before anything changes: values out of range, a kind the
// configuration lacks, a screen that is not open.
TEST(FacilityTalentScenarioWords, RefuseBadValuesAndMissingScreens) {
    TempDir dir;
    const std::string script = (dir.path() / "words.scenario").string();
    const std::pair<const char*, const char*> failing[] = {
        {"facility 101 0\n", "facility needs a facility id and a level"},
        {"facility 777 2\n", "facility 777 is not in the configuration"},
        {"talent 4 1\n", "talent needs a track"},
        {"talent-exp -1\n", "talent-exp needs an experience"},
        {"talent-stage x\n", "talent-stage needs a stage"},
        {"close-screen UINothing\n", "close-screen needs the name of an open screen"},
        {"walkers\n", "walkers needs the talent screen"},
        {"relics-bags -1\n", "relics-bags needs a count"},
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

// The shop's scenarios, played by the scenario runner through the real game (offline, a fresh
// account, random source seeded with 42, the clock fixed at Friday 22 January 2027 23:58 in
// central European time, with its summer time): each script checks its own steps and its output
// matches the golden file beside it. After a deliberate change of the shop's rules or content,
// run the command in the script's header and read the diff.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/TempDir.h"
#include "tests/support/RunCommand.h"

namespace {

testsupport::CommandResult Play(const std::string& script) {
    TempDir dir;
    return testsupport::RunCommand("TZ='CET-1CEST,M3.5.0,M10.5.0/3' " + std::string(KEEPLINE_BIN) +
                                   " --headless --offline --seed 42 --frame-time 0.0166667 --clock 1800658680"
                                   " --device-id shop-device --data-dir '" + dir.path().string() + "' --script '" +
                                   script + "' 2>/dev/null");
}

class ShopScenario : public ::testing::TestWithParam<const char*> {};

TEST_P(ShopScenario, PlaysThroughAndMatchesItsGoldenFile) {
    const std::string base = std::string("tests/ui/shop/scenarios/") + GetParam();
    const auto run = Play(base + ".scenario");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, testsupport::ReadFile(base + ".golden.txt"));
}

// boxes: draws of every box through the guaranteed one, tickets, videos, midnight; odds: each
// box's odds, the facility box's at stage 1 and 7; passes: the level pass and the fund claimed;
// periodic: the pack shop's offers across midnight, a week and a month end; purchases: every
// real-money offer's purchase road.
INSTANTIATE_TEST_SUITE_P(Shop, ShopScenario, ::testing::Values("boxes", "odds", "passes", "periodic", "purchases"));

}  // namespace

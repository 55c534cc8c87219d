// The live events' scenarios, played by the scenario runner through the real game (offline, a
// fresh account, random source seeded with 42, a fixed frame time, the clock fixed at Friday 22
// January 2027 23:58 in central European time): each script checks its own steps and its output
// matches the golden file beside it. After a deliberate change of the events' rules or content,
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
                                   " --device-id events-device --data-dir '" +
                                   dir.path().string() + "' --script '" + script + "' 2>/dev/null");
}

class EventScenario : public ::testing::TestWithParam<const char*> {};

TEST_P(EventScenario, PlaysThroughAndMatchesItsGoldenFile) {
    const std::string base = std::string("tests/ui/events/scenarios/") + GetParam();
    const auto run = Play(base + ".scenario");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, testsupport::ReadFile(base + ".golden.txt"));
}

// dice: the board's tiles, a roll past 28 onto the entrance and the ship's crossing, a roll at
// x3, a refused roll, the gift list and the exchange store bought and refused; gift3d: bought,
// part 1 claimed, part 2 not before its day; lucky: a spin at x5 to the strip's stop and the
// stages it passes, then a spin refused for want of grass.
INSTANTIATE_TEST_SUITE_P(Events, EventScenario, ::testing::Values("dice", "gift3d", "lucky"));

}  // namespace

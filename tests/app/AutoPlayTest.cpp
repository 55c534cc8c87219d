// Whole battles played by the automatic player through the real game executable: the same
// seed prints the same report byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/TempDir.h"
#include "tests/support/RunCommand.h"

namespace {

using testsupport::Quoted;
using testsupport::RunCommand;

// One headless battle on a fresh data folder; standard error is left out (its log lines carry
// no battle result).
testsupport::CommandResult Play(const std::string& options) {
    TempDir data;
    return RunCommand("TZ=UTC " + std::string(KEEPLINE_BIN) +
                      " --headless --offline --frame-time 0.02 --clock 1767268800 --device-id auto-device"
                      " --threads 1 --frames 400000 --auto --data-dir " +
                      Quoted(data.path()) + " " + options + " 2>/dev/null");
}

TEST(AutoPlay, SameSeedSameReport) {
    const auto first = Play("--stage 1 --seed 3");
    const auto second = Play("--stage 1 --seed 3");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_EQ(first.out, second.out);
    // Every wave reports, then the result line.
    for (int wave = 1; wave <= 5; ++wave)
        EXPECT_NE(first.out.find("wave " + std::to_string(wave) + ": spawned"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("\nresult: win, waves 5/5, wall "), std::string::npos) << first.out;
}

}  // namespace

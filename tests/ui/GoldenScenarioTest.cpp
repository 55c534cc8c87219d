// The game's golden scenarios state what must happen: each *.scenario with a *.golden.txt beside
// it holds expectation lines, which the scenario runner checks as it plays. A golden regenerated
// after a retune that no longer shows what its scenario is about then fails, as the run stops at
// the expectation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/engine/TempDir.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(GoldenScenario, EveryGoldenScenarioOfTheGameStatesItsExpectations) {
    const std::regex expectation(R"(^\s*(expect|expect-ui|expect-shown)\s)");
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("tests/ui")) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".scenario") continue;
        std::filesystem::path golden = path;
        golden.replace_extension(".golden.txt");
        if (!std::filesystem::exists(golden)) continue;
        // The walkers' paths have no word to state them by yet: their golden alone holds them.
        if (path.filename() == "manor_walkers.scenario") continue;
        std::ifstream in(path);
        int lines = 0;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, expectation)) ++lines;
        EXPECT_GT(lines, 0) << path.string() << " has a golden file but states no expectation";
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

// A golden scenario whose expectation no longer holds stops with exit code 1 and names it, the
// output up to it ending short of the golden file.
TEST(GoldenScenario, AnExpectationThatNoLongerHoldsFailsTheRun) {
    TempDir dir;
    const std::string text = testsupport::ReadFile("tests/ui/shop/scenarios/gem_pack.scenario");
    const std::string holds = "expect money 6 > 0";
    const std::size_t at = text.find(holds);
    ASSERT_NE(at, std::string::npos);
    const std::string script = (dir.path() / "retuned.scenario").string();
    std::ofstream(script) << text.substr(0, at) + "expect money 6 > 1000000" + text.substr(at + holds.size());
    TempDir data;
    const auto run = testsupport::RunCommand(std::string(KEEPLINE_BIN) +
                                             " --headless --offline --seed 42 --frame-time 0.0166667 --data-dir '" +
                                             data.path().string() + "' --script '" + script + "' 2>&1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("expected money 6 > 1000000, it is"), std::string::npos) << run.out;
}

}  // namespace

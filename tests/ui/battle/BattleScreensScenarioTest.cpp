// Stage 1 through the battle screens, played by the scenario runner through the game's real
// start-up and input path: the screen stack and the time scale at each step, the HUD's texts as
// they change, the card offer, the revive offer for gems (set through the SDK stand-in's A/B
// items file), the defeat and the way home match the golden file. After a deliberate change:
//   D=$(mktemp -d); mkdir -p $D/CorvaneBrume
//   echo '{"NewRVPointV2ABConfig": {"Select": 2}}' > $D/CorvaneBrume/ab_items.json
//   S=tests/ui/battle/battle_screens; O="--headless --offline --seed 7 --frame-time 0.0166667"
//   build/keepline $O --data-dir $D --script $S.scenario > $S.golden.txt
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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

TEST(BattleScreensScenario, StageOneFromTheEditPhaseToTheResultMatchesItsGoldenFile) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "CorvaneBrume");
    std::ofstream(dir.path() / "CorvaneBrume" / "ab_items.json") << R"({"NewRVPointV2ABConfig": {"Select": 2}})";
    const std::string cmd = std::string(KEEPLINE_BIN) + " --headless --offline --seed 7 --frame-time 0.0166667 --data-dir '" +
                            dir.path().string() + "' --script tests/ui/battle/battle_screens.scenario 2>/dev/null";
    std::string out;
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(out, Read("tests/ui/battle/battle_screens.golden.txt"));
}

}  // namespace

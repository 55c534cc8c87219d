// The game is deterministic for what exists: with a fixed seed, device id and clock, a scripted
// start gives the same saves, preferences and UI dump, byte for byte, on two runs and with 1 or
// 4 worker threads.
//
// Design note: each script is a list of starts of the game executable on one fresh data folder
// (each start with its own options: frames, taps, clicks, a later clock). A run's output is
// every file the starts left in the data folder plus each start's --dump-ui, keyed by name, so
// a new system needs no new comparison: add a script (or a start to one) whose steps reach it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "tests/engine/TempDir.h"
#include "tests/support/RunCommand.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Quoted;
using testsupport::RunCommand;

// 2026-01-01 12:00:00 UTC, and a day later.
constexpr const char* kClock = "--clock 1767268800";
constexpr const char* kNextDay = "--clock 1767355200";

struct Script {
    const char* id;  // the test's name: letters only
    const char* name;
    std::vector<std::string> starts;  // options of each start, in order, on one data folder
};

const Script kScripts[] = {
    {"FirstStart", "first start to the home screens", {std::string(kClock) + " --frames 150"}},
    {"NextDay", "a second start a day later plays on from the first one's saves",
     {std::string(kClock) + " --frames 150", std::string(kNextDay) + " --frames 150 --tap 100:270,480"}},
    {"Equipment", "a prepared save's quick merge and merges on the equipment screens, then the hub on those saves",
     {std::string(kClock) + " --script tests/ui/progression/scenarios/equip_merge.scenario",
      std::string(kClock) + " --frames 150"}},
    {"ShopDraws", "the store's boxes drawn from the seeded random source, then a start a day later",
     {std::string(kClock) + " --script tests/ui/shop/scenarios/boxes.scenario", std::string(kNextDay) + " --frames 150"}},
};

// How the test lists a script (the test's name carries its id).
void PrintTo(const Script& script, std::ostream* out) { *out << script.id; }

using Output = std::map<std::string, std::string>;  // "dump 1", "files/prefs.json", ...

Output RunScript(const Script& script, int threads) {
    TempDir data;
    Output out;
    int index = 0;
    for (const std::string& options : script.starts) {
        ++index;
        const auto start = RunCommand("TZ=UTC " + std::string(KEEPLINE_BIN) +
                                      " --headless --frame-time 0.0166667 --offline --dump-ui --seed 7"
                                      " --device-id determinism-device --threads " +
                                      std::to_string(threads) + " --data-dir " + Quoted(data.path()) + " " + options +
                                      " 2>/dev/null");
        EXPECT_EQ(start.exitCode, 0) << script.name << ", start " << index;
        out["dump " + std::to_string(index)] = start.out;
    }
    for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
        if (!entry.is_regular_file()) continue;
        out["files/" + fs::relative(entry.path(), data.path()).string()] =
            engine::Files::ReadAllText(entry.path()).value_or("(unreadable)");
    }
    return out;
}

// The first entry that differs, with the first line where it does.
std::string FirstDifference(const Output& a, const Output& b) {
    for (const auto& [name, text] : a) {
        auto it = b.find(name);
        if (it == b.end()) return name + " is missing from the other run";
        if (it->second == text) continue;
        std::size_t at = 0;
        while (at < text.size() && at < it->second.size() && text[at] == it->second[at]) ++at;
        const std::size_t lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
        return name + " differs at byte " + std::to_string(at) + ":\n  " + text.substr(lineStart, 160) + "\n  " +
               it->second.substr(lineStart, 160);
    }
    for (const auto& [name, text] : b)
        if (!a.count(name)) return name + " is missing from the first run";
    return {};
}

class Determinism : public testing::TestWithParam<Script> {};

TEST_P(Determinism, AScriptedStartGivesTheSameSavesAndScreensEveryRunAndOnAnyThreadCount) {
    const Script& script = GetParam();
    const Output first = RunScript(script, 4);
    // The run reached the saves and the home screens, so there is something to compare.
    ASSERT_TRUE(first.count("files/prefs.json")) << script.name;
    bool saves = false;
    for (const auto& [name, text] : first) saves = saves || name.find("NakamaLocal_determinism-device/") != std::string::npos;
    EXPECT_TRUE(saves) << script.name;
    EXPECT_NE(first.at("dump " + std::to_string(script.starts.size())).find("UIMain active=1"), std::string::npos)
        << script.name;

    EXPECT_EQ(FirstDifference(first, RunScript(script, 4)), "") << script.name << ", second run";
    EXPECT_EQ(FirstDifference(first, RunScript(script, 1)), "") << script.name << ", one worker thread";
}

INSTANTIATE_TEST_SUITE_P(Scripts, Determinism, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<Script>& info) { return std::string(info.param.id); });

}  // namespace

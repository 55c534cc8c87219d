// What comes in from outside has a size and a range: the game run as a user runs it, under a time
// limit, with hostile options, scripts and records. Each run must end by itself with its exit
// code: 2 for what is not understood, 1 for a run that cannot do what was asked.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"

#include "tests/engine/TempDir.h"
#include "tests/support/RunCommand.h"

namespace {

using testsupport::Quoted;
using testsupport::RunCommand;

// A run that hangs is killed (exit code 137), never waited for.
testsupport::CommandResult Game(const std::string& options, int seconds = 120) {
    return RunCommand("timeout -s KILL " + std::to_string(seconds) + " " + std::string(KEEPLINE_BIN) +
                      " --headless --offline " + options + " 2>&1");
}

std::string Write(const TempDir& dir, const std::string& name, const std::string& text) {
    const std::string file = (dir.path() / name).string();
    EXPECT_TRUE(engine::Files::WriteAtomic(file, text));
    return file;
}

TEST(InputBounds, OptionsOutOfTheirRangeAreRefused) {
    TempDir data, work;
    const std::string base = "--frames 20 --data-dir " + Quoted(data.path().string()) + " ";
    struct Case {
        std::string options;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"--frame-time 1e308", "option '--frame-time' expects a number above 0 and at most 1"},
        {"--stage 99999 --auto", "option '--stage' expects a stage number from 1 to 1000"},
        {"--device-id ../../../outside", "option '--device-id' expects 1 to 64 letters, digits, - or _"},
        {"--device-id " + std::string(65, 'a'), "option '--device-id' expects"},
        {"--script /dev/zero", "is not a regular file"},
        {"--script " + Quoted(work.path().string()), "is a folder, not a file"},
        {"--replay /dev/urandom", "is not a regular file"},
        {"--replay " + Quoted(work.path().string()), "is a folder, not a file"},
    };
    for (const Case& c : cases) {
        const auto run = Game(base + c.options);
        EXPECT_EQ(run.exitCode, 2) << c.options << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.options << "\n" << run.out;
    }
    // Nothing was written beside the data folder.
    EXPECT_FALSE(std::filesystem::exists(data.path().parent_path() / "outside"));
    // A stage the mode does not have stops once the home screens know the stages.
    const auto missing =
        Game(base.substr(base.find("--data-dir")) + "--frames 20000 --frame-time 0.02 --stage 900 --auto");
    EXPECT_EQ(missing.exitCode, 2) << missing.out;
    EXPECT_NE(missing.out.find("--stage: the normal mode has stages 1 to "), std::string::npos) << missing.out;
}

TEST(InputBounds, HelpStatesTheRangeOfEveryNumericOption) {
    const auto run = Game("--help");
    ASSERT_EQ(run.exitCode, 0);
    for (const char* line : {"--frames N", "--frame-time S", "--seed N", "--threads N", "--clock UNIX_SECONDS",
                             "--stage N", "--battle-limit SECONDS"}) {
        const auto at = run.out.find(line);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.out;
        const std::string text = run.out.substr(at, run.out.find('\n', at) - at);
        // A closed range reads "A to B"; one open at its foot, "above A, at most B".
        EXPECT_TRUE(text.find(" to ") != std::string::npos || text.find("at most ") != std::string::npos) << text;
    }
}

TEST(InputBounds, ScriptsAndRecordsWithNumbersOutOfRangeAreNotUnderstood) {
    TempDir data, work;
    const std::string base = "--frames 2000 --frame-time 0.02 --data-dir " + Quoted(data.path().string()) + " ";
    const std::vector<std::string> scripts = {
        "wait 99999999\n",    "wait-for home 99999999\n", "stage 100000\n",     "prop 999999 99999\n",
        "tap screen nan 4\n", "drag screen 1 1 100000\n", "wait-seconds 1e9\n", "level 5000\n",
    };
    for (const std::string& text : scripts) {
        const auto run = Game(base + "--script " + Quoted(Write(work, "bad.scenario", text)));
        EXPECT_EQ(run.exitCode, 2) << text << run.out;
    }
    const std::vector<std::string> records = {
        "stage 1\nmode hacker\n10 start\nend 20 0\n",
        "stage 100000\n10 start\nend 20 0\n",
        "stage 1\nframe-time 1e308\n10 start\nend 20 0\n",
        "stage 1\nseed -1\n10 start\nend 20 0\n",
        "stage 1\ndevice-id ../../outside\n10 start\nend 20 0\n",
        "stage 1\n10 start\nend 99999999999 0\n",
        "stage 1\n10 start\nend 5 0\n",
    };
    for (const std::string& text : records) {
        const auto run = Game(base + "--replay " + Quoted(Write(work, "bad.record", text)));
        EXPECT_EQ(run.exitCode, 2) << text << run.out;
    }
    // A script larger than its bound is refused before it runs.
    const auto big = Game(base + "--script " + Quoted(Write(work, "big.scenario", std::string(5u << 20, '#'))));
    EXPECT_EQ(big.exitCode, 2) << big.out.substr(0, 400);
}

TEST(InputBounds, ARecordThatCannotEndItsBattleEndsWithExitOne) {
    TempDir work;
    const std::string fixed = "stage 1\nseed 5\nframe-time 0.02\nclock 1767268800\ndevice-id bounds-device\n";
    const std::vector<std::string> records = {
        fixed,                                     // no moves and no end
        fixed + "end 4000 0\n",                    // no moves
        fixed + "9000000 start\nend 9000001 0\n",  // a move far past the battle
    };
    for (const std::string& text : records) {
        TempDir data;
        const auto run = Game("--frames 2000000 --data-dir " + Quoted(data.path().string()) + " --replay " +
                              Quoted(Write(work, "stuck.record", text)));
        EXPECT_EQ(run.exitCode, 1) << text << run.out;
    }
}

TEST(InputBounds, AReplayTakesItsSettingsFromTheRecord) {
    TempDir recorded, work;
    const std::string file = (work.path() / "stage1.record").string();
    const auto made = Game(
        "--frames 400000 --threads 1 --seed 9 --frame-time 0.02 --clock 1767268800 --device-id rec-device "
        "--stage 1 --auto --data-dir " +
        Quoted(recorded.path().string()) + " --record " + Quoted(file));
    ASSERT_EQ(made.exitCode, 0) << made.out;
    TempDir data;
    const auto replay =
        Game("--frames 400000 --threads 1 --data-dir " + Quoted(data.path().string()) + " --replay " + Quoted(file));
    EXPECT_EQ(replay.exitCode, 0) << replay.out;
    EXPECT_NE(replay.out.find(": as recorded"), std::string::npos) << replay.out;
}

TEST(InputBounds, RecordAndScreenshotPathsThatCannotBeWrittenAreErrors) {
    TempDir data, work;
    std::ofstream(work.path() / "file") << "not a folder";
    const std::string inFile = Quoted((work.path() / "file" / "x").string());
    const std::string base = "--frames 400000 --frame-time 0.02 --seed 3 --data-dir " + Quoted(data.path().string());
    const auto record = Game(base + " --stage 1 --auto --battle-limit 5 --record " + inFile);
    EXPECT_EQ(record.exitCode, 1) << record.out;
    EXPECT_NE(record.out.find("--record: cannot write"), std::string::npos) << record.out;
    for (const std::string& path : {inFile, Quoted(work.path().string())}) {
        const auto shot = Game("--frames 3 --data-dir " + Quoted(data.path().string()) + " --screenshot " + path);
        EXPECT_EQ(shot.exitCode, 1) << shot.out;
        EXPECT_NE(shot.out.find("--screenshot: "), std::string::npos) << shot.out;
    }
}

// A second run of stage 1 on a folder where it was won once: no seed's battle stalls. Its opening
// shelf is a random deal, which once could hold only props that do not attack (1011, 1025, 1034:
// the start button stayed dead with no gold to reroll), and a lone facility on the bottom rows
// once could not reach the enemies striking the wall (1050, 1064, 1065: the wave never ended).
TEST(InputBounds, EveryBattleOfAWonStageEnds) {
    TempDir data;
    const std::string folder =
        " --frame-time 0.02 --frames 400000 --threads 1 --data-dir " + Quoted(data.path().string());
    const auto first = Game("--seed 1 --stage 1 --auto" + folder);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_NE(first.out.find("result: win"), std::string::npos) << first.out;
    std::vector<int> seeds = {1011, 1025, 1034, 1050, 1064, 1065};
#ifndef KEEPLINE_SANITIZED
    // The sweep's wider seeds: a sanitized game plays a battle many times slower.
    for (int seed = 1000; seed < 1030; ++seed)
        if (std::find(seeds.begin(), seeds.end(), seed) == seeds.end()) seeds.push_back(seed);
#endif
    for (int seed : seeds) {
        const auto run = Game("--seed " + std::to_string(seed) + " --stage 1 --auto --battle-limit 900" + folder);
        EXPECT_EQ(run.exitCode, 0) << seed << "\n" << run.out.substr(0, 2000);
        const bool ended = run.out.find("\nresult: win") != std::string::npos ||
                           run.out.find("\nresult: fail") != std::string::npos;
        EXPECT_TRUE(ended) << seed << "\n" << run.out.substr(0, 2000);
    }
}

TEST(InputBounds, TheBattleLimitEndsABattleInAnyPhase) {
    TempDir data;
    const auto run = Game("--seed 3 --stage 1 --auto --battle-limit 0.1 --frame-time 0.02 --frames 400000 --data-dir " +
                          Quoted(data.path().string()));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("result: stalled"), std::string::npos) << run.out;
}

}  // namespace

// Whole battles played by the automatic player through the real game executable: the same
// seed prints the same report byte for byte, a whole 10-wave battle matches its golden record,
// and a recorded battle replays to the same end state and saves with 1 and with 4 worker
// threads; the campaign's first stages match their golden record too. After a deliberate change
// of the battle's rules or content, tools/battle/regenerate.sh writes the golden records again
// (with the other battle goldens and the balance table).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "engine/Files.h"

#include "tests/engine/TempDir.h"
#include "tests/support/RunCommand.h"

namespace {

using testsupport::Quoted;
using testsupport::RunCommand;

constexpr const char* kFixed = " --headless --offline --frame-time 0.02 --clock 1767268800 --device-id auto-device";

// One headless run on the data folder; standard error is left out (its log lines carry no
// battle result).
testsupport::CommandResult Game(const std::string& dataDir, const std::string& options) {
    return RunCommand("TZ=UTC " + std::string(KEEPLINE_BIN) + kFixed + " --frames 400000 --data-dir " + Quoted(dataDir) +
                      " " + options + " 2>/dev/null");
}

testsupport::CommandResult Play(const std::string& options) {
    TempDir data;
    return Game(data.path(), "--threads 1 --auto " + options);
}

// Every file a run left in its data folder, by name.
std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            out[std::filesystem::relative(entry.path(), dir).string()] = engine::Files::ReadAllText(entry.path()).value_or("?");
    return out;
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

TEST(AutoPlay, ATenWaveChallengeMatchesItsGoldenRecord) {
#ifdef KEEPLINE_SANITIZED
    // Ten waves in a debug build under the sanitizers take minutes; the plain pass plays them, and
    // the five-wave battles below run here too.
    GTEST_SKIP() << "played in the plain test pass";
#endif
    const auto run = Play("--seed 1 --mode challenge --stage 1 --save strong");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("wave 10: spawned"), std::string::npos) << run.out;
    EXPECT_EQ(run.out, engine::Files::ReadAllText("tests/app/challenge1.golden.txt").value_or("(no golden file)"));
}

// The campaign's first stages from a fresh save, one battle a run on the same data folder: the
// spending before each battle, its report and the rewards kept (tools/content/balance.py plays
// the whole campaign this way). Every battle, won or lost, ends within ten minutes of game time,
// short enough for a phone (stage 4's first try once ran half an hour: its only facility's
// stones harmed nothing, and an archer struck the wall until it fell).
TEST(AutoPlay, TheCampaignsFirstStagesMatchTheirGoldenRecord) {
#ifdef KEEPLINE_SANITIZED
    GTEST_SKIP() << "played in the plain test pass";
#endif
    TempDir data;
    std::string out;
    // As balance.py plays it: a lost stage again, try n with seed n, at most five tries.
    for (int stage = 1; stage <= 4; ++stage)
        for (int seed = 1; seed <= 5; ++seed) {
            const auto run = Game(data.path(), "--threads 1 --auto --campaign --battle-limit 2400 --seed " +
                                                   std::to_string(seed) + " --stage " + std::to_string(stage));
            ASSERT_EQ(run.exitCode, 0) << run.out;
            out += run.out;
            const std::size_t at = run.out.find(", battle time ");
            ASSERT_NE(at, std::string::npos) << run.out;
            EXPECT_LE(std::stod(run.out.substr(at + 14)), 600.0) << "stage " << stage << ", try " << seed;
            if (run.out.find("\nresult: win,") != std::string::npos) break;
        }
    EXPECT_NE(out.find("spent: "), std::string::npos) << out;
    EXPECT_NE(out.find("rewards: "), std::string::npos) << out;
    EXPECT_EQ(out, engine::Files::ReadAllText("tests/app/campaign.golden.txt").value_or("(no golden file)"));
}

TEST(AutoPlay, RecordedStageReplaysToTheSameStateAndSavesOnAnyThreadCount) {
    TempDir recorded, work;
    const std::string file = (work.path() / "stage2.record").string();
    const auto made = Game(recorded.path(), "--threads 1 --seed 5 --stage 2 --auto --record " + Quoted(file));
    ASSERT_EQ(made.exitCode, 0) << made.out;
    const auto record = engine::Files::ReadAllText(file);
    ASSERT_TRUE(record);
    ASSERT_NE(record->find(" start\n"), std::string::npos) << *record;
    const std::size_t end = record->find("\nend ");
    ASSERT_NE(end, std::string::npos) << *record;
    std::istringstream endLine(record->substr(end + 5));
    std::string endFrame, endHash;
    endLine >> endFrame >> endHash;
    for (int threads : {1, 4}) {
        TempDir data;
        const auto replay = Game(data.path(), "--seed 5 --threads " + std::to_string(threads) + " --replay " + Quoted(file));
        EXPECT_EQ(replay.exitCode, 0) << threads << " threads:\n" << replay.out;
        EXPECT_NE(replay.out.find("replay: end frame " + endFrame + ", state " + endHash + ": as recorded"), std::string::npos)
            << replay.out;
        // The report (all but the replay's own line) and the saves are the recording's.
        EXPECT_EQ(replay.out.substr(0, replay.out.find("replay: ")), made.out) << threads << " threads";
        EXPECT_EQ(Files(data.path()), Files(recorded.path())) << threads << " threads";
    }
    // A record made under other settings names the options it needs.
    TempDir data;
    const auto other = Game(data.path(), "--seed 6 --replay " + Quoted(file));
    EXPECT_EQ(other.exitCode, 2);
}

TEST(AutoPlay, APropPutRightAfterAnotherStandsOnItsCell) {
    // The first put closes the shelf's gap by sliding the other prop to the middle; put at once,
    // that prop must end up on its cell, where a tap finds it and opens its screen, not be
    // carried on to its new shelf slot.
    TempDir data, work;
    const std::string script = (work.path() / "put.scenario").string();
    ASSERT_TRUE(engine::Files::WriteAtomic(script, "wait-for home\nlevel 10\ntutorial 1\ntutorial 4\nstage 1\n"
                                                   "wait-for edit\nmove put 100008 5 14\nmove put 100007 2 14\nwait 200\n"
                                                   "tap cell 2 14\nwait 30\nexpect-ui UILayer2/UIProp\n"));
    const auto run = RunCommand(std::string(KEEPLINE_BIN) + " --headless --offline --seed 42 --frame-time 0.0166667 --data-dir " +
                                Quoted(data.path().string()) + " --script " + Quoted(script) + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.out;
}

TEST(AutoPlay, ReplayRefusesARecordThatIsNotOne) {
    TempDir work;
    struct Case {
        const char* text;
        int exitCode;
    };
    const Case cases[] = {
        {"seed 5\n", 2},                          // no stage
        {"stage 1\n12 start\n10 start\n", 2},  // frames go back
        {"stage 1\nend 12 nothex\n", 2},
        {"stage 1\nwhat is this\n", 2},
    };
    for (const Case& c : cases) {
        const std::string file = (work.path() / "bad.record").string();
        ASSERT_TRUE(engine::Files::WriteAtomic(file, c.text));
        const auto run = RunCommand(std::string(KEEPLINE_BIN) + " --headless --frames 5 --replay " + Quoted(file) + " 2>&1");
        EXPECT_EQ(run.exitCode, c.exitCode) << c.text << run.out;
    }
}

}  // namespace

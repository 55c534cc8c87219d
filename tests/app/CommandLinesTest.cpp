// The command lines of the six executables, run as a user runs them: a bad value stops with a
// message and exit code 2, -h/--help lists every option with its meaning and default, a data
// folder that cannot be written stops the start, and the sample's headless run ends by itself.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/TempDir.h"
#include "tests/support/RunCommand.h"

namespace {

using testsupport::Quoted;
using testsupport::RunCommand;

// Starts the built programs through a shell and judges them from outside, by exit code and
// captured text alone. The help test walks the table of programs, while the other tests build
// their command lines from the path macros directly. The redirections at the end of each command
// line settle which stream is captured, so the text checks hold only together with them.
struct Program {
    // Must equal the word the program prints after "Usage: "; the help test also picks its
    // exemptions by it.
    const char* name;
    std::string path;
};

std::vector<Program> Programs() {
    std::vector<Program> programs = {{"keepline", KEEPLINE_BIN},
                                     {"keepline-sample", KEEPLINE_SAMPLE_BIN},
                                     {"config_tool", CONFIG_TOOL_BIN},
                                     {"battle_trace", BATTLE_TRACE_BIN},
                                     {"skill_sandbox", SKILL_SANDBOX_BIN},
                                     {"game_fail_art", GAME_FAIL_ART_BIN}};
#if KEEPLINE_HAS_SERVER
    programs.push_back({"keepline-server", KEEPLINE_SERVER_BIN});
#endif
    return programs;
}

TEST(CommandLines, ABadCommandLineStopsWithItsReasonAndExitCodeTwo) {
    TempDir data;
    // Three headless frames keep a run short if it accepts a bad option. The cases append to a
    // valid --data-dir, so a second, bare --data-dir must still be refused.
    const std::string game = std::string(KEEPLINE_BIN) + " --headless --frames 3 --data-dir " + Quoted(data.path());
    const std::string sample =
        std::string(KEEPLINE_SAMPLE_BIN) + " --headless --frames 3 --data-dir " + Quoted(data.path());
    struct Case {
        std::string commandLine;
        const char* message;
    };
    // Well-formed text can still fail: 8x8 reads as a size yet gets the same message as
    // 540x960junk. An option followed by another option has no value, so --lang --headless must
    // not take --headless as the language.
    std::vector<Case> cases = {
        {game + " --safe-area abc", "option '--safe-area' expects TOP,BOTTOM"},
        {game + " --safe-area 10,", "option '--safe-area' expects TOP,BOTTOM"},
        {game + " --size 540x960junk", "option '--size' expects WxH"},
        {game + " --size 8x8", "option '--size' expects WxH"},
        {game + " --lang --headless", "option '--lang' needs a value"},
        {game + " --data-dir --headless", "option '--data-dir' needs a value"},
        {game + " --lang 1en", "option '--lang' expects a language code"},
        {game + " --tap 5:10,20,30", "option '--tap' expects FRAME:X,Y"},
        {game + " --server 127.0.0.1:7350junk", "option '--server' expects HOST:PORT"},
        {game + " --server example.com:7350", "option '--server' expects HOST:PORT on a loopback host"},
        {game + " --ui-demo --click UIDemo/NoSuchElement", "--click: UIDemo/NoSuchElement names no UI element"},
        {sample + " --server garbage", "option '--server' expects HOST:PORT"},
        {sample + " --click SampleCanvas/NoSuchElement", "names no UI element"},
        {std::string(CONFIG_TOOL_BIN) + " check", "COMMAND expects summary or validate, got 'check'"},
        {std::string(CONFIG_TOOL_BIN), "COMMAND is missing"},
        {std::string(CONFIG_TOOL_BIN) + " summary a.json b.json", "unexpected argument 'b.json'"},
        {std::string(BATTLE_TRACE_BIN) + " --seed x", "option '--seed' expects a whole number"},
        {std::string(BATTLE_TRACE_BIN) + " --bogus", "unknown option '--bogus'"},
        {std::string(GAME_FAIL_ART_BIN) + " a b", "unexpected argument 'b'"},
        {std::string(SKILL_SANDBOX_BIN), "SCENARIO is missing"},
        {std::string(SKILL_SANDBOX_BIN) + " /nonexistent.scenario", "cannot read /nonexistent.scenario"},
#if KEEPLINE_HAS_SERVER
        {std::string(KEEPLINE_SERVER_BIN) + " --port seven", "option '--port' expects a whole number"},
        {std::string(KEEPLINE_SERVER_BIN) + " --fault-error-share 2", "expects a share between 0 and 1"},
        {std::string(KEEPLINE_SERVER_BIN) + " --port 0 --host 0.0.0.0 --database :memory:", "not a loopback address"},
#endif
    };
    for (const Case& c : cases) {
        // The order of the redirections matters: stderr first goes to the captured pipe, then
        // stdout alone goes to /dev/null. This proves the message is on stderr; swapped, both
        // streams would vanish and the text check would fail.
        const auto run = RunCommand(c.commandLine + " 2>&1 >/dev/null");
        EXPECT_EQ(run.exitCode, 2) << c.commandLine << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.commandLine << "\n" << run.out;
    }
}

TEST(CommandLines, HelpListsEveryOptionWithItsMeaningAndDefault) {
    // An option that takes a value ("  --size WxH   ...") must say its default.
    const std::regex valueOption(R"(^  (-\w, )?--[\w-]+ [A-Z][A-Z:,x]*\s)");
    for (const Program& program : Programs()) {
        for (const char* flag : {"-h", "--help"}) {
            const auto run = RunCommand(program.path + " " + flag + " 2>&1");
            EXPECT_EQ(run.exitCode, 0) << program.name << " " << flag;
            // Searching backwards from position 0 can match only there, so this is a starts-with
            // test.
            EXPECT_EQ(run.out.rfind(std::string("Usage: ") + program.name, 0), 0u) << run.out;
            EXPECT_NE(run.out.find("-h, --help"), std::string::npos) << run.out;
            std::istringstream lines(run.out);
            int valueOptions = 0;
            for (std::string line; std::getline(lines, line);) {
                // The pattern wants one space and then a value name in capitals, so "--size WxH"
                // followed by a space counts, and a switch without a value is passed over.
                if (!std::regex_search(line, valueOption)) continue;
                ++valueOptions;
                EXPECT_NE(line.find("(default: "), std::string::npos) << program.name << ": " << line;
            }
            const std::string name = program.name;
            // Without a lower bound the default check would pass unnoticed if the pattern matched
            // no line. Four tools are exempt; the other programs must show at least three value
            // options.
            if (name != "config_tool" && name != "battle_trace" && name != "skill_sandbox" && name != "game_fail_art") {
                EXPECT_GT(valueOptions, 2) << run.out;
            }
        }
    }
}

TEST(CommandLines, ADataFolderThatCannotBeWrittenStopsTheStart) {
    TempDir dir;
    // A regular file stands where a parent folder is needed, so creating file/saves fails whatever
    // rights the user has, root included. The unnamed stream closes at the end of the statement,
    // before either program starts.
    std::ofstream(dir / "file") << "not a folder";
    const std::string unwritable = Quoted((dir / "file" / "saves").string());
    for (const std::string& binary : {std::string(KEEPLINE_BIN), std::string(KEEPLINE_SAMPLE_BIN)}) {
        const auto run = RunCommand(binary + " --headless --frames 3 --data-dir " + unwritable + " 2>&1");
        // The options themselves are well formed, hence 1 here and not the 2 of a command line
        // that is not understood.
        EXPECT_EQ(run.exitCode, 1) << binary << "\n" << run.out;
        EXPECT_NE(run.out.find("the data folder " + (dir / "file" / "saves").string() + " cannot be written"),
                  std::string::npos)
            << run.out;
    }
}

TEST(CommandLines, TheSampleHeadlessWithoutFramesEndsOnceItsWorkIsDone) {
    TempDir data;
    // `timeout` turns a run that never ends into a failure instead of a hung test.
    const auto run = RunCommand("timeout 60 " + std::string(KEEPLINE_SAMPLE_BIN) + " --headless --dump-ui --data-dir " +
                                Quoted(data.path()) + " 2>/dev/null");
    // Had the time limit struck, timeout would return 124 in place of the program's own code.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("SampleCanvas/"), std::string::npos) << run.out;
}

}  // namespace

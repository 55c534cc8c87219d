/*
 * Checks command-line reading from single options up to the exit code of the built game. The
 * option tests register options on an OptionParser, parse a word list and then read the bound
 * variables or the error text. RunGame instead starts the real executable through the shell, where
 * 0 means success or help and 2 a rejected command line.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "engine/LaunchOptions.h"

using namespace engine;

namespace {

// Binds a new parser to the caller's options, so parsed values land there while the Result carries
// only success and error text. The args start at the first option, without a program name.
OptionParser::Result ParseArgs(std::vector<std::string> args, LaunchOptions& options) {
    OptionParser parser("keepline");
    AddLaunchOptions(parser, options);
    return parser.Parse(args);
}

TEST(LaunchOptions, ReadsTheStandardOptionsInBothForms) {
    LaunchOptions o;
    // The seed is the highest uint64, so reading it through a signed or floating type would fail
    // or lose digits.
    auto r = ParseArgs({"--headless", "--frames", "120", "--frame-time=0.016667", "--data-dir", "saves",
                        "--seed", "18446744073709551615", "--lang=zh-Hans"},
                       o);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_DOUBLE_EQ(o.frameTime, 0.016667);
    EXPECT_EQ(o.dataDir, "saves");
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.lang, "zh-Hans");
    LaunchOptions paths;
    ASSERT_TRUE(ParseArgs({"--until-shown", "UILayer0/UIMain,UILayer1/UIBottom"}, paths).ok);
    EXPECT_EQ(paths.untilShown, (std::vector<std::string>{"UILayer0/UIMain", "UILayer1/UIBottom"}));
}

TEST(LaunchOptions, RejectsBadCommandLinesWithAClearMessage) {
    // The message needs only to occur somewhere in the error, so some cases give the full text and
    // others a fragment. Each case needs at least one argument, because args[0] labels a failure.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A dashed word after an option is judged by its look: '-1' after --frames is taken as a value
    // and fails the number check, while '--headless' after --lang counts as the next option,
    // leaving --lang without a value.
    const Case cases[] = {
        {{"--bogus"}, "keepline: unknown option '--bogus'"},
        {{"--frames"}, "keepline: option '--frames' needs a value"},
        {{"--frames", "-1"}, "keepline: option '--frames' expects a whole number"},
        {{"--frames", "12x"}, "expects a whole number"},
        {{"--frame-time", "0"}, "keepline: option '--frame-time' expects a number above 0 and at most 1, got '0'"},
        {{"--frame-time", "nan"}, "expects a number above 0"},
        {{"--frame-time", "1e308"}, "expects a number above 0 and at most 1"},
        {{"--seed", "-5"}, "expects a whole number of 0 or more"},
        {{"--lang", "en;rm"}, "expects a language code"},
        {{"--lang", "zh-"}, "expects a language code"},
        {{"--lang", "--headless"}, "keepline: option '--lang' needs a value"},
        {{"--data-dir", "-h"}, "option '--data-dir' needs a value"},
        {{"-x"}, "unknown option '-x'"},
        {{"--clock", "-5"}, "option '--clock' expects Unix seconds"},
        {{"--clock", "1767268800.5"}, "option '--clock' expects Unix seconds"},
        {{"--threads", "0"}, "option '--threads' expects a whole number from 1 to 256"},
        {{"--data-dir="}, "expects a value"},
        {{"--headless=yes"}, "takes no value"},
        {{"play"}, "unexpected argument 'play'"},
        {{"--until-shown", "A,,B"}, "expects UI paths"},
        {{"--until-shown", "A,"}, "expects UI paths"},
    };
    for (const auto& c : cases) {
        LaunchOptions o;
        auto r = ParseArgs(c.args, o);
        EXPECT_FALSE(r.ok) << c.args[0];
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

TEST(LaunchOptions, LaterFeaturesAddTheirOwnOptions) {
    LaunchOptions o;
    OptionParser parser("keepline");
    AddLaunchOptions(parser, o);
    std::string shot;
    // Options can be added after the standard set and share the same parse and help text.
    parser.AddText("--screenshot", "FILE", "write the last frame to FILE", &shot);
    ASSERT_TRUE(parser.Parse(std::vector<std::string>{"--screenshot", "a.png", "--headless"}).ok);
    EXPECT_EQ(shot, "a.png");
    EXPECT_NE(parser.Usage().find("--screenshot FILE"), std::string::npos);
}

TEST(OptionParser, PositionalArgumentsShortFormsAndTheHelpText) {
    OptionParser parser("tool", "Does one thing.");
    std::string command, file = "shipped.json";
    int64_t count = 3;
    // The handler stores the word itself and returns an empty string, which goes with an accepted
    // value.
    parser.AddArgument("COMMAND", "what to do", true, [&](std::string_view v) {
        command = std::string(v);
        return std::string();
    });
    parser.AddArgument("FILE", "the input", false, [&](std::string_view v) {
              file = std::string(v);
              return std::string();
          })
        .Default(file);
    // The help must show the default as it was at registration: count is 5 by the time Usage runs
    // below, yet the text still says 3.
    parser.AddInt("--count", "how many", &count, 1, 9);
    // A value of a separate word may be a negative number, and --name=--value keeps a dashed one.
    std::string label;
    parser.AddText("--label", "TEXT", "a label", &label).Default("none");

    EXPECT_FALSE(parser.Parse(std::vector<std::string>{}).ok);  // COMMAND is missing
    ASSERT_TRUE(parser.Parse(std::vector<std::string>{"run", "--count", "5", "--label=--x"}).ok);
    EXPECT_EQ(command, "run");
    EXPECT_EQ(file, "shipped.json");
    EXPECT_EQ(count, 5);
    EXPECT_EQ(label, "--x");
    // COMMAND takes 'run' and FILE takes 'a', so 'b' has no argument left to fill.
    EXPECT_FALSE(parser.Parse(std::vector<std::string>{"run", "a", "b"}).ok);

    // -h stands for --help and skips the check for missing arguments.
    OptionParser help("tool");
    help.AddArgument("COMMAND", "what to do", true, [](std::string_view) { return std::string(); });
    std::ostringstream out, err;
    // Help goes to the first stream with code 0, errors to the second with code 2.
    EXPECT_EQ(help.ParseOrExit({"-h"}, out, err), 0);
    EXPECT_NE(out.str().find("Usage: tool [options] COMMAND"), std::string::npos) << out.str();
    EXPECT_EQ(help.ParseOrExit({"--bogus"}, out, err), 2);
    EXPECT_NE(err.str().find("Run 'tool --help'"), std::string::npos) << err.str();

    const std::string usage = parser.Usage();
    EXPECT_NE(usage.find("Does one thing."), std::string::npos);
    EXPECT_NE(usage.find("FILE"), std::string::npos);
    EXPECT_NE(usage.find("the input (default: shipped.json)"), std::string::npos) << usage;
    EXPECT_NE(usage.find("how many, 1 to 9 (default: 3)"), std::string::npos) << usage;
    EXPECT_NE(usage.find("-h, --help"), std::string::npos) << usage;
}

TEST(OptionParser, HostAndPortAreReadWhole) {
    std::string host;
    int port = 0;
    EXPECT_TRUE(ParseHostPort("127.0.0.1:7350", host, port));
    EXPECT_EQ(host, "127.0.0.1");
    EXPECT_EQ(port, 7350);
    // Each text breaks one rule: no colon, no host, no port, port 0, one above the highest port
    // 65535, and digits followed by a letter.
    for (const char* bad : {"garbage", ":7350", "127.0.0.1:", "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:80x"})
        EXPECT_FALSE(ParseHostPort(bad, host, port)) << bad;
}

// Pastes args into a shell command as they are, so the caller must quote values that may hold
// spaces, as the --data-dir call below does. Output is discarded and only the exit code comes
// back, or -1 if the command did not end by a normal exit.
int RunGame(const std::string& args) {
    std::string cmd = std::string(KEEPLINE_BIN) + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LaunchOptions, GameExecutableExitCodes) {
    // Without --frames nothing in these command lines would bound the run, so both successful runs
    // pass a frame count.
    EXPECT_EQ(RunGame("--headless --frames 120 --frame-time 0.016667"), 0);
    EXPECT_EQ(RunGame("--headless --frames 5 --frame-time 0.02 --seed 7 --lang en --data-dir '" + testing::TempDir() + "'"), 0);
    EXPECT_EQ(RunGame("--headless --no-such-option"), 2);
    EXPECT_EQ(RunGame("--frames"), 2);
    EXPECT_EQ(RunGame("--help"), 0);
}

}  // namespace

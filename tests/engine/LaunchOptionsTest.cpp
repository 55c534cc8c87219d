#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "engine/LaunchOptions.h"

using namespace engine;

namespace {

OptionParser::Result ParseArgs(std::vector<std::string> args, LaunchOptions& options) {
    OptionParser parser("keepline");
    AddLaunchOptions(parser, options);
    return parser.Parse(args);
}

TEST(LaunchOptions, ReadsTheStandardOptionsInBothForms) {
    LaunchOptions o;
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
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--bogus"}, "keepline: unknown option '--bogus'"},
        {{"--frames"}, "keepline: option '--frames' needs a value"},
        {{"--frames", "-1"}, "keepline: option '--frames' expects a whole number"},
        {{"--frames", "12x"}, "expects a whole number"},
        {{"--frame-time", "0"}, "keepline: option '--frame-time' expects a number above 0, got '0'"},
        {{"--frame-time", "nan"}, "expects a number above 0"},
        {{"--seed", "-5"}, "expects a whole number of 0 or more"},
        {{"--lang", "en;rm"}, "expects a language code"},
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
    parser.AddText("--screenshot", "FILE", "write the last frame to FILE", &shot);
    ASSERT_TRUE(parser.Parse(std::vector<std::string>{"--screenshot", "a.png", "--headless"}).ok);
    EXPECT_EQ(shot, "a.png");
    EXPECT_NE(parser.Usage().find("--screenshot FILE"), std::string::npos);
}

int RunGame(const std::string& args) {
    std::string cmd = std::string(KEEPLINE_BIN) + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LaunchOptions, GameExecutableExitCodes) {
    EXPECT_EQ(RunGame("--headless --frames 120 --frame-time 0.016667"), 0);
    EXPECT_EQ(RunGame("--headless --frames 5 --frame-time 0.02 --seed 7 --lang en --data-dir '" + testing::TempDir() + "'"), 0);
    EXPECT_EQ(RunGame("--headless --no-such-option"), 2);
    EXPECT_EQ(RunGame("--frames"), 2);
    EXPECT_EQ(RunGame("--help"), 0);
}

}  // namespace

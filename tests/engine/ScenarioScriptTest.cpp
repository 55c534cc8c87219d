// Scenario scripts: which lines they refuse, and how the steps reach the input one frame at a
// time (presses, drags in steps, releases, waits on conditions, the game's own points and
// commands, and a failed step ending the run).
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ScenarioScript.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UITest.h"
#include "tests/engine/WorldFixture.h"

using engine::ScenarioScript;

namespace {

class ScenarioScriptTest : public engine_test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ScenarioScript::Reset();
        ScenarioScript::RegisterCondition("ready", [this] { return ready; });
        ScenarioScript::RegisterPoint("spot", 1, [](const ScenarioScript::Args& a, std::string& error) -> std::optional<engine::Vector2> {
            if (a[0] == "none") {
                error = "no such spot";
                return std::nullopt;
            }
            return engine::Vector2{std::stof(a[0]), 7};
        });
        ScenarioScript::RegisterCommand("note", [this](const ScenarioScript::Args& a, std::string&) {
            notes.push_back(a.empty() ? "" : a[0]);
            return true;
        });
    }
    void TearDown() override {
        ScenarioScript::Reset();
        WorldTest::TearDown();
    }
    // Loads and starts the script; the result lands in `result` when the script ends.
    void Run(const std::string& text) {
        std::string error;
        ASSERT_TRUE(ScenarioScript::Load(text, error)) << error;
        ScenarioScript::Start([this](const std::string& e) {
            ended = true;
            result = e;
        });
    }
    // The pointer after one more frame (the input state is the frame's).
    engine::Vector3 Step() {
        engine::InputDriver::BeginFrame();
        Frames(1);
        return engine::Input::mousePosition();
    }
    bool ready = false;
    bool ended = false;
    std::string result;
    std::vector<std::string> notes;
};

TEST_F(ScenarioScriptTest, LinesItCannotReadAreRefusedWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait", "line 1: wait needs a number of frames"},
        {"wait -2", "line 1: wait needs a number of frames"},
        {"wait 216001", "line 1: wait needs a number of frames from 0 to 216000"},
        {"wait-seconds 1e9", "line 1: wait-seconds needs a number of seconds from 0 to 3600"},
        {"tap screen inf 4", "line 1: screen needs two numbers from -100000 to 100000"},
        {"drag screen 1 1 601", "line 1: drag takes a number of frames (1 to 600)"},
        {"# fine\nwait-for nothing", "line 2: wait-for needs a known condition"},
        {"press 3 4", "line 1: press needs a point"},
        {"tap screen 1", "line 1: tap needs a point"},
        {"drag spot 3 x", "line 1: drag takes a number of frames"},
        {"release now", "line 1: release takes nothing"},
        {"click", "line 1: click needs one path"},
        {"jump 3", "line 1: unknown command jump"},
        {"expect-shown Canvas/Row a", "line 1: expect-shown needs a path with one *"},
        {"expect-shown Canvas/*/*", "line 1: expect-shown needs a path with one *"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ScenarioScript::Load(text, error)) << text;
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << " → " << error;
    }
    std::string error;
    EXPECT_TRUE(ScenarioScript::Load("  # only a comment\n\nwait 0\ndrag spot 2 3  # steps\n", error)) << error;
    // Past its size a script is not read at all; a command's own check runs as the script is read.
    EXPECT_FALSE(ScenarioScript::Load(std::string(5u << 20, '#'), error));
    EXPECT_EQ(error, "a script is at most 4194304 bytes");
    ScenarioScript::RegisterCommand(
        "stage", [](const ScenarioScript::Args&, std::string&) { return true; },
        [](const ScenarioScript::Args& a) {
            return a.size() == 1 && a[0] == "1" ? std::string() : std::string("stage 1 only");
        });
    EXPECT_TRUE(ScenarioScript::Load("stage 1\n", error)) << error;
    EXPECT_FALSE(ScenarioScript::Load("wait 1\nstage 100000\n", error));
    EXPECT_EQ(error, "line 2: stage 1 only");
}

TEST_F(ScenarioScriptTest, StepsReachTheInputOneFrameAtATime) {
    Run("press screen 10 20\ndrag spot 30 2\nnote dragged\nrelease\nwait-for ready 5\nnote done\n");
    engine::Vector3 p = Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(p.x, 10);
    p = Step();
    EXPECT_EQ(p.x, 20) << "half way in two steps";
    EXPECT_EQ(p.y, 13.5f);
    p = Step();
    EXPECT_EQ(p.x, 30);
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    EXPECT_TRUE(notes.empty()) << "the drag took its frames";
    Step();
    EXPECT_EQ(notes, std::vector<std::string>{"dragged"});
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    Step();
    Step();
    EXPECT_FALSE(ended) << "waiting for the condition";
    ready = true;
    Step();
    EXPECT_TRUE(ended);
    EXPECT_EQ(result, "");
    EXPECT_EQ(notes.back(), "done");
    EXPECT_FALSE(ScenarioScript::Running());
}

TEST_F(ScenarioScriptTest, AFailedStepEndsTheRunWithItsLine) {
    Run("wait 1\npress spot none\nnote never\n");
    for (int i = 0; i < 4 && !ended; ++i) Step();
    EXPECT_TRUE(ended);
    EXPECT_EQ(result, "line 2: no such spot");
    EXPECT_TRUE(notes.empty());
    // A condition that never holds fails once its frames are up.
    ended = false;
    Run("wait-for ready 3\n");
    for (int i = 0; i < 6 && !ended; ++i) Step();
    EXPECT_EQ(result, "line 1: ready did not come about");
}

// A tool that steps its own frames (the skill sandbox) calls Step between them: a command may
// take frames, the runner's waits count the host's frames and seconds, lines keep the numbers
// they were given.
TEST_F(ScenarioScriptTest, AHostSteppingItsOwnFramesRunsTheScriptBetweenThem) {
    ScenarioScript::RegisterCommand("rest", [](const ScenarioScript::Args& a, std::string& error) {
        if (a.empty()) {
            error = "rest how long";
            return false;
        }
        ScenarioScript::WaitFrames(std::stoi(a[0]));
        return true;
    });
    std::string error;
    ASSERT_TRUE(ScenarioScript::Load("note a\nrest 2\nnote b\nrest 0\nwait 1\nnote c\n", error)) << error;
    std::vector<std::size_t> notesByFrame;
    while (ScenarioScript::Step(error)) {
        notesByFrame.push_back(notes.size());
        Frames(1, 0.02);
    }
    EXPECT_EQ(error, "");
    EXPECT_EQ(notesByFrame, (std::vector<std::size_t>{1, 1, 2}));
    EXPECT_EQ(notes, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(ScenarioScript::Running());

    // Half a second of 0.02 s frames is 25 of them, though each float delta falls a little short.
    for (const char* wait : {"wait-seconds 0.5", "wait-seconds 0.3"}) {
        ASSERT_TRUE(ScenarioScript::Load(wait, error)) << error;
        int frames = 0;
        for (; ScenarioScript::Step(error) && frames < 100; ++frames) Frames(1, 0.02);
        EXPECT_EQ(frames, std::string(wait) == "wait-seconds 0.5" ? 25 : 15) << wait;
    }

    EXPECT_FALSE(ScenarioScript::Load("note x\nnope\n", error, 7));
    EXPECT_EQ(error, "line 8: unknown command nope");
    ASSERT_TRUE(ScenarioScript::Load("\nrest", error, 4)) << error;
    EXPECT_FALSE(ScenarioScript::Step(error));
    EXPECT_EQ(error, "line 5: rest how long");
}

// expect-shown names the shown elements that fit its pattern, in order, and fails on any other
// set: one missing, one too many, the order changed, a hidden one named.
TEST_F(ScenarioScriptTest, ExpectShownComparesTheShownElementsThatFitThePattern) {
    engine::UINode canvas = engine::UIBuilder::Canvas("Canvas", {100, 100}, 0, 0);
    engine::UINode row = canvas.Panel("Row");
    row.Panel("a").Panel("lock");
    row.Panel("b").Active(false).Panel("lock");
    row.Panel("c").Panel("lock").Active(false);
    const std::pair<const char*, const char*> cases[] = {
        {"expect-shown Canvas/Row/* a c", ""},
        {"expect-shown Canvas/Row/*/lock a", ""},
        {"expect-shown Canvas/Ro* w", ""},
        {"expect-shown Canvas/Nothing/*", ""},
        {"expect-shown Canvas/Row/* a", "line 1: Canvas/Row/* shows a c, not a"},
        {"expect-shown Canvas/Row/* c a", "line 1: Canvas/Row/* shows a c, not c a"},
        {"expect-shown Canvas/Row/* a b c", "line 1: Canvas/Row/* shows a c, not a b c"},
        {"expect-shown Canvas/Row/*/lock", "line 1: Canvas/Row/*/lock shows a, not nothing"},
    };
    for (const auto& [text, failure] : cases) {
        ended = false;
        Run(text);
        for (int i = 0; i < 3 && !ended; ++i) Step();
        EXPECT_TRUE(ended) << text;
        EXPECT_EQ(result, failure) << text;
    }
}

}  // namespace

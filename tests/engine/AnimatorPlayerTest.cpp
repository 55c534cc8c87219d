/*
 * Checks an animation state player frame by frame: when a requested state starts, which timed
 * events fire, how plays are counted and when states change. The fixture builds one controller
 * from JSON and logs each event as name:argument. Frames sets the global frame time and then ticks
 * the player, so the tests advance time by exact amounts and compare the log. The last test covers
 * the JSON reader alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/AnimatorPlayer.h"
#include "engine/Log.h"
#include "engine/Time.h"

using namespace engine;

namespace {

std::shared_ptr<const AnimatorController> Controller() {
    // Event times are seconds within a play: the end event of atk at 0.4 sits exactly on its
    // length. The events of run are listed out of order but fire by time, start at 0 before step
    // at 0.25.
    auto doc = nlohmann::json::parse(R"({
      "name": "unit", "defaultState": "idle",
      "states": [
        {"name": "idle", "length": 1.0, "loop": true},
        {"name": "run", "length": 0.5, "loop": true,
         "events": [{"time": 0.25, "name": "step", "arg": "left"}, {"time": 0.0, "name": "start"}]},
        {"name": "atk", "length": 0.4, "loop": false, "next": "idle",
         "events": [{"time": 0.2, "name": "atk", "arg": "hit"}, {"time": 0.4, "name": "end"}]},
        {"name": "born", "length": 0.3, "loop": false,
         "transitions": [{"to": "run", "bool": "moving", "value": true}]}
      ]})");
    auto c = AnimatorController::FromJson(doc);
    EXPECT_TRUE(c.has_value());
    return AnimatorController::Shared(*c);
}

struct AnimatorPlayerTest : ::testing::Test {
    AnimatorPlayer anim;
    std::vector<std::string> events;
    void SetUp() override {
        // Time is global, and tests change the time scale without restoring it, so it is reset
        // before and after each test.
        TimeDriver::Reset();
        anim.SetController(Controller());
        anim.SetEventHandler([this](const AnimationEvent& e) { events.push_back(e.name + ":" + e.argument); });
    }
    void TearDown() override { TimeDriver::Reset(); }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            // Tick takes no time argument, so the frame time has to be set before it.
            TimeDriver::BeginFrame(dt);
            anim.Tick();
        }
    }
};

TEST_F(AnimatorPlayerTest, PlayTakesEffectAtTheNextUpdateAndLoopsFireEveryPlay) {
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("idle"));
    anim.Play("run");
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("idle"));
    Frames(1, 0.1f);
    auto info = anim.GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("run"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_NEAR(info.normalizedTime, 0.2f, 1e-5);
    EXPECT_EQ(events, (std::vector<std::string>{"start:"}));
    Frames(11, 0.1f);  // 1.2 s in: two plays done
    EXPECT_EQ(anim.CompletedPlays(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"start:", "step:left", "start:", "step:left", "start:"}));
    // One long frame crossing several plays fires each of them.
    events.clear();
    // From 1.2 s to 2.2 s the frame crosses step at 1.25, start at 1.5, step at 1.75 and start at
    // 2.0: four events, while the third and fourth plays end.
    Frames(1, 1.0f);
    EXPECT_EQ(anim.CompletedPlays(), 4);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(AnimatorPlayerTest, ScaledAnimatorsStopAtTimeScaleZeroUnscaledOnesRun) {
    anim.Play("run");
    Time::SetTimeScale(0);
    Frames(10, 0.1f);
    EXPECT_EQ(anim.CompletedPlays(), 0);
    EXPECT_TRUE(events.empty());  // not even the event at 0: no time has passed

    anim.updateMode = AnimatorUpdateMode::UnscaledTime;
    Frames(10, 0.1f);
    EXPECT_EQ(anim.CompletedPlays(), 2);
    Time::SetTimeScale(2);
    anim.updateMode = AnimatorUpdateMode::Normal;
    events.clear();
    Frames(5, 0.1f);  // 1 s of game time = two more plays
    EXPECT_EQ(anim.CompletedPlays(), 4);
    // The start event at 1 s fired before the list was cleared; step, start, step, start follow up
    // to 2 s.
    EXPECT_EQ(events.size(), 4u);
    // Speed 0 freezes whatever the clock.
    anim.speed = 0;
    Frames(5, 0.1f);
    EXPECT_EQ(anim.CompletedPlays(), 4);
}

TEST_F(AnimatorPlayerTest, NonLoopingPlaysOnceFiresItsEndEventAndMovesOn) {
    anim.Play("atk");
    Frames(1, 0.1f);
    Frames(1, 0.15f);
    EXPECT_EQ(events, (std::vector<std::string>{"atk:hit"}));
    EXPECT_EQ(anim.CompletedPlays(), 0);
    // At 0.45 s the length of 0.4 is passed: the end event still fires before the player moves on
    // to idle.
    Frames(1, 0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"atk:hit", "end:"}));
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("idle"));

    // Without a next state it stays, counting one play and firing nothing more.
    anim.Play("born");
    Frames(10, 0.1f);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("born"));
    // 1 s is over three times the length of 0.3, yet a state that does not loop counts one play
    // while its normalised time runs on past 1.
    EXPECT_EQ(anim.CompletedPlays(), 1);
    EXPECT_GT(anim.GetCurrentAnimatorStateInfo().normalizedTime, 1.f);
    anim.SetBool("moving", true);
    Frames(1, 0.1f);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("run"));
}

TEST_F(AnimatorPlayerTest, NormalisedStartSkipsEarlierEventsAndUnknownStatesAreIgnored) {
    anim.Play("run", 0, 0.6f);
    // 0.6 of 0.5 s is a start at 0.3 s; 0.05 s more gives 0.35 / 0.5 = 0.7. The events at 0 and
    // 0.25 lie before the start and are skipped.
    Frames(1, 0.05f);
    EXPECT_NEAR(anim.GetCurrentAnimatorStateInfo().normalizedTime, 0.7f, 1e-5);
    EXPECT_TRUE(events.empty());
    Frames(1, 0.2f);  // wraps into the second play: its start event fires
    EXPECT_EQ(events, (std::vector<std::string>{"start:"}));
    LogCapture log;
    anim.Play("fly");
    Frames(1, 0.01f);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("run"));
    EXPECT_TRUE(log.Contains("fly"));
    // Hiding and showing the object restarts the default state.
    anim.Rebind();
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("idle"));
    EXPECT_EQ(anim.CompletedPlays(), 0);
}

TEST_F(AnimatorPlayerTest, AHandlerThatRestartsTheAnimatorEndsTheFramesEvents) {
    anim.Play("run");
    Frames(1, 0.01f);
    events.clear();
    // One long frame holds four plays' events; the first handler's restart drops the rest.
    anim.SetEventHandler([this](const AnimationEvent& e) {
        events.push_back(e.name);
        anim.Rebind();
    });
    // Without the restart this frame, from 0.01 s to 1.01 s, would fire four events; step at 0.25
    // comes first.
    Frames(1, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"step"}));
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("idle"));
}

TEST(AnimatorControllerTest, RejectsDocumentsWithoutUsableStates) {
    // Refused are an empty state list, a state without a name, a default that names no state and a
    // length that is not a number.
    std::string error;
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(R"({"states": []})"), &error));
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(R"({"states": [{"length": 1}]})"), &error));
    EXPECT_FALSE(AnimatorController::FromJson(
        nlohmann::json::parse(R"({"defaultState": "x", "states": [{"name": "a"}]})"), &error));
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(R"({"states": [{"name": "a", "length": "x"}]})"),
                                              &error));
    auto ok = AnimatorController::FromJson(
        nlohmann::json::parse(R"({"states": [{"name": "a", "frames": ["f0", "f1"], "motion": {"kind": "bob"}}]})"));
    ASSERT_TRUE(ok);
    // With no defaultState given, the first state becomes the default.
    EXPECT_EQ(ok->defaultState, "a");
    EXPECT_EQ(ok->states[0].motion.kind, MotionKind::Bob);
}

}  // namespace

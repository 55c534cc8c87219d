/*
 * Drives the engine frame by frame with chosen time steps and checks what runs, in which order and
 * with which clock. Components, hooks and routines append "name@frame" entries to the shared
 * Calls() log, and a test compares the log with the expected sequence. Within a frame the order is
 * updates, routines waiting for the next frame, late updates, end-of-frame routines, then
 * end-of-frame hooks. Further cases cover pausing, routines ending with their owner, objects
 * destroyed from inside callbacks, and the wall clock.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/FrameHooks.h"
#include "engine/MainThread.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "engine/WallClock.h"

using namespace engine;
using enginetest::Calls;

namespace {

// Counts its callbacks and records the delta seen in each. The deltas start at -1, a value no
// frame yields, so a callback that never ran is noticed.
class Stepper : public Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    float lastUpdateDelta = -1;
    float lastFixedDelta = -1;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        lastFixedDelta = Time::deltaTime();
    }
    void Update() override {
        ++updates;
        lastUpdateDelta = Time::deltaTime();
    }
};

// Has no callbacks of its own; it only gives routines a component to run on.
class Owner : public Component {};

class FrameLoop : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log outlives a single test, so entries from an earlier one are dropped before this
        // one starts.
        Calls().clear();
        owner = GameObject::Create("owner")->AddComponent<Owner>();
    }
    Owner* owner = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(FrameLoop, FixedStepsComeFromTheAccumulatorAndStopAtTimeScaleZero) {
    auto* s = GameObject::Create("s")->AddComponent<Stepper>();
    // 60 frames of 1/60 s make one second, which holds 50 fixed steps of 0.02 s, so some frames
    // run no fixed step at all.
    Frames(60, 1.0 / 60);  // one second
    EXPECT_EQ(s->fixedSteps, 50);
    EXPECT_FLOAT_EQ(s->lastFixedDelta, 0.02f) << "the current delta is the fixed step inside fixed callbacks";
    EXPECT_FLOAT_EQ(s->lastUpdateDelta, 1.0f / 60);

    Time::SetTimeScale(0);
    float uiValue = 0;
    Tweens::Value(0, 1, 1, [&](float v) { uiValue = v; }).SetUnscaled().SetEase(Ease::Linear);
    // 30 frames of 0.05 s are 1.5 real seconds, enough for the one-second tween. Update still runs
    // while paused, with a delta of 0, hence 60 + 30 = 90 updates.
    Frames(30, 0.05);
    EXPECT_EQ(s->fixedSteps, 50) << "no fixed steps at time scale 0";
    EXPECT_FLOAT_EQ(uiValue, 1) << "unscaled tweens run on";
    EXPECT_EQ(s->updates, 90);
    EXPECT_EQ(s->lastUpdateDelta, 0.f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);

    Time::SetTimeScale(2);
    // 0.02 s at double speed is 0.04 s of game time, so this one frame runs two fixed steps.
    Frame(0.02);
    EXPECT_EQ(s->fixedSteps, 52);
}

TEST_F(FrameLoop, UnscaledRoutinesAdvanceWhilePausedAndScaledOnesWait) {
    Time::SetTimeScale(0);
    bool real = false, scaled = false;
    // The lambda takes a parameter instead of capturing. Parameters are kept in the coroutine's
    // own frame, while captures would vanish with the temporary lambda at the end of this
    // statement, before the routine resumes.
    owner->StartRoutine([](bool& done) -> Routine {
        co_await WaitForSecondsRealtime(0.1f);
        done = true;
    }(real));
    owner->StartRoutine([](bool& done) -> Routine {
        co_await WaitForSeconds(0.1f);
        done = true;
    }(scaled));
    // 0.15 real seconds pass, more than either wait asks for. The scaled wait has counted none of
    // them and needs the second run of five frames.
    Frames(5, 0.03);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    Time::SetTimeScale(1);
    Frames(5, 0.03);
    EXPECT_TRUE(scaled);
}

// Logs the frame in which each wait resumed. Both arguments are taken by value because the routine
// lives on after the caller's temporaries are gone.
Routine Trace(std::string name, std::vector<RoutineWait (*)()> waits) {
    for (auto wait : waits) {
        co_await wait();
        Calls().push_back(name + "@" + std::to_string(Time::frameCount()));
    }
}

TEST_F(FrameLoop, EndOfFrameResumesInTheSameFrameAndNextFrameInTheNext) {
    class Marker : public Component {
    protected:
        void Update() override { Calls().push_back("update@" + std::to_string(Time::frameCount())); }
        void LateUpdate() override { Calls().push_back("late@" + std::to_string(Time::frameCount())); }
    };
    GameObject::Create("m")->AddComponent<Marker>();
    const int hook = FrameHooks::Add(FramePhase::EndOfFrame,
                                     [] { Calls().push_back("hook-end@" + std::to_string(Time::frameCount())); });
    Frame();  // frame 1: Marker starts
    Calls().clear();
    // Started outside a frame after frame 1: both kinds wait for frame 2.
    owner->StartRoutine(Trace("next", {NextFrame, WaitForEndOfFrame, NextFrame}));
    // An end-of-frame wait made during the end of a frame holds until the end of the following
    // one, hence eof@2 and then eof@3. Its last wait resumes in frame 4 between update and late
    // update. In frame 2, eof resumes before next because it was already waiting when next began
    // its end-of-frame wait.
    owner->StartRoutine(Trace("eof", {WaitForEndOfFrame, WaitForEndOfFrame, NextFrame}));
    Frames(3);
    FrameHooks::Remove(hook);
    EXPECT_EQ(Calls(), (Strings{"update@2", "next@2", "late@2", "eof@2", "next@2", "hook-end@2",
                                "update@3", "next@3", "late@3", "eof@3", "hook-end@3",
                                "update@4", "eof@4", "late@4", "hook-end@4"}));
}

TEST_F(FrameLoop, RoutinesStopWithTheirOwnerAndByHandle) {
    int ticks = 0;
    // The loop has no exit, so this routine ends only when it is stopped from outside.
    auto ticker = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    };
    RoutineHandle h = owner->StartRoutine(ticker(ticks));
    EXPECT_EQ(ticks, 1) << "runs at once up to the first wait";
    EXPECT_TRUE(h.IsRunning());
    Frames(2);
    EXPECT_EQ(ticks, 3);
    // Deactivating the object ends the routine for good instead of pausing it: the handle reports
    // it as finished.
    owner->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    Frames(2);
    EXPECT_EQ(ticks, 3);

    owner->gameObject()->SetActive(true);
    // The double negative asserts that the new routine is running, so a reactivated owner accepts
    // routines again.
    EXPECT_FALSE(owner->StartRoutine(ticker(ticks)).IsRunning() == false);
    h = owner->StartRoutine(ticker(ticks));
    owner->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());

    // An inactive owner refuses to start.
    owner->gameObject()->SetActive(false);
    int before = ticks;
    // Calling ticker only creates the coroutine. Its body must not run before the owner accepts
    // it, which the unchanged count proves.
    EXPECT_FALSE(owner->StartRoutine(ticker(ticks)).IsRunning());
    EXPECT_EQ(ticks, before);
}

TEST_F(FrameLoop, RoutineThatDestroysItsOwnObjectEndsSafely) {
    struct Tracker {
        bool& flag;
        // Runs when the coroutine's frame is destroyed, which shows that the routine was really
        // freed and not just left suspended.
        ~Tracker() { flag = true; }
    };
    bool localsGone = false, after = false;
    RoutineHandle h = owner->StartRoutine([](Owner* self, bool& gone, bool& afterFlag) -> Routine {
        Tracker t{gone};
        co_await NextFrame();
        // The routine is executing while its owner goes away. A coroutine may be destroyed only
        // while suspended, so its frame can be freed no earlier than the next wait.
        Object::Destroy(self->gameObject());
        co_await NextFrame();  // never resumes
        afterFlag = true;
    }(owner, localsGone, after));
    Frame();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(localsGone);
    Frames(2);
    EXPECT_FALSE(after);
}

TEST_F(FrameLoop, PredicateFrameAndChildRoutineWaits) {
    int counter = 0;
    std::vector<std::string>& log = Calls();
    owner->StartRoutine([](int& c) -> Routine {
        co_await WaitUntil([&c] { return c >= 3; });
        Calls().push_back("until@" + std::to_string(Time::frameCount()));
        // The counter goes up before each frame, so the condition first holds in frame 3, and ten
        // more frames lead to 13.
        co_await WaitFrames(10);
        Calls().push_back("frames@" + std::to_string(Time::frameCount()));
        // The child starts at once in frame 13 and waits one frame. The parent resumes in the same
        // frame in which the child ends, so both log 14.
        co_await [](int& c2) -> Routine {
            c2 = 100;
            co_await NextFrame();
            Calls().push_back("child@" + std::to_string(Time::frameCount()));
        }(c);
        Calls().push_back("parent@" + std::to_string(Time::frameCount()));
    }(counter));
    for (int i = 0; i < 20; ++i) {
        ++counter;
        Frame();
    }
    EXPECT_EQ(log, (Strings{"until@3", "frames@13", "child@14", "parent@14"}));
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(FrameLoop, MainThreadWorkAndHooksRunEachFrame) {
    int pumped = 0, begun = 0;
    int id = FrameHooks::Add(FramePhase::BeginFrame, [&] { ++begun; });
    MainThread::Post([&] { ++pumped; });
    Frame();
    EXPECT_EQ(pumped, 1);
    EXPECT_EQ(begun, 1);
    FrameHooks::Remove(id);
    Frame();
    EXPECT_EQ(begun, 1);
}

TEST_F(FrameLoop, RunStopsAfterTheFrameLimitOrOnQuit) {
    // The fixture's application is released first, since this case builds its own from other
    // options.
    app.reset();
    LaunchOptions options;
    options.frames = 120;
    options.frameTime = 0.016667;
    Application run(options);
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(Time::frameCount(), 120);
    EXPECT_NEAR(Time::unscaledTime(), 2.00004, 1e-3);

    class Quitter : public Component {
    protected:
        void Update() override {
            if (Time::frameCount() == 3) Application::Quit(7);
        }
    };
    // Clearing the options drops the limit of 120 frames, so only the Quit call can end this run;
    // its code becomes Run's result.
    options = {};
    options.frameTime = 0.01;
    Application other(options);
    GameObject::Create("q")->AddComponent<Quitter>();
    EXPECT_EQ(other.Run(), 7);
    EXPECT_EQ(Time::frameCount(), 3);
}

}  // namespace

namespace {

// Objects, routines and tweens changing each other from inside callbacks; the sanitizer
// build checks that nothing reads freed memory.
TEST_F(FrameLoop, ChangesFromInsideCallbacksStaySafe) {
    class Chaos : public Component {
    public:
        Handle<GameObject> other;
        RoutineHandle victim;

    protected:
        void Update() override {
            // The handle gives null once its object is gone, so a later pass skips this block.
            if (GameObject* o = other.Get()) {
                Object::Destroy(o);
                GameObject::Create("spawned", o);  // under a dying parent: made a root
            }
            victim.Stop();
            Object::Destroy(this);
            Object::Destroy(this);  // twice is harmless
        }
        // Each instance destroys itself in its first update and leaves a successor here. The
        // successor has an empty handle and no victim, so stopping an empty routine handle must do
        // nothing.
        void OnDestroy() override { GameObject::Create("from-on-destroy")->AddComponent<Chaos>(); }
    };
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* chaos = a->AddComponent<Chaos>();
    chaos->other = b;
    int ticks = 0;
    chaos->victim = b->AddComponent<Owner>()->StartRoutine([](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    }(ticks));
    Tween t = Tweens::LocalMoveX(b->transform(), 5, 1).OnUpdate([&] { Object::Destroy(b); });
    Tween self = Tweens::Value(0, 1, 1, [](float) {});
    // The callback holds the tween handle by reference, so the variable has to outlive the tween.
    self.OnUpdate([&self] { self.Kill(); });
    Tweens::Delay(0, [&] { Object::Destroy(a); });
    Frames(3);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(self.IsActive());
    // The routine counted once when it started; b was destroyed before it could resume in the
    // first frame.
    EXPECT_EQ(ticks, 1);
    EXPECT_NE(GameObject::Find("spawned"), nullptr);
    EXPECT_NE(GameObject::Find("from-on-destroy"), nullptr);
}

}  // namespace

namespace {

TEST_F(FrameLoop, AFixedWallClockStartsWhereToldAndMovesWithTheGameTime) {
    WallClock::Fix(1'767'268'800'000);
    EXPECT_EQ(WallClock::NowSeconds(), 1'767'268'800);
    Time::SetTimeScale(0);  // paused game time still moves the calendar clock: it is unscaled
    // Two steps of 0.25 s add 500 milliseconds to the fixed start.
    app->StepSeconds(0.25);
    app->StepSeconds(0.25);
    Time::SetTimeScale(1);
    EXPECT_EQ(WallClock::NowMilliseconds(), 1'767'268'800'500);
    WallClock::Release();
    EXPECT_GT(WallClock::NowSeconds(), 1'700'000'000);  // the system clock again
}

}  // namespace

/*
 * Starts coroutines that wait on frame or time awaiters, steps the clock by hand with Frame(dt),
 * and compares what they logged. A coroutine runs up to its first wait inside the call that starts
 * it; a timer wait then sits in TaskTimers, counted by PendingCount, until a frame's pass resumes
 * it or it is cancelled or withdrawn. Many log entries carry the frame count, so they pin both the
 * order of resumption and the frame.
 */
#include "engine/TaskTimers.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "RawRoutine.h"
#include "TaskFixture.h"
#include "engine/ThreadPool.h"

using engine::Task;
using engine::Time;

namespace {

// The name is taken by value so that it lives in the coroutine frame; the log is a reference and
// has to outlive the task.
Task<void> Note(std::vector<std::string>& log, std::string name, engine::TimerAwaiter wait) {
    co_await wait;
    log.push_back(name + "@" + std::to_string(Time::frameCount()));
}

}  // namespace

using TaskTimersTest = TaskFixture;

TEST_F(TaskTimersTest, ScaledDelaysStopAtTimeScaleZeroWhileRealtimeDelaysRun) {
    std::vector<std::string> log;
    auto scaled = Note(log, "scaled", engine::Delay(1.0));
    auto real = Note(log, "real", engine::DelayRealtime(1.0));
    engine::TimeDriver::SetRealtime(0);
    Time::SetTimeScale(0);
    for (int i = 0; i < 4; ++i) Frame(0.5f);  // frames 1..4; the start frame (0) does not count
    EXPECT_EQ(log, (std::vector<std::string>{"real@2"}));
    // Two frames of 0.25 s at scale 2 add 0.5 each, so the scaled second is reached at frame 6,
    // with nothing carried over from the four stopped frames.
    Time::SetTimeScale(2);
    Frame(0.25f);  // 0.5 scaled
    EXPECT_EQ(log.size(), 1u);
    Frame(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"real@2", "scaled@6"}));
    EXPECT_TRUE(scaled.IsCompleted());
    EXPECT_TRUE(real.IsCompleted());
}

TEST_F(TaskTimersTest, NextUpdateAndZeroDelaysNeverCompleteInsideTheCall) {
    std::vector<std::string> log;
    auto a = Note(log, "a", engine::NextUpdate());
    auto b = Note(log, "b", engine::Delay(0));
    auto c = Note(log, "c", engine::DelayFrames(3));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine::TaskTimers::PendingCount(), 3u);
    Frame(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1"}));  // in the order they started
    Frame(0.016f);
    Frame(0.016f);
    EXPECT_EQ(log.back(), "c@3");
}

TEST_F(TaskTimersTest, WaitStartedWhileResumingCountsFromTheNextFrame) {
    std::vector<std::string> log;
    // The captures live in the lambda object, not in the coroutine frame, so the lambda stays in a
    // named local until its task has finished.
    auto chain = [&]() -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            co_await engine::NextUpdate();
            log.push_back("step" + std::to_string(i) + "@" + std::to_string(Time::frameCount()));
        }
    };
    auto task = chain();
    auto other = Note(log, "other", engine::NextUpdate());
    for (int i = 0; i < 3; ++i) Frame(0.016f);
    // Were a wait registered during a pass served by that same pass, the three steps would all be
    // logged at frame 1.
    EXPECT_EQ(log, (std::vector<std::string>{"step0@1", "other@1", "step1@2", "step2@3"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTimersTest, CancelledWaitsEndWithTaskCanceled) {
    engine::CancellationSource source;
    auto waits = [&]() -> Task<std::string> {
        try {
            co_await engine::Delay(100, engine::DelayTime::Scaled, source.Token());
        } catch (const engine::TaskCanceled&) {
            co_return "canceled@" + std::to_string(Time::frameCount());
        }
        co_return "elapsed";
    };
    auto task = waits();
    Frame(0.1f);
    source.Cancel();
    EXPECT_FALSE(task.IsCompleted());  // observed at the next update, not inside Cancel
    Frame(0.1f);
    EXPECT_EQ(task.Result(), "canceled@2");

    auto pending = engine::NextUpdate();  // an awaiter that nobody awaits registers nothing
    (void)pending;
    auto stuck = [&]() -> Task<void> { co_await engine::DelayRealtime(1e9); };
    auto t = stuck();
    // One wait is left to cancel: the 100-second delay has already ended and the unawaited
    // NextUpdate never registered. The task fails at once, with no frame stepped.
    EXPECT_EQ(engine::TaskTimers::CancelAll(), 1u);
    EXPECT_THROW(t.Result(), engine::TaskCanceled);
}

TEST_F(TaskTimersTest, HookIsInstalledOnceAndDelaysFromAPoolThreadResumeOnMain) {
    std::vector<std::string> log;
    auto a = Note(log, "a", engine::NextUpdate());
    auto b = Note(log, "b", engine::NextUpdate());
    engine::TaskTimers::Install();  // already there: no second tick per frame
    Frame(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1"}));

    bool onMain = false;
    auto fromPool = [&]() -> Task<void> {
        co_await engine::SwitchToPool();
        co_await engine::DelayFrames(2);
        onMain = engine::MainThread::IsCurrent();
    };
    // The loop below holds the frames back until the pool thread has registered its delay; frames
    // stepped earlier would not count towards it.
    auto t = fromPool();
    while (engine::TaskTimers::PendingCount() == 0) std::this_thread::yield();
    for (int i = 0; i < 3; ++i) Frame(0.016f);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(TaskTimersTest, StoppedRoutinesWithdrawTheirWaitsEvenDuringAPass) {
    std::vector<std::string> log;
    RawRoutine* victim = nullptr;
    auto first = [&]() -> RawRoutine {
        co_await engine::NextUpdate();
        log.push_back("first");
        victim->Stop();  // stops a routine that is due in this very pass
    };
    auto second = [&]() -> RawRoutine {
        co_await engine::NextUpdate();
        log.push_back("second");
    };
    auto third = [&]() -> RawRoutine {
        co_await engine::Delay(1);
        log.push_back("third");
    };
    RawRoutine a = first();
    RawRoutine b = second();
    RawRoutine c = third();
    // Set once b exists and before a frame runs. The first routine reads the pointer through its
    // reference capture when it resumes, which is before the second because it registered earlier.
    victim = &b;
    c.Stop();
    EXPECT_EQ(engine::TaskTimers::PendingCount(), 2u);
    // Two seconds exceed the third routine's one-second delay, so its missing entry shows that
    // Stop removed the wait.
    Frame(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(engine::TaskTimers::PendingCount(), 0u);
}

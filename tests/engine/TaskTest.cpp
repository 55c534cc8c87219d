/*
 * Exercises eager coroutine tasks and their completion sources: when a body runs, where its result
 * or exception ends up, and what happens when a task is forgotten, dropped or abandoned. Most
 * tests start a coroutine, which runs at once up to its first unfinished await, then complete a
 * source by hand and check the effects on the next line. Everything here happens on the test's own
 * thread without driving a frame, so a check placed straight after SetResult also proves that the
 * continuation ran inline.
 */
#include "engine/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RawRoutine.h"
#include "TaskFixture.h"
#include "engine/Log.h"
#include "engine/TaskCompletionSource.h"

using engine::Task;
using engine::TaskCompletionSource;

namespace {

// Adds a field to a standard exception, so a test can tell that the original type and its data
// arrived, not just a message.
struct GameError : std::runtime_error {
    int code;
    GameError(const char* m, int c) : std::runtime_error(m), code(c) {}
};

Task<int> Value(int v) { co_return v; }
// The unreachable co_return makes this a coroutine. Without it the throw would leave the call
// itself instead of being stored in the returned task.
Task<int> Throws() {
    throw GameError("boom", 7);
    co_return 0;
}
// Both parameters are references kept across the wait, so the source and the trace must outlive
// the suspended coroutine.
Task<int> Wait(TaskCompletionSource<int>& tcs, std::vector<std::string>& trace) {
    trace.push_back("before");
    int v = co_await tcs.GetTask();
    trace.push_back("after " + std::to_string(v));
    co_return v * 2;
}

}  // namespace

using TaskTest = TaskFixture;

TEST_F(TaskTest, RunsEagerlyAndAFinishedTaskContinuesAtOnce) {
    std::vector<std::string> trace;
    TaskCompletionSource<int> tcs;
    Task<int> t = Wait(tcs, trace);
    EXPECT_EQ(trace, (std::vector<std::string>{"before"}));  // ran up to the first wait
    EXPECT_FALSE(t.IsCompleted());
    // Asking an unfinished task for its result throws; it does not block.
    EXPECT_THROW(t.Result(), std::logic_error);

    tcs.SetResult(21);  // resumes inline: same thread, same context
    EXPECT_EQ(trace.back(), "after 21");
    ASSERT_TRUE(t.IsCompletedSuccessfully());

    bool resumed = false;
    // The closure is a temporary that dies with this statement. That is fine only because both
    // awaited tasks are already finished, so the body ends before then.
    auto outer = [&]() -> Task<int> {
        int a = co_await Value(1);  // finished before the await
        // Wait doubled the 21 it received, so b is 42 and the sum with a is 43.
        int b = co_await std::move(t);
        resumed = true;
        co_return a + b;
    }();
    EXPECT_TRUE(resumed);  // no hop, no pump needed
    EXPECT_EQ(outer.Result(), 43);
    EXPECT_EQ(engine::MainThread::Pump(), 0);
}

TEST_F(TaskTest, ErrorsReachTheAwaiterUnchangedThroughNestedAwaits) {
    // The addition is never reached: the await rethrows, and the error passes through this task
    // into the next one.
    auto middle = []() -> Task<int> { co_return co_await Throws() + 1; };
    int code = 0;
    std::string what;
    auto outer = [&]() -> Task<void> {
        try {
            co_await middle();
        } catch (const GameError& e) {
            code = e.code;
            what = e.what();
        }
    }();
    // The error was caught inside the body, so the outer task counts as successful.
    EXPECT_TRUE(outer.IsCompletedSuccessfully());
    EXPECT_EQ(code, 7);
    EXPECT_EQ(what, "boom");

    Task<int> failed = Throws();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), GameError);
}

TEST_F(TaskTest, MoveOnlyResultsAndSingleAwait) {
    auto make = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(5); };
    auto t = make();
    Task<std::unique_ptr<int>> moved = std::move(t);
    EXPECT_FALSE(t.IsValid());
    int got = 0;
    bool secondAwaitFailed = false;
    auto outer = [&]() -> Task<void> {
        // Awaiting moves the pointer out of the task, which is why a second await, or Result
        // afterwards, throws logic_error.
        auto p = co_await moved;
        got = *p;
        try {
            co_await moved;
        } catch (const std::logic_error&) {
            secondAwaitFailed = true;
        }
    }();
    EXPECT_EQ(got, 5);
    EXPECT_TRUE(secondAwaitFailed);
    EXPECT_THROW(moved.Result(), std::logic_error);
    // Rethrows anything that escaped the coroutine body, which would otherwise not fail the test
    // here.
    outer.Result();
}

TEST_F(TaskTest, UnobservedErrorsAreLoggedOnceAndObservedOnesNever) {
    engine::LogCapture log;
    {
        Throws().Forget();                       // finished, forgotten
        auto dropped = Throws();                 // finished, dropped
        auto seen = Throws();
        EXPECT_NE(seen.Exception(), nullptr);    // observed
        auto awaited = [&]() -> Task<void> {
            try {
                co_await Throws();
            } catch (const GameError&) {
            }
        }();
    }
    // Two of the four failures count: the forgotten one and the dropped one. Reading Exception or
    // awaiting marks the other two as observed.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unobserved task exception: boom"), 2u);

    // Unfinished when forgotten: it runs on, frees itself, and its error is logged at the end.
    log.Clear();
    TaskCompletionSource<int> tcs;
    bool ran = false;
    // A named closure: a coroutine lambda reads its captures through the closure object.
    auto body = [&]() -> Task<void> {
        co_await tcs.GetTask();
        ran = true;
        throw std::runtime_error("raised inside a success callback");
    };
    body().Forget();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // The body throws while this call is resuming it, yet the error goes to the log and not to the
    // caller of SetResult.
    tcs.SetResult(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "raised inside a success callback"), 1u);
}

TEST_F(TaskTest, CustomUnobservedHandlerReplacesTheLogLine) {
    engine::LogCapture log;
    std::vector<std::string> seen;
    auto previous = engine::UnobservedErrors::SetHandler(
        [&](std::exception_ptr e) { seen.push_back(engine::UnobservedErrors::Describe(e)); });
    Throws().Forget();
    // The handler captures a local vector by reference, so the previous one must be back before
    // the test returns.
    engine::UnobservedErrors::SetHandler(previous);
    EXPECT_EQ(seen, (std::vector<std::string>{"boom"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(TaskTest, CompletionSourceFirstOutcomeWins) {
    TaskCompletionSource<std::string> tcs;
    auto task = tcs.GetTask();
    // A source hands out its task once, even while that task is still pending.
    EXPECT_THROW(tcs.GetTask(), std::logic_error);
    EXPECT_TRUE(tcs.TrySetResult("merge"));
    EXPECT_FALSE(tcs.TrySetResult("keep"));
    EXPECT_FALSE(tcs.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_THROW(tcs.SetResult("again"), std::logic_error);
    EXPECT_EQ(task.Result(), "merge");

    TaskCompletionSource<void> failing;
    auto failed = failing.GetTask();
    failing.SetException(std::make_exception_ptr(GameError("no", 3)));
    EXPECT_THROW(failed.Result(), GameError);

    TaskCompletionSource<int> canceled;
    auto c = canceled.GetTask();
    canceled.SetCanceled();
    EXPECT_THROW(c.Result(), engine::TaskCanceled);
}

TEST_F(TaskTest, DroppedCompletionSourceFailsItsTask) {
    Task<int> orphan;
    {
        // Both handles go out of scope at the closing brace with no outcome set, and that
        // completes the task with BrokenPromise.
        TaskCompletionSource<int> tcs;
        auto copy = tcs;  // copies share the outcome; the last one gone decides
        orphan = copy.GetTask();
    }
    ASSERT_TRUE(orphan.IsCompleted());
    EXPECT_THROW(orphan.Result(), engine::BrokenPromise);
}

TEST_F(TaskTest, RoutineStoppedWhileAwaitingDetachesTheTask) {
    TaskCompletionSource<int> tcs;
    bool resumed = false, innerFinished = false;
    // Kept as a named closure because its coroutine resumes after the routine is stopped and still
    // reads its captures.
    auto inner = [&]() -> Task<int> {
        int v = co_await tcs.GetTask();
        innerFinished = true;
        co_return v;
    };
    auto body = [&]() -> RawRoutine {
        co_await inner();
        resumed = true;
    };
    RawRoutine routine = body();
    routine.Stop();
    tcs.SetResult(3);
    EXPECT_TRUE(innerFinished);  // ran to its end and freed itself
    EXPECT_FALSE(resumed);
}

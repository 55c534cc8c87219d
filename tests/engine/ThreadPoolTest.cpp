#include "engine/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "RawRoutine.h"
#include "TaskFixture.h"
#include "engine/Log.h"
#include "engine/TaskCompletionSource.h"

using engine::MainThread;
using engine::Task;
using engine::ThreadPool;

namespace {

struct Trace {
    std::thread::id main = std::this_thread::get_id();
    std::thread::id onPool;
    bool backOnMain = false;
    int result = 0;
};

// The game-server call shape: build on the caller, work on the pool, continue on the caller.
Task<int> PoolAndBack(ThreadPool& pool, Trace& t) {
    co_await pool.Schedule();
    t.onPool = std::this_thread::get_id();
    co_await engine::SwitchToMainThread();
    t.backOnMain = MainThread::IsCurrent();
    co_return 42;
}

Task<int> AwaitPoolWork(ThreadPool& pool, Trace& t) {
    int v = co_await pool.Run([] {
        if (MainThread::IsCurrent()) throw std::logic_error("ran on the main thread");
        return 20;
    });
    t.backOnMain = MainThread::IsCurrent();  // the captured context brought us back
    co_return v + 1;
}

Task<void> FailOnPool(ThreadPool& pool, bool& caughtOnMain) {
    try {
        co_await pool.Run([]() -> int { throw std::runtime_error("network down"); });
    } catch (const std::runtime_error&) {
        caughtOnMain = MainThread::IsCurrent();
    }
}

}  // namespace

using ThreadPoolTest = TaskFixture;

TEST_F(ThreadPoolTest, TaskPostedFromAPoolThreadResumesOnTheMainThread) {
    ThreadPool pool(2);
    Trace t;
    auto task = PoolAndBack(pool, t);
    pool.Shutdown();  // the pool half is done and the rest is queued for the main thread
    EXPECT_NE(t.onPool, t.main);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(MainThread::Pump(), 1);
    EXPECT_TRUE(t.backOnMain);
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(ThreadPoolTest, AwaitingOnTheMainThreadCapturesItsContext) {
    ThreadPool pool(2);
    Trace t;
    auto task = AwaitPoolWork(pool, t);
    bool caughtOnMain = false;
    auto failing = FailOnPool(pool, caughtOnMain);
    pool.Shutdown();
    // The pool work may finish before the await suspends; then the task goes on at once on
    // the main thread, otherwise its continuation waits for the pump. Either way: on main.
    MainThread::Pump();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(t.backOnMain);
    EXPECT_EQ(task.Result(), 21);
    EXPECT_TRUE(caughtOnMain);
    failing.Result();
}

TEST_F(ThreadPoolTest, CallerWithoutContextContinuesOnThePool) {
    ThreadPool pool(2);
    std::atomic<bool> onPoolAfter{false}, done{false};
    auto body = [&]() -> Task<void> {
        co_await pool.Run([] { return 1; });
        onPoolAfter = ThreadPool::OnPoolThread() && !MainThread::IsCurrent();
        done = true;
    };
    pool.Post([&] { body().Forget(); });
    pool.Shutdown();
    EXPECT_TRUE(done);
    EXPECT_TRUE(onPoolAfter);
    EXPECT_EQ(MainThread::Pump(), 0);  // nothing went through the main thread
}

TEST_F(ThreadPoolTest, CompletionSetOnThePoolResumesTheMainThreadAwaiterInPump) {
    ThreadPool pool(1);
    engine::TaskCompletionSource<int> tcs;
    bool resumedOnMain = false;
    auto body = [&]() -> Task<int> {
        int v = co_await tcs.GetTask();
        resumedOnMain = MainThread::IsCurrent();
        co_return v;
    };
    auto task = body();
    pool.Post([&] { tcs.SetResult(9); });
    pool.Shutdown();
    EXPECT_FALSE(task.IsCompleted());
    MainThread::Pump();
    EXPECT_TRUE(resumedOnMain);
    EXPECT_EQ(task.Result(), 9);
}

TEST_F(ThreadPoolTest, ShutdownFinishesQueuedWorkAndLaterPostsRunInline) {
    engine::LogCapture log;
    ThreadPool pool(3);
    EXPECT_EQ(pool.Size(), 3u);
    std::atomic<int> ran{0};
    pool.Post([] { throw std::runtime_error("bad item"); });
    for (int i = 0; i < 200; ++i)
        pool.Post([&] {
            ++ran;
            if (ran == 1) ThreadPool::Shared();  // work may itself post or touch other pools
        });
    pool.Shutdown();
    pool.Shutdown();  // idempotent
    EXPECT_EQ(ran, 200);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "bad item"), 1u);

    bool inline_ = false;
    pool.Post([&] { inline_ = true; });
    EXPECT_TRUE(inline_);
    EXPECT_GE(ThreadPool::DefaultSize(), 2u);
}

TEST_F(ThreadPoolTest, ConfigureAwaitFalseStaysWhereTheWorkFinished) {
    ThreadPool pool(1);
    std::atomic<bool> onMain{true};
    // The work ends only once the body waits on it (finished before, the body would go on at once).
    std::atomic<bool> waiting{false};
    auto body = [&]() -> Task<void> {
        co_await pool.Run([&] {
            while (!waiting) std::this_thread::yield();
            return 0;
        }).ConfigureAwait(false);
        onMain = MainThread::IsCurrent();
    };
    auto task = body();
    waiting = true;
    pool.Shutdown();
    EXPECT_TRUE(task.IsCompleted());  // finished on the pool, no pump needed
    EXPECT_FALSE(onMain);
}

TEST_F(ThreadPoolTest, ManyRacingCompletionsAllComeBackOnce) {
    // Completion and awaiting race on every item: some finish before the await, some after.
    ThreadPool pool(4);
    std::vector<Task<int>> tasks;
    auto one = [&pool](int i) -> Task<int> {
        int v = co_await pool.Run([i] { return i * 2; });
        if (!MainThread::IsCurrent()) throw std::logic_error("resumed off the main thread");
        co_return v;
    };
    for (int i = 0; i < 300; ++i) tasks.push_back(one(i));
    pool.Shutdown();
    while (MainThread::Pump() > 0) {
    }
    for (int i = 0; i < 300; ++i) ASSERT_EQ(tasks[i].Result(), i * 2);
}

TEST_F(ThreadPoolTest, RoutineStoppedWhileItsAnswerIsPostedIsNeverResumed) {
    // The answer comes back on the pool and is on its way to the main thread when the routine
    // (say, of a screen that just closed) is stopped there: nothing may resume the dead frame.
    engine::LogCapture log;
    ThreadPool pool(1);
    bool resumed = false;
    std::atomic<bool> workRan{false};
    // The work waits until the routine has suspended on it: finished earlier, its error would be
    // rethrown into the routine at once, which is another case.
    std::atomic<bool> suspended{false};
    auto body = [&]() -> RawRoutine {
        co_await pool.Run([&] {
            while (!suspended) std::this_thread::yield();
            workRan = true;
            throw std::runtime_error("late failure");
        });
        resumed = true;
    };
    RawRoutine routine = body();
    suspended = true;
    pool.Shutdown();
    EXPECT_TRUE(workRan);
    routine.Stop();
    MainThread::Pump();
    EXPECT_FALSE(resumed);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "late failure"), 1u);  // nobody saw it
}

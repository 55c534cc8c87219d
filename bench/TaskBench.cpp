// Costs of the task platform, per item: creating and awaiting a task, a pool round trip, a
// main-thread round trip through the pool, and a scripted-free random draw.
#include <benchmark/benchmark.h>

#include <atomic>

#include "engine/MainThread.h"
#include "engine/Random.h"
#include "engine/SystemRandom.h"
#include "engine/Task.h"
#include "engine/ThreadPool.h"

namespace {

engine::Task<int> Leaf(int v) { co_return v + 1; }

// Each item costs two coroutines, this one and Leaf, with the value handed up through the inner
// await.
engine::Task<int> Parent(int v) { co_return co_await Leaf(v); }

// The coroutine's frame keeps both parameters as references, so the pool and the counter must
// outlive it; the caller sees to that by waiting for done before it goes on.
engine::Task<void> PoolAndBack(engine::ThreadPool& pool, std::atomic<int>& done) {
    co_await pool.Schedule();
    co_await engine::SwitchToMainThread();
    done.fetch_add(1, std::memory_order_release);
}

}  // namespace

static void BM_TaskCreateAndAwait(benchmark::State& state) {
    int v = 0;
    for (auto _ : state) {
        auto t = Parent(v);
        // Each result is the next argument (0, 1, 2 and so on), which chains the iterations so
        // that none can be computed ahead.
        v = t.Result();
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TaskCreateAndAwait);

static void BM_PoolRoundTrip(benchmark::State& state) {
    engine::ThreadPool pool(2);
    for (auto _ : state) {
        auto t = pool.Run([] { return 1; });
        // Spins instead of blocking, which keeps the caller's own sleep and wake-up out of the
        // figure.
        while (!t.IsCompleted()) {
        }
        benchmark::DoNotOptimize(t.Result());
    }
    state.SetItemsProcessed(state.iterations());
}
// The lambda runs on a pool thread, which the calling thread's CPU time would leave out, hence
// wall time.
BENCHMARK(BM_PoolRoundTrip)->UseRealTime();

static void BM_PoolAndBackToMain(benchmark::State& state) {
    engine::MainThread::Bind();
    engine::ThreadPool pool(2);
    std::atomic<int> done{0};
    for (auto _ : state) {
        PoolAndBack(pool, done).Forget();
        while (done.load(std::memory_order_acquire) == 0) engine::MainThread::Pump();
        // Relaxed is enough: the one task in flight has already added its 1, and the next starts
        // only after this reset.
        done.store(0, std::memory_order_relaxed);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolAndBackToMain)->UseRealTime();

static void BM_RandomRange(benchmark::State& state) {
    engine::Random::InitState(1);
    int sum = 0;
    for (auto _ : state) sum += engine::Random::Range(0, 100);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomRange);

static void BM_SystemRandomNext(benchmark::State& state) {
    engine::SystemRandom r(1);
    int sum = 0;
    for (auto _ : state) sum += r.Next(100);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SystemRandomNext);

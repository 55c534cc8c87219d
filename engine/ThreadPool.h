// A fixed set of worker threads for blocking work (HTTP, file reads), with an awaitable that
// moves a coroutine onto a worker. Pool threads have no synchronisation context: a coroutine that
// awaits a task there continues on the pool. Shutdown runs what is queued, then joins.
#pragma once

#include <condition_variable>
#include <coroutine>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/Task.h"

namespace engine {

class ThreadPool {
public:
    // Hardware threads, at least 2.
    static std::size_t DefaultSize();
    // The process-wide pool (DefaultSize threads unless SetSharedSize came first, started on
    // first use, joined at exit).
    static ThreadPool& Shared();
    // The shared pool's threads (at least 1), before its first use (the --threads option).
    static void SetSharedSize(std::size_t threads);
    // True on a thread of any pool.
    static bool OnPoolThread();
    // True when no pool has work queued or running: a snapshot, for draining before a test or
    // the process ends (work may be posted right after).
    static bool AllIdle();

    explicit ThreadPool(std::size_t threads = DefaultSize());
    ~ThreadPool();  // Shutdown()
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    std::size_t Size() const { return threads_.size(); }
    bool IsCurrent() const;

    // Queues work for a worker (FIFO). An escaping exception is logged and does not stop the
    // worker. Once every worker has exited (after Shutdown), work runs on the calling thread, so
    // a coroutine hopping here is never lost.
    void Post(std::function<void()> work);

    // Finishes every queued item (also items queued meanwhile), then joins the workers.
    // Idempotent; throws std::logic_error when called from one of this pool's threads.
    void Shutdown();

    // Awaitable: continue on a worker of this pool, always (also when already on one).
    class ScheduleAwaiter {
    public:
        explicit ScheduleAwaiter(ThreadPool& pool) : pool_(&pool) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const {
            pool_->Post([h] { h.resume(); });
        }
        void await_resume() const noexcept {}

    private:
        ThreadPool* pool_;
    };
    ScheduleAwaiter Schedule() { return ScheduleAwaiter(*this); }

    // Runs `fn` on a worker; the task completes with its result or error. Awaited on the main
    // thread, the awaiter resumes on the main thread.
    template <class F>
    auto Run(F fn) -> Task<std::invoke_result_t<F&>> {
        co_await Schedule();
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            fn();
        } else {
            co_return fn();
        }
    }

private:
    void Worker();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    std::size_t live_ = 0;
    bool stopping_ = false;
};

// Awaitable: continue on the shared pool.
inline ThreadPool::ScheduleAwaiter SwitchToPool() { return ThreadPool::Shared().Schedule(); }

}  // namespace engine

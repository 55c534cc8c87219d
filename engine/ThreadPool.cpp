#include "engine/ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

thread_local const ThreadPool* t_pool = nullptr;
// Items queued or running on any pool; an item counts until it has finished, so whatever it
// posted elsewhere is visible once the count drops.
std::atomic<std::size_t> g_outstanding{0};

void RunContained(std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled exception on a pool thread: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled exception on a pool thread.");
    }
}

}  // namespace

std::size_t ThreadPool::DefaultSize() {
    return std::max<std::size_t>(2, std::thread::hardware_concurrency());
}

namespace {
std::atomic<std::size_t> g_sharedSize{0};
}  // namespace

void ThreadPool::SetSharedSize(std::size_t threads) { g_sharedSize.store(std::max<std::size_t>(1, threads)); }

ThreadPool& ThreadPool::Shared() {
    static ThreadPool pool([] {
        // Workers may log while the pool drains at exit: the log's sinks, made on first use,
        // must be made before the pool so they are destroyed after it.
        { LogCapture warm(false); }
        const std::size_t chosen = g_sharedSize.load();
        return chosen ? chosen : DefaultSize();
    }());
    return pool;
}

bool ThreadPool::OnPoolThread() { return t_pool != nullptr; }

bool ThreadPool::AllIdle() { return g_outstanding.load(std::memory_order_acquire) == 0; }

ThreadPool::ThreadPool(std::size_t threads) {
    threads = std::max<std::size_t>(1, threads);
    live_ = threads;
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Worker(); });
}

ThreadPool::~ThreadPool() { Shutdown(); }

bool ThreadPool::IsCurrent() const { return t_pool == this; }

void ThreadPool::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (live_ > 0) {
            g_outstanding.fetch_add(1, std::memory_order_relaxed);
            queue_.push_back(std::move(work));
            wake_.notify_one();
            return;
        }
    }
    RunContained(work);
}

void ThreadPool::Shutdown() {
    if (IsCurrent()) throw std::logic_error("a thread pool cannot shut down from its own thread");
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_)
        if (t.joinable()) t.join();
}

void ThreadPool::Worker() {
    t_pool = this;
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {
                // Decided under the lock, so a Post racing with the exit either lands in the
                // queue before it (and is drained by a live worker) or runs inline after.
                --live_;
                if (live_ > 0) wake_.notify_all();
                break;
            }
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        RunContained(work);
        work = nullptr;  // its captures go before the item stops counting
        g_outstanding.fetch_sub(1, std::memory_order_acq_rel);
    }
    t_pool = nullptr;
}

}  // namespace engine

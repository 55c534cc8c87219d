/*
 * Keeps one mutex-guarded queue of callables that any thread may fill, and runs them in posting
 * order when it is pumped. An atomic thread id tells whether the caller is the main thread. Settle
 * repeats the pump until the queue and the thread pools are both quiet.
 */
#include "engine/MainThread.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/ThreadPool.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
// Starts as the thread that initialises this variable, so IsCurrent has an answer before Bind is
// called.
std::atomic<std::thread::id> g_main{std::this_thread::get_id()};

}  // namespace

void MainThread::Bind() { g_main = std::this_thread::get_id(); }
bool MainThread::IsCurrent() { return g_main.load() == std::this_thread::get_id(); }

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

void MainThread::RunOrPost(std::function<void()> work) {
    if (IsCurrent()) {
        work();
    } else {
        Post(std::move(work));
    }
}

int MainThread::Pump() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        // Items run from the local batch with the mutex released, so they may call Post themselves
        // without a deadlock. What they post lands in the emptied queue.
        batch.swap(g_queue);
    }
    for (auto& work : batch) {
        // One failing item must not starve the rest of the queue.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Unhandled exception on the main thread: ") + e.what());
        } catch (...) {
            Log::Error("Unhandled exception on the main thread.");
        }
    }
    // Items that threw are counted too.
    return static_cast<int>(batch.size());
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

}  // namespace engine

namespace engine {

bool MainThread::Settle(int limitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // The limit is checked between pumps, so one long item can overrun it. A limit of 0 returns
    // false without pumping.
    while (std::chrono::steady_clock::now() < end) {
        // Read before pumping: work that finishes on a pool posts its result first.
        const bool idle = ThreadPool::AllIdle();
        // Items that just ran may have started pool work or posted more, so the idle reading is
        // stale and the loop starts again.
        if (Pump() > 0) continue;
        if (idle) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace engine

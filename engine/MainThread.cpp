#include "engine/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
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
    return static_cast<int>(batch.size());
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

}  // namespace engine

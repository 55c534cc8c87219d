#include "engine/TaskTimers.h"

#include <mutex>
#include <vector>

#include "engine/FrameHooks.h"
#include "engine/MainThread.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct Entry {
    TimerAwaiter* awaiter;
    std::coroutine_handle<> handle;
    std::int64_t startFrame;
    double elapsed = 0;  // seconds or frames counted so far
};

std::mutex g_mutex;
std::vector<Entry> g_entries;
int g_hook = 0;

void Resume(std::vector<Entry>& ready) {
    for (auto& e : ready) e.handle.resume();
}

}  // namespace

void TimerAwaiter::await_suspend(std::coroutine_handle<> h) {
    {
        std::lock_guard lock(g_mutex);
        g_entries.push_back({this, h, Time::frameCount()});
    }
    // FrameHooks belong to the main thread.
    if (MainThread::IsCurrent()) {
        TaskTimers::Install();
    } else {
        MainThread::Post([] { TaskTimers::Install(); });
    }
}

TimerAwaiter Delay(double seconds, DelayTime time, CancellationToken token) {
    return TimerAwaiter(TimerAwaiter::Kind::Seconds, time, seconds, std::move(token));
}
TimerAwaiter DelayRealtime(double seconds, CancellationToken token) {
    return Delay(seconds, DelayTime::Realtime, std::move(token));
}
TimerAwaiter DelayFrames(int frames, CancellationToken token) {
    return TimerAwaiter(TimerAwaiter::Kind::Frames, DelayTime::Realtime, frames, std::move(token));
}
TimerAwaiter NextUpdate(CancellationToken token) { return DelayFrames(1, std::move(token)); }

void TaskTimers::Install() {
    std::lock_guard lock(g_mutex);
    if (g_hook == 0) g_hook = FrameHooks::Add(FramePhase::AfterUpdate, [] { TaskTimers::Tick(); });
}

void TaskTimers::Tick() {
    const std::int64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double real = Time::unscaledDeltaTime();
    std::vector<Entry> ready;
    {
        std::lock_guard lock(g_mutex);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < g_entries.size(); ++i) {
            Entry& e = g_entries[i];
            bool done = false;
            if (e.awaiter->token_.IsCancellationRequested()) {
                e.awaiter->canceled_ = true;
                done = true;
            } else if (e.startFrame < frame) {
                const TimerAwaiter& a = *e.awaiter;
                if (a.kind_ == TimerAwaiter::Kind::Frames) {
                    e.elapsed += 1;
                } else {
                    e.elapsed += a.time_ == DelayTime::Scaled ? scaled : real;
                }
                // Float frame deltas rarely sum to the exact figure; a microsecond is no wait.
                done = e.elapsed + 1e-6 >= a.amount_;
            }
            if (done) {
                ready.push_back(e);
            } else {
                g_entries[kept++] = e;
            }
        }
        g_entries.resize(kept);
    }
    Resume(ready);
}

std::size_t TaskTimers::CancelAll() {
    std::vector<Entry> ready;
    {
        std::lock_guard lock(g_mutex);
        ready.swap(g_entries);
    }
    for (auto& e : ready) e.awaiter->canceled_ = true;
    Resume(ready);
    return ready.size();
}

void TaskTimers::Reset() {
    CancelAll();
    int hook;
    {
        std::lock_guard lock(g_mutex);
        hook = std::exchange(g_hook, 0);
    }
    if (hook != 0) FrameHooks::Remove(hook);
}

std::size_t TaskTimers::PendingCount() {
    std::lock_guard lock(g_mutex);
    return g_entries.size();
}

}  // namespace engine

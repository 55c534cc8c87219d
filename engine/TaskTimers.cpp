#include "engine/TaskTimers.h"

#include <algorithm>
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
    bool ready = false;  // due in the resumption pass running now
};

std::mutex g_mutex;
std::vector<Entry> g_entries;  // in start order
std::size_t g_cursor = 0;      // resumption pass: no ready entry before this index
int g_hook = 0;

}  // namespace

void TimerAwaiter::await_suspend(std::coroutine_handle<> h) {
    {
        std::lock_guard lock(g_mutex);
        g_entries.push_back({this, h, Time::frameCount()});
        pending_ = true;
    }
    // FrameHooks belong to the main thread.
    if (MainThread::IsCurrent()) {
        TaskTimers::Install();
    } else {
        MainThread::Post([] { TaskTimers::Install(); });
    }
}

TimerAwaiter::~TimerAwaiter() {
    std::lock_guard lock(g_mutex);
    if (!pending_) return;
    auto it = std::find_if(g_entries.begin(), g_entries.end(), [this](const Entry& e) { return e.awaiter == this; });
    if (it == g_entries.end()) return;
    if (static_cast<std::size_t>(it - g_entries.begin()) < g_cursor) --g_cursor;
    g_entries.erase(it);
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

// Resumes the ready entries one at a time, in order. Each is taken off the list under the lock
// just before it runs, so a resumed coroutine may destroy other waiting frames (their
// awaiters withdraw themselves) or start new waits (not ready) without upsetting the pass.
void TaskTimers::ResumeReady() {
    for (;;) {
        std::coroutine_handle<> next;
        {
            std::lock_guard lock(g_mutex);
            auto it = std::find_if(g_entries.begin() + std::min(g_cursor, g_entries.size()), g_entries.end(),
                                   [](const Entry& e) { return e.ready; });
            if (it == g_entries.end()) {
                g_cursor = 0;
                return;
            }
            it->awaiter->pending_ = false;
            next = it->handle;
            g_cursor = static_cast<std::size_t>(it - g_entries.begin());
            g_entries.erase(it);
        }
        next.resume();
    }
}

void TaskTimers::Install() {
    std::lock_guard lock(g_mutex);
    if (g_hook == 0) g_hook = FrameHooks::Add(FramePhase::AfterUpdate, [] { TaskTimers::Tick(); });
}

void TaskTimers::Tick() {
    const std::int64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double real = Time::unscaledDeltaTime();
    {
        std::lock_guard lock(g_mutex);
        for (Entry& e : g_entries) {
            TimerAwaiter& a = *e.awaiter;
            if (a.token_.IsCancellationRequested()) {
                a.canceled_ = true;
                e.ready = true;
            } else if (e.startFrame < frame) {
                e.elapsed += a.kind_ == TimerAwaiter::Kind::Frames ? 1.0
                             : a.time_ == DelayTime::Scaled        ? scaled
                                                                   : real;
                // Float frame deltas rarely sum to the exact figure; a microsecond is no wait.
                e.ready = e.elapsed + 1e-6 >= a.amount_;
            }
        }
        g_cursor = 0;
    }
    ResumeReady();
}

std::size_t TaskTimers::CancelAll() {
    std::size_t count;
    {
        std::lock_guard lock(g_mutex);
        count = g_entries.size();
        for (Entry& e : g_entries) {
            e.awaiter->canceled_ = true;
            e.ready = true;
        }
        g_cursor = 0;
    }
    ResumeReady();
    return count;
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

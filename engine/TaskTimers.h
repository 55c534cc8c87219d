// Waits measured by the main loop, for tasks: N scaled seconds (the update step's delta, so they
// stop at time scale 0), N real seconds (the unscaled delta, running while paused), N frames, and
// the next main-loop update. They are driven once per frame from FrameHooks' AfterUpdate phase
// (installed on first use, or by TaskTimers::Install), and always resume on the main thread.
//
// A wait never completes inside the call that starts it: the frame in which it starts does not
// count, so Delay(0) and NextUpdate() resume in the next frame's update. Waits resume in the order
// they were started; a wait started while resuming others counts from the next frame on.
// A cancelled token ends its wait at the next update with TaskCanceled.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>

#include "engine/Cancellation.h"

namespace engine {

enum class DelayTime {
    Scaled,    // Time::deltaTime()
    Realtime,  // Time::unscaledDeltaTime()
};

class TimerAwaiter {
public:
    enum class Kind { Seconds, Frames };
    TimerAwaiter(Kind kind, DelayTime time, double amount, CancellationToken token)
        : kind_(kind), time_(time), amount_(amount), token_(std::move(token)) {}
    // Moves only before it is awaited (as a coroutine argument); a pending wait never moves.
    TimerAwaiter(TimerAwaiter&& other) noexcept = default;
    TimerAwaiter(const TimerAwaiter&) = delete;
    TimerAwaiter& operator=(const TimerAwaiter&) = delete;
    // A frame destroyed while it waits (a stopped routine) withdraws its wait.
    ~TimerAwaiter();
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const {
        if (canceled_) throw TaskCanceled();
    }

private:
    friend class TaskTimers;
    Kind kind_;
    DelayTime time_;
    double amount_;  // seconds, or frames
    CancellationToken token_;
    bool canceled_ = false;
    bool pending_ = false;  // guarded by the timers' lock
};

// co_await Delay(1.5f): 1.5 seconds of scaled game time.
TimerAwaiter Delay(double seconds, DelayTime time = DelayTime::Scaled, CancellationToken token = {});
// co_await DelayRealtime(0.2): unscaled seconds.
TimerAwaiter DelayRealtime(double seconds, CancellationToken token = {});
// co_await DelayFrames(10): resumes in the update of the 10th frame after this one.
TimerAwaiter DelayFrames(int frames, CancellationToken token = {});
// co_await NextUpdate(): resumes in the next frame's update.
TimerAwaiter NextUpdate(CancellationToken token = {});

class TaskTimers {
public:
    // Adds the per-frame hook (AfterUpdate) unless present. Called on first use.
    static void Install();
    // The per-frame step (what the hook runs); main thread.
    static void Tick();
    // Ends every pending wait with TaskCanceled (shutdown, tests); returns how many.
    static std::size_t CancelAll();
    // CancelAll, then forget the hook (after FrameHooks::Clear in tests).
    static void Reset();
    static std::size_t PendingCount();

private:
    static void ResumeReady();
};

}  // namespace engine

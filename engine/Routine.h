// Routines: C++20 coroutines run by the frame loop on behalf of a component, the engine's
// counterpart of frame-stepped coroutines.
//
//   Routine Blink(int times) {
//       for (int i = 0; i < times; ++i) { Toggle(); co_await WaitForSecondsRealtime(0.2f); }
//   }
//   RoutineHandle h = StartRoutine(Blink(3));   // runs at once up to the first wait
//
// Resumption points in a frame: NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil,
// WaitWhile, WaitFrames and WaitForRoutine resume after the Update callbacks (never in the
// frame they were awaited in); WaitForEndOfFrame resumes after drawing in the same frame.
// Awaiting a Routine starts it on the same owner and waits until it ends (resuming in the
// frame it ended).
// Only these waits can be awaited in a routine: a foreign awaitable could resume the frame
// after its owner is gone, so it does not compile. Use Task<T> for asynchronous work.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Component;
class RoutineHandle;
struct RoutineWait;

namespace detail {
struct RoutineState;
struct RoutineScheduler;
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        RoutineWait await_transform(RoutineWait wait) noexcept;
        RoutineWait await_transform(Routine child);
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();  // a routine that was never started is simply dropped

private:
    friend struct detail::RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// Names a started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();
    bool operator==(const RoutineHandle&) const = default;

private:
    friend struct detail::RoutineScheduler;
    RoutineHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

struct RoutineWait {
    enum class Kind : uint8_t { NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until, While, Frames, Routine };
    Kind kind = Kind::NextFrame;
    double amount = 0;
    std::function<bool()> predicate;
    RoutineHandle routine;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

namespace detail {
inline RoutineWait MakeWait(RoutineWait::Kind kind, double amount = 0, std::function<bool()> predicate = {},
                            RoutineHandle routine = {}) {
    RoutineWait w;
    w.kind = kind;
    w.amount = amount;
    w.predicate = std::move(predicate);
    w.routine = routine;
    return w;
}
}  // namespace detail

inline RoutineWait NextFrame() { return detail::MakeWait(RoutineWait::Kind::NextFrame); }
inline RoutineWait WaitForEndOfFrame() { return detail::MakeWait(RoutineWait::Kind::EndOfFrame); }
// Scaled game seconds: never ends while the time scale is 0.
inline RoutineWait WaitForSeconds(float seconds) { return detail::MakeWait(RoutineWait::Kind::ScaledSeconds, seconds); }
// Real seconds, independent of the time scale.
inline RoutineWait WaitForSecondsRealtime(float seconds) {
    return detail::MakeWait(RoutineWait::Kind::RealSeconds, seconds);
}
// Checked once per frame after Update, first in the frame after the wait began.
inline RoutineWait WaitUntil(std::function<bool()> condition) {
    return detail::MakeWait(RoutineWait::Kind::Until, 0, std::move(condition));
}
inline RoutineWait WaitWhile(std::function<bool()> condition) {
    return detail::MakeWait(RoutineWait::Kind::While, 0, std::move(condition));
}
// Resumes `frames` frames later (at least one).
inline RoutineWait WaitFrames(int frames) {
    return detail::MakeWait(RoutineWait::Kind::Frames, double(frames < 1 ? 1 : frames));
}
inline RoutineWait WaitForRoutine(RoutineHandle routine) {
    return detail::MakeWait(RoutineWait::Kind::Routine, 0, {}, routine);
}

// The scheduler, as the frame loop and tests see it.
class Routines {
public:
    // Same as owner->StartRoutine(routine).
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(RoutineHandle routine);
    // Called by the frame loop: after the Update callbacks, and after drawing.
    static void ResumeAfterUpdate();
    static void ResumeEndOfFrame();
    // Routines running (started, not ended or stopped).
    static int Count();
    // Stops every routine (shutdown, tests).
    static void Clear();
};

}  // namespace engine

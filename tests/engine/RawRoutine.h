// A bare coroutine that its owner may destroy while it is suspended, the way a stopped routine
// goes away: for tests of what the task platform does when a waiting frame disappears.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

struct RawRoutine {
    struct promise_type {
        RawRoutine get_return_object() { return RawRoutine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    explicit RawRoutine(std::coroutine_handle<promise_type> h) : handle(h) {}
    RawRoutine(RawRoutine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    ~RawRoutine() { Stop(); }
    void Stop() {
        if (handle) std::exchange(handle, {}).destroy();
    }
    bool Done() const { return handle && handle.done(); }
    std::coroutine_handle<promise_type> handle;
};

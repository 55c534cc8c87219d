// Awaitable tasks on C++20 coroutines: a function returning Task<T> that uses co_await or
// co_return runs eagerly up to its first wait, then completes once with a value or an error.
//
// Design notes
// - Awaiting captures the awaiting thread's synchronisation context (SyncContext::Current()):
//   awaited on the main thread, the awaiter resumes on the main thread even when the task
//   finished on a pool thread (the continuation is posted, or runs inline when the task finished
//   on the main thread). Awaited on a thread without a context, it continues on the thread that
//   finished the task. ConfigureAwait(false) skips the capture.
// - Awaiting a finished task continues at once. An error is rethrown unchanged to the awaiter.
//   A task may be awaited once; a second await throws std::logic_error.
// - Destroying (or Forget()-ing) an unfinished task detaches it: the coroutine keeps running to
//   its end and frees its own frame. Nothing is cancelled and nothing dangles, but whatever the
//   coroutine refers to must outlive it. The same holds when the frame awaiting a task is
//   destroyed while it waits (a stopped routine): on the awaiter's own thread that is safe, the
//   task runs on and resumes nobody. A task that ends with an error that nobody observed
//   (by awaiting, Result() or Exception()) hands it to UnobservedErrors once, which logs it.
// - Completion and awaiting may happen on different threads; the hand-over is one atomic word.
#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/SyncContext.h"

namespace engine {

// The error of a cancelled wait or operation.
class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("A task was canceled.") {}
    using std::runtime_error::runtime_error;
};

// The error of a task whose completion source was dropped before it completed.
class BrokenPromise : public std::logic_error {
public:
    BrokenPromise() : std::logic_error("The completion source was destroyed before it completed.") {}
};

// Process-wide sink for errors of tasks that nobody observed (forgotten or dropped tasks).
// The default handler writes "Unobserved task exception: <what>" to the log as an error.
class UnobservedErrors {
public:
    using Handler = std::function<void(std::exception_ptr)>;
    // An empty handler restores the default. Returns the previous handler (empty = default).
    static Handler SetHandler(Handler handler);
    // Called by tasks; safe from any thread; a handler that throws is contained and logged.
    static void Report(std::exception_ptr error);
    // "what()" of a std::exception, else a generic text.
    static std::string Describe(std::exception_ptr error);
};

template <class T = void>
class Task;

namespace detail {

inline char g_taskDone;
inline char g_taskDetached;
inline void* TaskDone() { return &g_taskDone; }
inline void* TaskDetached() { return &g_taskDetached; }

struct TaskPromiseBase {
    // nullptr: running, nobody waits; TaskDone(); TaskDetached(); or the awaiting coroutine.
    std::atomic<void*> state{nullptr};
    SyncContext* context = nullptr;  // where the awaiting coroutine wants to continue
    std::exception_ptr error;
    bool observed = false;  // the error was seen by someone
    bool consumed = false;  // awaited or result taken

    std::suspend_never initial_suspend() noexcept { return {}; }

    // Ends a finished task: frees a detached one, hands over to the waiter, or marks it done.
    // A waiter that wants another context is handed over there, by a posted call that makes the
    // decision again on that thread: so a waiting frame destroyed there in the meantime (a
    // stopped routine) is never resumed; its task is then detached instead.
    static std::coroutine_handle<> Finish(TaskPromiseBase& p, std::coroutine_handle<> self,
                                          bool mayPost) noexcept {
        void* cur = p.state.load(std::memory_order_acquire);
        for (;;) {
            if (cur == TaskDetached()) {
                std::exception_ptr error = p.observed ? nullptr : p.error;
                self.destroy();
                if (error) UnobservedErrors::Report(error);
                return std::noop_coroutine();
            }
            if (cur == nullptr) {
                // With nobody waiting, the owner may free the frame once this lands: touch nothing.
                if (p.state.compare_exchange_weak(cur, TaskDone(), std::memory_order_acq_rel,
                                                  std::memory_order_acquire))
                    return std::noop_coroutine();
                continue;
            }
            // A waiter published itself (after writing its context) and keeps the frame alive.
            SyncContext* context = p.context;
            if (mayPost && context != nullptr && !context->IsCurrent()) {
                context->Post([&p, self] { Finish(p, self, false).resume(); });
                return std::noop_coroutine();
            }
            void* waiter = cur;
            if (p.state.compare_exchange_weak(cur, TaskDone(), std::memory_order_acq_rel,
                                              std::memory_order_acquire))
                return std::coroutine_handle<>::from_address(waiter);
        }
    }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
            return Finish(h.promise(), h, true);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    bool Done() const { return state.load(std::memory_order_acquire) == TaskDone(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U = T>
        requires std::is_convertible_v<U&&, T>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T Take() {
        if (error) {
            observed = true;
            std::rethrow_exception(error);
        }
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Take() {
        if (error) {
            observed = true;
            std::rethrow_exception(error);
        }
    }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;
    using value_type = T;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    // False for a default-constructed or moved-from task.
    bool IsValid() const { return static_cast<bool>(h_); }
    // Finished, with a value or an error.
    bool IsCompleted() const { return h_ && h_.promise().Done(); }
    bool IsFaulted() const { return IsCompleted() && h_.promise().error != nullptr; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && h_.promise().error == nullptr; }

    // The outcome of a finished task, without awaiting: the value (moved out, once) or the
    // task's error rethrown. Throws std::logic_error when the task has not finished.
    T Result() {
        Consume("Result() of a task that has not finished");
        return h_.promise().Take();
    }
    // The error of a finished task (nullptr when it succeeded or has not finished); marks the
    // error as observed.
    std::exception_ptr Exception() const {
        if (!IsCompleted()) return nullptr;
        h_.promise().observed = true;
        return h_.promise().error;
    }

    // Lets the task run on by itself; its error, if any, goes to UnobservedErrors.
    void Forget() { Release(); }

    class Awaiter {
    public:
        Awaiter(Handle h, bool captureContext) : h_(h), capture_(captureContext) {}
        bool await_ready() const noexcept { return h_.promise().Done(); }
        bool await_suspend(std::coroutine_handle<> waiter) noexcept {
            auto& p = h_.promise();
            p.context = capture_ ? SyncContext::Current() : nullptr;
            void* expected = nullptr;
            // Fails only when the task finished meanwhile: then continue at once.
            return p.state.compare_exchange_strong(expected, waiter.address(), std::memory_order_acq_rel,
                                                   std::memory_order_acquire);
        }
        T await_resume() { return h_.promise().Take(); }

    private:
        Handle h_;
        bool capture_;
    };

    Awaiter operator co_await() & { return MakeAwaiter(true); }
    Awaiter operator co_await() && { return MakeAwaiter(true); }
    // false: continue on whichever thread finishes the task, even when awaited on the main thread.
    Awaiter ConfigureAwait(bool continueOnCapturedContext) {
        return MakeAwaiter(continueOnCapturedContext);
    }

    // An already finished task.
    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        co_return std::move(value);
    }
    static Task FromException(std::exception_ptr error) {
        if (!error) error = std::make_exception_ptr(std::invalid_argument("null exception"));
        co_await std::suspend_never{};
        std::rethrow_exception(error);
    }
    static Task Completed()
        requires std::is_void_v<T>
    {
        co_return;
    }

private:
    void Consume(const char* misuse) {
        if (!h_) throw std::logic_error("use of an empty task");
        if (!h_.promise().Done()) throw std::logic_error(misuse);
        if (h_.promise().consumed) throw std::logic_error("a task may be awaited once");
        h_.promise().consumed = true;
    }
    Awaiter MakeAwaiter(bool capture) {
        if (!h_) throw std::logic_error("use of an empty task");
        if (h_.promise().consumed) throw std::logic_error("a task may be awaited once");
        h_.promise().consumed = true;
        return Awaiter(h_, capture);
    }
    void Release() {
        if (!h_) return;
        Handle h = std::exchange(h_, {});
        auto& state = h.promise().state;
        void* cur = state.load(std::memory_order_acquire);
        while (cur != detail::TaskDone()) {
            // Still running (maybe with a waiter whose frame is going away): it frees itself at
            // the end and resumes nobody.
            if (state.compare_exchange_weak(cur, detail::TaskDetached(), std::memory_order_acq_rel,
                                            std::memory_order_acquire))
                return;
        }
        std::exception_ptr error = h.promise().observed ? nullptr : h.promise().error;
        h.destroy();
        if (error) UnobservedErrors::Report(error);
    }

    Handle h_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

// Starts a fire-and-forget task: `Forget(SomeAsync())` reads better at call sites.
template <class T>
void Forget(Task<T> task) {
    task.Forget();
}

}  // namespace engine

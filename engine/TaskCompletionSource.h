// A one-shot completion source: a task that completes when someone calls SetResult or
// SetException, from any thread. The first outcome wins: Set... throws std::logic_error when an
// outcome is already set, TrySet... returns false and changes nothing. Copies share one outcome.
// When the last copy is dropped without an outcome, the task fails with BrokenPromise, so an
// awaiter is never left hanging.
// The waiting coroutine is resumed inside the Set call that completes it (then, awaited on the
// main thread from elsewhere, it is posted back to the main thread by the task's awaiter).
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/Task.h"

namespace engine {

namespace detail {

template <class T>
struct CompletionState {
    std::mutex mutex;
    bool set = false;
    bool taken = false;  // GetTask was called
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    std::coroutine_handle<> waiter;

    // Takes the lock; returns the waiter to resume, or nothing. `store` writes the outcome.
    template <class Store>
    bool Complete(Store&& store) {
        std::coroutine_handle<> w;
        {
            std::lock_guard lock(mutex);
            if (set) return false;
            set = true;
            store();
            w = std::exchange(waiter, {});
        }
        if (w) w.resume();
        return true;
    }

    struct Awaiter {
        CompletionState* state;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h) {
            std::lock_guard lock(state->mutex);
            if (state->set) return false;
            state->waiter = h;
            return true;
        }
        T await_resume() {
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return std::move(*state->value);
        }
    };
};

// Owned by the sources only: its end is the moment the last source is gone.
template <class T>
struct CompletionOwner {
    std::shared_ptr<CompletionState<T>> state = std::make_shared<CompletionState<T>>();
    ~CompletionOwner() {
        state->Complete([&] { state->error = std::make_exception_ptr(BrokenPromise()); });
    }
};

}  // namespace detail

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : owner_(std::make_shared<detail::CompletionOwner<T>>()) {}

    // The task of this source; callable once (std::logic_error after that).
    Task<T> GetTask() {
        {
            std::lock_guard lock(owner_->state->mutex);
            if (owner_->state->taken) throw std::logic_error("the task of a completion source is taken once");
            owner_->state->taken = true;
        }
        return Wait(owner_->state);
    }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        auto& s = *owner_->state;
        return s.Complete([&] { s.value.emplace(std::move(value)); });
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        auto& s = *owner_->state;
        return s.Complete([&] { s.value = true; });
    }
    bool TrySetException(std::exception_ptr error) {
        if (!error) error = std::make_exception_ptr(std::invalid_argument("null exception"));
        auto& s = *owner_->state;
        return s.Complete([&] { s.error = error; });
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(TaskCanceled())); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        if (!TrySetResult(std::move(value))) AlreadySet();
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) AlreadySet();
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) AlreadySet();
    }
    void SetCanceled() {
        if (!TrySetCanceled()) AlreadySet();
    }

    bool IsCompleted() const {
        std::lock_guard lock(owner_->state->mutex);
        return owner_->state->set;
    }

private:
    [[noreturn]] static void AlreadySet() { throw std::logic_error("the completion source already has an outcome"); }
    static Task<T> Wait(std::shared_ptr<detail::CompletionState<T>> state) {
        // A named awaiter over a raw pointer: the frame's `state` keeps it alive.
        typename detail::CompletionState<T>::Awaiter awaiter{state.get()};
        co_return co_await awaiter;
    }

    std::shared_ptr<detail::CompletionOwner<T>> owner_;
};

}  // namespace engine

// Where an awaiting coroutine continues: a synchronisation context is a loop that accepts posted
// work. The main thread has one (its work queue, pumped once per frame); pool threads have none,
// so code awaiting there simply continues on whichever thread finished the work.
#pragma once

#include <coroutine>
#include <functional>

namespace engine {

class SyncContext {
public:
    virtual ~SyncContext() = default;
    virtual void Post(std::function<void()> work) = 0;
    // True when the calling thread runs this context's loop.
    virtual bool IsCurrent() const = 0;

    // The calling thread's context: the one set with SetCurrent, else the main-thread context on
    // the main thread, else none (nullptr).
    static SyncContext* Current();
    // The main thread's context; posts go to MainThread::Post.
    static SyncContext& Main();
    // For threads that run a loop of their own (thread-local; nullptr clears).
    static void SetCurrent(SyncContext* context);
};

// Awaitable: continue on `context`. Inline when already there or when `context` is null (no
// context to return to: keep going where we are); otherwise the rest is posted to it.
class ResumeOnAwaiter {
public:
    explicit ResumeOnAwaiter(SyncContext* context) : context_(context) {}
    bool await_ready() const { return context_ == nullptr || context_->IsCurrent(); }
    void await_suspend(std::coroutine_handle<> h) const {
        context_->Post([h] { h.resume(); });
    }
    void await_resume() const noexcept {}

private:
    SyncContext* context_;
};

inline ResumeOnAwaiter ResumeOn(SyncContext* context) { return ResumeOnAwaiter(context); }

// Awaitable: continue on the main thread. Inline when already there, otherwise the coroutine
// resumes inside the next MainThread::Pump().
inline ResumeOnAwaiter SwitchToMainThread() { return ResumeOnAwaiter(&SyncContext::Main()); }

}  // namespace engine

/*
 * Finds the loop that a thread's coroutines return to, and adapts MainThread to the SyncContext
 * interface. A context set in t_current wins, even on the main thread.
 */
#include "engine/SyncContext.h"

#include "engine/MainThread.h"

namespace engine {
namespace {

class MainThreadContext final : public SyncContext {
public:
    void Post(std::function<void()> work) override { MainThread::Post(std::move(work)); }
    bool IsCurrent() const override { return MainThread::IsCurrent(); }
};

// Not owned: a thread must clear or replace it before the context it points to is destroyed.
thread_local SyncContext* t_current = nullptr;

}  // namespace

SyncContext& SyncContext::Main() {
    // Never destroyed: pool threads may still post during static destruction.
    static MainThreadContext* context = new MainThreadContext;
    return *context;
}

SyncContext* SyncContext::Current() {
    if (t_current != nullptr) return t_current;
    if (MainThread::IsCurrent()) return &Main();
    return nullptr;
}

void SyncContext::SetCurrent(SyncContext* context) { t_current = context; }

}  // namespace engine

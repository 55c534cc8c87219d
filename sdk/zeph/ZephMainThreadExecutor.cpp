/*
 * Moves work from other threads to the main thread through one process-wide queue. Execute decides
 * by thread: SafeInvoke at once on the main thread, otherwise Enqueue, and RunQueued drains the
 * queue from Update. Queued work waits until some executor component gets its Update, so
 * InitializeIfNeeded must have run on the main thread before anything queued can run.
 */
#include "sdk/zeph/ZephMainThreadExecutor.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace {

struct ExecutorState {
    std::mutex queueMutex;
    std::vector<std::function<void()>> eventQueue;
    // Written only with queueMutex held; RunQueued reads it without the lock.
    std::atomic<bool> isQueueEmpty{true};
    // The default id stands for no main thread yet.
    std::atomic<std::thread::id> mainThreadId{};
    engine::Handle<engine::Component> instance;  // main thread only
};

// Never destroyed: the plugin's thread may queue while the process ends.
ExecutorState& S() {
    static ExecutorState* state = new ExecutorState;
    return *state;
}

}  // namespace

void ZephMainThreadExecutor::InitializeIfNeeded() {
    if (Exists() || !engine::Application::Current()) return;
    auto* object = engine::GameObject::Create(Name);
    S().instance = engine::Handle<engine::Component>(object->AddComponent<ZephMainThreadExecutor>());
}

bool ZephMainThreadExecutor::Exists() { return S().instance.Get() != nullptr; }

void ZephMainThreadExecutor::Awake() {
    S().mainThreadId = std::this_thread::get_id();
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void ZephMainThreadExecutor::Update() { RunQueued(); }

void ZephMainThreadExecutor::OnDisable() {
    // Only the registered component clears the handle. The queue and the main thread's id stay, so
    // actions queued meanwhile wait for the next executor.
    if (S().instance.Get() == this) S().instance.Reset();
}

bool ZephMainThreadExecutor::IsMainThread() {
    // Until an id is stored this is false on each thread, so Execute queues instead of running.
    const std::thread::id main = S().mainThreadId.load();
    return main != std::thread::id() && main == std::this_thread::get_id();
}

void ZephMainThreadExecutor::Execute(std::function<void()> action) {
    if (IsMainThread())
        SafeInvoke(action);
    else
        ExecuteOnUpdate(std::move(action));
}

void ZephMainThreadExecutor::ExecuteOnUpdate(std::function<void()> action) {
    if (action) Enqueue(std::move(action));
}

void ZephMainThreadExecutor::Enqueue(std::function<void()> action) {
    auto& s = S();
    std::lock_guard lock(s.queueMutex);
    s.eventQueue.push_back(std::move(action));
    s.isQueueEmpty = false;
}

void ZephMainThreadExecutor::SafeInvoke(const std::function<void()>& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[") + Name + "] Exception during event execution: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string("[") + Name + "] Exception during event execution: unknown exception");
    }
}

void ZephMainThreadExecutor::RunQueued() {
    auto& s = S();
    if (s.isQueueEmpty.load()) return;
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(s.queueMutex);
        actions.swap(s.eventQueue);
        // Set under the same lock as the swap: set after it, the flag could overwrite the false of
        // an Enqueue in between, and that action would wait until the next Enqueue.
        s.isQueueEmpty = true;
    }
    // The batch is already off the queue, so an exception leaving this loop would lose the rest of
    // it; SafeInvoke catches each one.
    for (const auto& action : actions) SafeInvoke(action);
}

void ZephMainThreadExecutor::Reset() {
    auto& s = S();
    {
        std::lock_guard lock(s.queueMutex);
        s.eventQueue.clear();
        s.isQueueEmpty = true;
    }
    s.mainThreadId = std::thread::id();
    s.instance.Reset();
}

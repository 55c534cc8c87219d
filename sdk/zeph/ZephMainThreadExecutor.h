// Runs the ad network's native events on the main thread: events that arrive on the plugin's
// thread are queued and run in the next frame, in arrival order; on the main thread they run at
// once. The executor lives on a hidden scene object that survives scene loads, so the frame loop
// calls it each frame.
//
// Design note: the queue and its flag are process-wide and outlive the executor object. The flag
// is atomic so that a frame with nothing queued takes no lock; a frame with work swaps the queue
// out under the lock and runs the actions after releasing it, so an action may queue more, which
// run in the next frame. A failing action is written to the engine's error log (no level of the
// client's logger silences it) and the actions after it still run.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

class ZephMainThreadExecutor : public engine::Component {
public:
    static constexpr const char* Name = "ZephMainThreadExecutor";

    // Creates the executor once, on the calling thread, which becomes the main thread; nothing
    // while one exists or when the game is not running.
    static void InitializeIfNeeded();
    static bool Exists();
    static bool IsMainThread();
    // At once on the main thread, else in the next frame.
    static void Execute(std::function<void()> action);
    static void ExecuteOnUpdate(std::function<void()> action);
    static void Enqueue(std::function<void()> action);
    static void SafeInvoke(const std::function<void()>& action);
    // One frame's work: runs what was queued before it began.
    static void RunQueued();
    // Tests: the queue emptied, no main thread, the executor forgotten (its object stays until
    // the scene goes).
    static void Reset();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

// Points in the frame where services that are not scene objects (task timers, tween clocks,
// input, audio) get their per-frame call. The frame loop runs each phase once per frame, in the
// order of the enum; within a phase hooks run in the order they were added. Main thread only.
#pragma once

#include <functional>

namespace engine {

enum class FramePhase {
    BeginFrame,      // after the clocks advanced, before fixed steps
    AfterUpdate,     // after Update callbacks and routine resumption
    AfterLateUpdate, // after LateUpdate, before drawing
    EndOfFrame,      // after drawing, before deferred destroys
};

class FrameHooks {
public:
    // Returns an id for Remove. Adding or removing while a phase runs takes effect next frame
    // for additions; a removed hook never runs again.
    static int Add(FramePhase phase, std::function<void()> hook);
    static void Remove(int id);
    static void Run(FramePhase phase);
    static void Clear();
};

}  // namespace engine

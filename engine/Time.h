// Game clocks, read everywhere (Unity-like static facade). The frame loop drives them through
// TimeDriver; nothing else writes them.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled frame delta; inside fixed-step callbacks it is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    // Scaled and unscaled game time since start, in seconds.
    static double time();
    static double unscaledTime();
    // Real (wall) seconds since start, or the injected clock's reading.
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static bool inFixedTimeStep();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

// Written by the frame loop (and by tests that step time by hand).
class TimeDriver {
public:
    // Starts a frame of `unscaledDelta` seconds: advances the clocks and the frame counter.
    static void BeginFrame(float unscaledDelta);
    static void EnterFixedStep();
    static void LeaveFixedStep();
    static void SetRealtime(double seconds);
    // Back to the start state (frame 0, time scale 1, fixed step 0.02).
    static void Reset();
};

}  // namespace engine

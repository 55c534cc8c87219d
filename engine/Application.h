// The frame loop. One frame, in order:
//   1. clocks advance (Time), pending scene load runs
//   2. systems' BeginFrame (window events, input), FrameHooks BeginFrame, MainThread::Pump
//   3. pending Start calls; fixed steps from the accumulator, each: FixedUpdate callbacks, then
//      systems' FixedStep (physics). No fixed step runs while the time scale is 0.
//   4. pending Start calls; Update callbacks; routines (next frame, seconds, predicates);
//      tweens; FrameHooks AfterUpdate
//   5. LateUpdate callbacks; FrameHooks AfterLateUpdate
//   6. systems' Render
//   7. routines waiting for the end of the frame; FrameHooks EndOfFrame
//   8. deferred and delayed destroys; scene load; systems' EndFrame
// Services plug in either as FrameHooks (engine/FrameHooks.h) or as a FrameSystem here.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/LaunchOptions.h"

namespace engine {

// A service with a place in the frame (renderer, input, physics, audio).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void Render() {}
    virtual void EndFrame() {}
};

class Application {
public:
    // Without a clock: a ManualClock stepped by options.frameTime when it is set, otherwise
    // the steady clock.
    explicit Application(LaunchOptions options = {}, std::unique_ptr<Clock> clock = nullptr);
    ~Application();  // destroys every scene object, routine and tween
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();
    const LaunchOptions& options() const { return options_; }
    Clock& clock() { return *clock_; }

    // One frame, its length read from the clock (capped at maximumDeltaTime).
    void Step();
    // One frame of exactly `seconds` (moves a ManualClock along; tests).
    void StepSeconds(double seconds);
    // Frames until Quit or options.frames; paces to the target frame rate (60 when unset) on
    // a real clock, runs flat out with a fixed frame time. Returns the exit code.
    int Run();
    // From anywhere (also other threads and signal handlers): the loop stops after this frame.
    static void Quit(int exitCode = 0);
    bool quitRequested() const { return quit_.load(); }

    // Systems run in the order added. Not owned.
    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);

    void SetMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }
    bool inFrame() const { return inFrame_; }
    int64_t framesRun() const { return framesRun_; }

private:
    void RunFrame(double unscaledDelta);

    LaunchOptions options_;
    std::unique_ptr<Clock> clock_;
    double startTime_ = 0;
    double lastTime_ = 0;
    double fixedAccumulator_ = 0;
    double maximumDeltaTime_ = 1.0 / 3.0;
    int64_t framesRun_ = 0;
    bool inFrame_ = false;
    static std::atomic<bool> quit_;
    static std::atomic<int> exitCode_;
    std::vector<FrameSystem*> systems_;
};

}  // namespace engine

/*
 * Keeps the game clocks in one file-local State that the Time getters read and TimeDriver
 * advances. BeginFrame works out the frame's deltas once and adds them to the running totals;
 * between EnterFixedStep and LeaveFixedStep both delta getters answer with the fixed step instead.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/WallClock.h"

namespace engine {
namespace {

struct State {
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    double scaledTime = 0;
    double unscaledTime = 0;
    double realtime = 0;
    int64_t frames = 0;
    bool inFixed = false;
    int targetFps = -1;
};
State g;

}  // namespace

float Time::deltaTime() { return g.inFixed ? g.fixedDelta : g.delta; }
float Time::unscaledDeltaTime() { return g.inFixed ? g.fixedDelta : g.unscaledDelta; }
float Time::fixedDeltaTime() { return g.fixedDelta; }
// The floor keeps the step above zero: 0 becomes 0.0001.
void Time::SetFixedDeltaTime(float seconds) { g.fixedDelta = std::max(seconds, 0.0001f); }
float Time::timeScale() { return g.scale; }
void Time::SetTimeScale(float scale) { g.scale = std::max(scale, 0.0f); }
double Time::time() { return g.scaledTime; }
double Time::unscaledTime() { return g.unscaledTime; }
double Time::realtimeSinceStartup() { return g.realtime; }
int64_t Time::frameCount() { return g.frames; }
bool Time::inFixedTimeStep() { return g.inFixed; }
int Time::targetFrameRate() { return g.targetFps; }
void Time::SetTargetFrameRate(int fps) { g.targetFps = fps; }

void TimeDriver::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(unscaledDelta, 0.0f);
    g.unscaledDelta = unscaledDelta;
    // Takes the scale as it stands now, so a later SetTimeScale shows only from the next frame;
    // 0.02 s at scale 0.5 gives 0.01.
    g.delta = unscaledDelta * g.scale;
    g.unscaledTime += unscaledDelta;
    g.scaledTime += g.delta;
    ++g.frames;
    WallClock::Advance(unscaledDelta);
}
void TimeDriver::EnterFixedStep() { g.inFixed = true; }
void TimeDriver::LeaveFixedStep() { g.inFixed = false; }
void TimeDriver::SetRealtime(double seconds) { g.realtime = seconds; }
// Also restores the target frame rate to -1; WallClock is not rewound.
void TimeDriver::Reset() { g = State{}; }

}  // namespace engine

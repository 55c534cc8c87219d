/*
 * Runs the engine one frame at a time: Run or a direct Step measures a time delta, and RunFrame
 * passes it through the clocks, scene callbacks, systems and hooks in a fixed order. The quit flag
 * and exit code are static and atomic, so Quit needs no instance and the loop sees the request
 * when it next tests its condition. The constructor resets this shared state, and the destructor
 * clears scenes, routines and tweens while the clock and options still exist.
 */
#include "engine/Application.h"

#include <csignal>
#include <thread>

#include "engine/FrameHooks.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Routine.h"
#include "engine/SceneInternals.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {

std::atomic<bool> Application::quit_{false};
std::atomic<int> Application::exitCode_{0};

namespace {
Application* g_current = nullptr;

extern "C" void OnQuitSignal(int) { Application::Quit(0); }
}  // namespace

Application::Application(LaunchOptions options, std::unique_ptr<Clock> clock)
    : options_(std::move(options)), clock_(std::move(clock)) {
    if (!clock_) {
        if (options_.frameTime > 0)
            clock_ = std::make_unique<ManualClock>();
        else
            clock_ = std::make_unique<SteadyClock>();
    }
    g_current = this;
    quit_ = false;
    exitCode_ = 0;
    MainThread::Bind();
    TimeDriver::Reset();
    startTime_ = lastTime_ = clock_->Now();
}

Application::~Application() {
    SceneManager::Reset();
    Routines::Clear();
    Tweens::Clear();
    // An application replaced by a newer one must not clear the newer one's pointer.
    if (g_current == this) g_current = nullptr;
}

Application* Application::Current() { return g_current; }

void Application::Quit(int exitCode) {
    // The code is stored before the flag, so a loop that sees the flag also finds a code to
    // return.
    exitCode_ = exitCode;
    quit_ = true;
}

void Application::AddSystem(FrameSystem* system) { systems_.push_back(system); }

void Application::RemoveSystem(FrameSystem* system) { std::erase(systems_, system); }

void Application::Step() {
    const double now = clock_->Now();
    double delta = now - lastTime_;
    lastTime_ = now;
    // A stall of 2 s counts as 1/3 s with the default cap, and the rest is dropped because
    // lastTime_ has already moved on. A fixed frame time is passed on uncapped.
    if (options_.frameTime <= 0 && delta > maximumDeltaTime_) delta = maximumDeltaTime_;
    RunFrame(delta);
}

void Application::StepSeconds(double seconds) {
    if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) {
        manual->Advance(seconds);
        lastTime_ = manual->Now() - seconds;
        RunFrame(seconds);
    } else {
        lastTime_ = clock_->Now();
        RunFrame(seconds);
    }
}

void Application::RunFrame(double unscaledDelta) {
    inFrame_ = true;
    TimeDriver::SetRealtime(clock_->Now() - startTime_);
    TimeDriver::BeginFrame(static_cast<float>(unscaledDelta));
    SceneManager::ProcessPendingLoad();

    // Systems are walked by index because one added during a call may reallocate the vector, which
    // would break an iterator.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
    FrameHooks::Run(FramePhase::BeginFrame);
    MainThread::Pump();

    detail::ComponentLists::RunStarts();
    fixedAccumulator_ += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    // The small slack keeps a frame of exactly one step from losing it to rounding.
    while (fixedAccumulator_ + 1e-7 >= step) {
        // With a step of 0.02, a frame of 0.05 runs two steps and leaves 0.01 for the next frame.
        fixedAccumulator_ -= step;
        TimeDriver::EnterFixedStep();
        detail::ComponentLists::RunStarts();
        detail::ComponentLists::RunFixedUpdate();
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep();
        TimeDriver::LeaveFixedStep();
    }
    // The slack can let a step run slightly early and leave a tiny negative rest.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

    detail::ComponentLists::RunStarts();
    detail::ComponentLists::RunUpdate();
    Routines::ResumeAfterUpdate();
    Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());
    FrameHooks::Run(FramePhase::AfterUpdate);

    detail::ComponentLists::RunLateUpdate();
    FrameHooks::Run(FramePhase::AfterLateUpdate);

    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();

    Routines::ResumeEndOfFrame();
    FrameHooks::Run(FramePhase::EndOfFrame);

    detail::DestroyQueue::Flush();
    SceneManager::ProcessPendingLoad();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
    inFrame_ = false;
    ++framesRun_;
}

int Application::Run() {
    auto previousInt = std::signal(SIGINT, OnQuitSignal);
    auto previousTerm = std::signal(SIGTERM, OnQuitSignal);
    auto* manual = options_.frameTime > 0 ? dynamic_cast<ManualClock*>(clock_.get()) : nullptr;
    SteadyClock pacer;
    double nextFrame = pacer.Now();
    // framesRun_ counts from construction, so frames stepped by hand before Run use up
    // options.frames; 0 runs none and a negative number sets no limit.
    while (!quit_ && (options_.frames < 0 || framesRun_ < options_.frames)) {
        if (manual) {
            manual->Advance(options_.frameTime);
            Step();
            continue;
        }
        Step();
        const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        // At 60 frames per second the deadlines lie about 16.7 ms apart, so a frame that took 10
        // ms sleeps about 6.7 ms.
        nextFrame += 1.0 / fps;
        const double now = pacer.Now();
        if (nextFrame > now)
            std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - now));
        else
            nextFrame = now;  // running late: do not try to catch up
    }
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    return exitCode_;
}

}  // namespace engine

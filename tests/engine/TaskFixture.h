// Shared set-up for task tests: a bound main thread, empty queues and hooks, clocks at zero, and
// a hand-driven frame.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/FrameHooks.h"
#include "engine/MainThread.h"
#include "engine/Task.h"
#include "engine/TaskTimers.h"
#include "engine/ThreadPool.h"
#include "engine/Time.h"

class TaskFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::Bind();
        engine::MainThread::Clear();
        engine::FrameHooks::Clear();
        engine::TaskTimers::Reset();
        engine::TimeDriver::Reset();
    }
    void TearDown() override {
        // Unwind whatever still waits, so no coroutine frame outlives the test: answers still on
        // pool threads land first, then the timers are cancelled and what they woke runs.
        Settle();
        engine::TaskTimers::Reset();
        Settle();
        engine::FrameHooks::Clear();
    }
    // Bounded, so a test that left something spinning still ends.
    static void Settle(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        engine::MainThread::Settle(static_cast<int>(limit.count()));
    }
    // One frame as the loop runs it: clocks, hooks, then the main-thread queue.
    static void Frame(float dt) {
        FrameBeforePump(dt);
        engine::MainThread::Pump();
    }
    // The frame's clocks and hooks alone: what they started on other threads is not heard yet.
    static void FrameBeforePump(float dt) {
        engine::TimeDriver::BeginFrame(dt);
        engine::FrameHooks::Run(engine::FramePhase::BeginFrame);
        engine::FrameHooks::Run(engine::FramePhase::AfterUpdate);
        engine::FrameHooks::Run(engine::FramePhase::AfterLateUpdate);
        engine::FrameHooks::Run(engine::FramePhase::EndOfFrame);
    }
};

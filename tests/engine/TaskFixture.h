// Shared set-up for task tests: a bound main thread, empty queues and hooks, clocks at zero, and
// a hand-driven frame.
#pragma once

#include <gtest/gtest.h>

#include "engine/FrameHooks.h"
#include "engine/MainThread.h"
#include "engine/Task.h"
#include "engine/TaskTimers.h"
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
        // Unwind whatever still waits, so no coroutine frame outlives the test.
        engine::TaskTimers::Reset();
        while (engine::MainThread::Pump() > 0) {
        }
        engine::FrameHooks::Clear();
    }
    // One frame as the loop runs it: clocks, hooks, then the main-thread queue.
    static void Frame(float dt) {
        engine::TimeDriver::BeginFrame(dt);
        engine::FrameHooks::Run(engine::FramePhase::BeginFrame);
        engine::FrameHooks::Run(engine::FramePhase::AfterUpdate);
        engine::FrameHooks::Run(engine::FramePhase::AfterLateUpdate);
        engine::FrameHooks::Run(engine::FramePhase::EndOfFrame);
        engine::MainThread::Pump();
    }
};

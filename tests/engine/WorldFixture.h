// A frame loop with a fixed frame time for tests of scene objects, assets and components.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"

namespace engine_test {

using namespace engine;

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        LaunchOptions o;
        o.headless = true;
        o.frameTime = 1.0 / 60;
        MainThread::Clear();
        InputDriver::Reset();
        app = std::make_unique<Application>(o);
    }
    void TearDown() override {
        app.reset();
        Assets::ClearCache();
        MainThread::Clear();
        InputDriver::Reset();
    }
    void Frames(int n = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) app->StepSeconds(seconds);
    }
    std::unique_ptr<Application> app;
};

}  // namespace engine_test

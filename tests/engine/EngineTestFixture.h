// A frame loop on a manual clock for engine tests, with a shared call log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<engine::Application>(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>()); }
    void TearDown() override { app.reset(); }
    void Frame(double seconds = 0.02) { app->StepSeconds(seconds); }
    void Frames(int n, double seconds = 0.02) {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }
    std::unique_ptr<engine::Application> app;
};

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace enginetest

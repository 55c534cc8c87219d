// The ad-network client's tests: a fresh data folder and preferences, a fixed device clock, a frame
// loop on a manual clock (the main-thread executor lives in it), the client and the publisher SDK's
// analytics reset, and the in-process plugin behind the Android bridge when a test installs it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "platform/CorvaneBrume.h"
#include "platform/CorvaneBrumeAnalytics.h"
#include "platform/ZephFakePlugin.h"
#include "sdk/zeph/ZephAdLayer.h"
#include "sdk/zeph/ZephContextSDK.h"
#include "sdk/zeph/ZephLogger.h"
#include "sdk/zeph/ZephMainThreadExecutor.h"
#include "sdk/zeph/ZephSdk.h"
#include "sdk/zeph/ZephSdkAndroid.h"
#include "sdk/zeph/ZephSdkCallbacks.h"
#include "tests/engine/TempDir.h"

namespace platform {
inline void PrintTo(const ZephFakePlugin::Call& call, std::ostream* out) {
    *out << call.method << "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) *out << (i ? ", " : "") << call.args[i];
    *out << ")";
}
}  // namespace platform

namespace zephtest {

// 2026-01-01 12:00:00.000 UTC.
inline constexpr int64_t kStartMs = 1'767'268'800'000;

class ZephTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousDir_ = engine::Files::persistentDataPath();
        engine::Files::SetPersistentDataPath(dir_.path());
        engine::PlayerPrefs::Discard();
        engine::WallClock::Fix(kStartMs);
        engine::MainThread::Bind();
        engine::MainThread::Clear();
        ResetAll();
        app = std::make_unique<engine::Application>(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>());
        logs = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        ResetAll();
        app.reset();
        plugin.reset();  // joins its thread
        logs.reset();
        engine::MainThread::Clear();
        engine::WallClock::Release();
        engine::PlayerPrefs::Discard();
        engine::Files::SetPersistentDataPath(previousDir_);
    }
    static void ResetAll() {
        ZephAdLayer::Reset();
        ZephSdk::Reset();
        ZephSdkCallbacks::Reset();
        ZephMainThreadExecutor::Reset();
        ZephContextSDK::Reset();
        ZephLogger::Reset();
        ZephSdkAndroid::Bridge = nullptr;
        AnalyticsManager::Reset();
        AnalyticsSessionManager::Reset();
        UserPurchasedProducts::Reset();
        CorvaneBrume::Reset();
    }
    std::shared_ptr<platform::ZephFakePlugin> InstallPlugin(platform::ZephFakePluginOptions options = {}) {
        plugin = platform::ZephFakePlugin::Make(options);
        ZephSdkAndroid::Bridge = [p = plugin] { return p; };
        return plugin;
    }
    // The client started as the ad layer starts it, standalone.
    void StartStandalone(bool consent = true) {
        ZephSdk::Initialize(ZephSdkInitializationMode::Standalone, consent, std::nullopt, {});
    }
    void Frame() { app->StepSeconds(1.0 / 60); }
    // Everything the plugin has sent so far reaches its handlers.
    void Deliver() {
        if (plugin) plugin->WaitUntilSent();
        Frame();
    }
    std::size_t Logged(engine::LogLevel level, const std::string& fragment) const {
        return logs->Count(level, fragment);
    }

    std::unique_ptr<engine::Application> app;
    std::shared_ptr<platform::ZephFakePlugin> plugin;
    std::unique_ptr<engine::LogCapture> logs;

private:
    TempDir dir_;
    std::string previousDir_;
};

}  // namespace zephtest

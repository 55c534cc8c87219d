// The real game started in this process, offline, on a fresh data folder and a manual clock of
// 1/60 s frames: the launch scene, the SDK stand-in, the main scene, the start-up chain and the
// home screens, with nothing installed by hand. Tests drive it as a player would (taps at
// screen points) or as the game's own flows do (leaving and re-entering the hub).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/GameLanuch.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/TaskTimers.h"
#include "engine/Time.h"
#include "engine/ThreadPool.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITest.h"
#include "online/NakamaEnvironment.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "tests/engine/TempDir.h"
#include "ui/GameBoot.h"
#include "ui/GameRoot.h"
#include "ui/ServerLayer.h"

class GameDriver {
public:
    static constexpr double FrameTime = 1.0 / 60;

    GameDriver() : previousData_(engine::Files::persistentDataPath()) {
        engine::Files::SetPersistentDataPath(dir_.path().string());
        engine::SceneManager::Reset();
        engine::Assets::ClearCache();
        GameLanuch::ResetStatics();
        ServerLayer::Shutdown();
        ServerLayer::settings = NakamaServerSettings{};
        app_ = std::make_unique<engine::Application>(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>());
        // Taps reach the screens through the event system, as in the game executable.
        app_->AddSystem(&ui_);
        CorvaneBrumeOptions sdk;
        sdk.writeAnalyticsFile = false;
        CorvaneBrume::Initialize(sdk);
        GameBoot::Register();
        engine::SceneManager::LoadScene(0);
    }
    ~GameDriver() {
        engine::SceneManager::Reset();
        ServerLayer::Shutdown();
        app_->RemoveSystem(&ui_);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do {
            engine::TaskTimers::CancelAll();
            engine::MainThread::Settle(200);
        } while ((engine::TaskTimers::PendingCount() > 0 || !engine::ThreadPool::AllIdle()) &&
                 std::chrono::steady_clock::now() < giveUp);
        app_.reset();
        engine::Assets::ClearCache();
        GameLanuch::ResetStatics();
        engine::Files::SetPersistentDataPath(previousData_);
    }

    // Each frame starts the input frame (the window's graphics system does it in the game).
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::InputDriver::BeginFrame();
            if (tap_) {
                engine::InputDriver::Tap(*tap_);
                tap_.reset();
            }
            app_->StepSeconds(FrameTime);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s / FrameTime) + 1); }
    UIManager* UI() const { return UIManager::Instance(); }
    bool Open(const std::string& name) const { return UI() && UI()->GetUI(name); }
    // Runs frames until the screen is open (at most `limit` frames).
    bool RunUntilOpen(const std::string& name, int limit = 2000) {
        for (int i = 0; i < limit && !Open(name); ++i) Frames(1);
        return Open(name);
    }
    UserData* User() const {
        auto* root = GameRoot::Instance();
        return root ? root->userData.get() : nullptr;
    }
    // Leaves the hub and comes back, as the end of a battle does.
    void ReenterHome() {
        UI()->CloseUI("UIMain");
        UI()->CloseUI("UIBottom");
        Frames(2);
        UI()->OpenUI("UIMain", {});
        UI()->OpenUI("UIBottom", {});
        Frames(6);
    }
    // A player's tap at the middle of an element (whatever covers it takes the tap).
    void TapOn(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        tap_ = engine::UITest::CenterOf(go);
        Frames(3);
    }

private:
    std::optional<engine::Vector2> tap_;
    std::string previousData_;
    TempDir dir_;
    engine::UISystem ui_{nullptr, true};
    std::unique_ptr<engine::Application> app_;
};

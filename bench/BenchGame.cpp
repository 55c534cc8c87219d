/*
 * Clears the process-wide state an earlier game may have left, wires the UI and display into a new
 * application, then steps frames until the home screens exist. Teardown runs the other way:
 * systems are unhooked, background work is drained, and only then are the objects freed. Because
 * that state is static, two instances must not overlap.
 */
#include "bench/BenchGame.h"

#include <unistd.h>

#include <string>

#include "core/GameLanuch.h"
#include "core/UIManager.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/TaskTimers.h"
#include "engine/ThreadPool.h"
#include "online/NakamaEnvironment.h"
#include "platform/CorvaneBrume.h"
#include "ui/GameBoot.h"
#include "ui/ServerLayer.h"

namespace {
bool HomeOpen() {
    auto* ui = UIManager::Instance();
    return ui && ui->GetUI("UIMain") && ui->GetUI("UIBottom");
}
}  // namespace

BenchGame::BenchGame()
    : scratch_(std::filesystem::temp_directory_path() / ("keepline-bench-game-" + std::to_string(::getpid()))) {
    engine::Log::SetEnabled(false);
    // Process ids are reused, so a run that died early may have left a folder of this name.
    std::filesystem::remove_all(scratch_);
    engine::Files::SetPersistentDataPath(scratch_.string());
    engine::SceneManager::Reset();
    engine::Assets::ClearCache();
    GameLanuch::ResetStatics();
    ServerLayer::Shutdown();
    ServerLayer::settings = NakamaServerSettings{};
    engine::LaunchOptions options;
    options.headless = true;
    options.frameTime = 1.0 / 60;
    app_ = std::make_unique<engine::Application>(options);
    ui_ = std::make_unique<engine::UISystem>(nullptr, true);
    app_->AddSystem(ui_.get());
    display_ = std::make_unique<engine::GraphicsSystem>(engine::GraphicsOptions{true, 540, 960, "bench", ""});
    app_->AddSystem(display_.get());
    overlay_ = engine::GraphicsSystem::AddOverlay(100, [](engine::Renderer& r) { engine::UISystem::DrawCanvases(r); });
    CorvaneBrume::Initialize({});
    GameBoot::Register();
    engine::SceneManager::LoadScene(0);
    // The cap, about 83 s of game time, ends a start that never reaches home.
    for (int frame = 0; frame < 5000 && !HomeOpen(); ++frame) Step();
    // A few more frames, for what opens with the home screens to settle.
    for (int frame = 0; frame < 30; ++frame) Step();
    // Read again after the extra frames, so a screen that closed meanwhile counts as not home.
    home_ = HomeOpen();
}

BenchGame::~BenchGame() {
    engine::GraphicsSystem::RemoveOverlay(overlay_);
    app_->RemoveSystem(display_.get());
    app_->RemoveSystem(ui_.get());
    ServerLayer::Shutdown();
    // Settling can run work that queues more, hence the repeats; ten rounds bound the wait.
    for (int round = 0; round < 10 && (engine::TaskTimers::PendingCount() > 0 || !engine::ThreadPool::AllIdle()); ++round) {
        engine::TaskTimers::CancelAll();
        engine::MainThread::Settle(500);
    }
    engine::SceneManager::Reset();
    display_.reset();
    app_.reset();
    std::filesystem::remove_all(scratch_);
}

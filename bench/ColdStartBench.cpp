// A cold headless start to the home screens, offline: launch scene, SDK and languages, main
// scene, configuration, records, player data, the loading screen's preload, "UIMain" and
// "UIBottom" open. Goal: under 300 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/GameLanuch.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/SceneManager.h"
#include "online/NakamaEnvironment.h"
#include "platform/CorvaneBrume.h"
#include "ui/GameBoot.h"
#include "ui/ServerLayer.h"

namespace {

bool HomeOpen() {
    auto* ui = UIManager::Instance();
    return ui && ui->GetUI("UIMain") && ui->GetUI("UIBottom");
}

void BM_ColdStartToHome(benchmark::State& state) {
    int frames = 0;
    // Saves go to a scratch folder, fresh for each start.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "keepline-coldstart-bench";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(scratch);
        engine::Files::SetPersistentDataPath(scratch.string());
        state.ResumeTiming();
        engine::SceneManager::Reset();
        engine::Assets::ClearCache();
        GameLanuch::ResetStatics();
        ServerLayer::Shutdown();
        ServerLayer::settings = NakamaServerSettings::LoadDefault();
        ServerLayer::settings->offline = true;
        auto app = std::make_unique<engine::Application>(engine::LaunchOptions{});
        CorvaneBrume::Initialize({});
        GameBoot::Register();
        engine::SceneManager::LoadScene(0);
        frames = 0;
        while (!HomeOpen() && frames < 5000) {
            app->Step();
            ++frames;
        }
        if (!HomeOpen()) state.SkipWithError("the home screens did not open");
        engine::SceneManager::Reset();
        ServerLayer::Shutdown();
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_ColdStartToHome)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

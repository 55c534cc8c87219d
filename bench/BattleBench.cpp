// Whole battles and their busiest step.
//
// BM_TenWaveStage: the executable plays the 10-wave CI battle (tests/app/AutoPlayTest.cpp)
// headless with the automatic player, as fast as the machine goes, beside a run of the same
// binary for the same number of frames on the home screens (the bare frame loop): "battle_s"
// and "home_same_frames_s" per run, "ratio" the battle over that.
//
// BM_BusiestStep: in this process, the same battle played by the automatic player to its last
// wave once every group of it has come, then one fixed step (1/50 s) per iteration, beside a
// step of the home screens in the same run ("home_step_us"). "enemies" counts the living enemies.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/rules/ZombieController.h"
#include "bench/BenchGame.h"
#include "engine/LaunchOptions.h"
#include "ui/battle/AutoPlayer.h"
#include "ui/battle/BattleLaunch.h"

namespace {

// The CI battle: a 10-wave challenge with the strong save.
constexpr const char* kBattle = "--mode challenge --stage 1 --save strong";
constexpr int kStage = 1, kMode = 1;

double Seconds(const std::string& commandLine) {
    const auto t0 = std::chrono::steady_clock::now();
    const int status = std::system(commandLine.c_str());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return status == 0 ? s : -1;
}

void BM_TenWaveStage(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("keepline-battle-bench-" + std::to_string(::getpid()));
    const std::string game = std::string(KEEPLINE_BIN) +
                             " --headless --offline --frame-time 0.02 --seed 1 --clock 1767268800 --device-id bench --threads 1";
    const std::string record = (dir / "battle.record").string();
    auto fresh = [&dir] {
        std::filesystem::remove_all(dir / "data");
        return " --data-dir '" + (dir / "data").string() + "'";
    };
    std::filesystem::create_directories(dir);
    // The record tells the battle's frame count.
    if (Seconds(game + fresh() + " --auto " + kBattle + " --record '" + record + "' >/dev/null 2>&1") < 0) {
        state.SkipWithError("the battle did not play");
        return;
    }
    std::ifstream in(record);
    std::string line, frames;
    while (std::getline(in, line))
        if (line.rfind("end ", 0) == 0) frames = line.substr(4, line.find(' ', 4) - 4);
    double battle = 0, home = 0;
    for (auto _ : state) {
        const double b = Seconds(game + fresh() + " --auto " + kBattle + " >/dev/null 2>&1");
        const double h = Seconds(game + fresh() + " --frames " + frames + " >/dev/null 2>&1");
        if (b < 0 || h < 0) {
            state.SkipWithError("a run failed");
            break;
        }
        battle += b;
        home += h;
    }
    std::filesystem::remove_all(dir);
    const double n = static_cast<double>(state.iterations());
    state.counters["frames"] = std::stod(frames.empty() ? "0" : frames);
    state.counters["battle_s"] = battle / n;
    state.counters["home_same_frames_s"] = home / n;
    state.counters["ratio"] = home > 0 ? battle / home : 0;
}
BENCHMARK(BM_TenWaveStage)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

void BM_BusiestStep(benchmark::State& state) {
    BenchGame game;
    if (!game.home()) {
        state.SkipWithError("the home screens did not open");
        return;
    }
    // Both steps leave out drawing, as the automatic player's run does.
    game.display().SkipUnseenFrames(true);
    auto home = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) game.Step();
    const double homeStep = std::chrono::duration<double>(std::chrono::steady_clock::now() - home).count() / 100;
    BattleLaunch::stage = kStage;
    BattleLaunch::battleType = kMode;
    BattleLaunch::autoPlay = true;
    AutoPlayer::save = AutoPlayer::Save::Strong;
    std::string error;
    if (!BattleLaunch::Start(engine::LaunchOptions{}, "", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    ZombieController::defaultReport = nullptr;  // the wave reports would fill the benchmark's output
    auto busiest = [] {
        ZombieController* units = BattleContext::Installed().Units();
        if (!units || !units->IsLastWave() || units->waveTime <= 0) return false;
        auto last = units->waveMaxTime.find(units->curWave());
        return last != units->waveMaxTime.end() && units->waveTime >= last->second;
    };
    for (int frame = 0; frame < 2000000 && !busiest(); ++frame) game.StepFixed();
    if (!busiest()) {
        state.SkipWithError("the battle did not reach its last wave");
        return;
    }
    const auto count = [] {
        ZombieController* units = BattleContext::Installed().Units();
        return units ? units->ZombieCount() : 0;
    };
    const int before = count();
    for (auto _ : state) game.StepFixed();
    state.counters["enemies"] = before;
    state.counters["home_step_us"] = homeStep * 1e6;
}
BENCHMARK(BM_BusiestStep)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

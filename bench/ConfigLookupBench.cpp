// Lookups on the battle's hot paths, served by the first-match indexes and by scanning the
// sheet, timed in the same run and reported side by side (indexed_us, scanned_us, speedup):
// the unit lookups of one wave spawn, and one card roll over a 5,000-row Choose sheet.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "config/WeightedDraw.h"
#include "engine/Log.h"

using namespace QuickType;

namespace {

constexpr int kCards = 5000;
constexpr int kUnits = 400;
constexpr int kWaveRows = 60;
constexpr int kUnitsPerRow = 5;
constexpr int kCandidates = 40;

ConfigManager& Config() {
    static std::unique_ptr<ConfigManager> config = [] {
        std::string doc = "{\"Choose\":[";
        for (int i = 1; i <= kCards; ++i)
            doc += (i > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(i) + ",\"weight\":" +
                   std::to_string(1 + i % 100) + ",\"propId\":" + std::to_string(i % 50) + "}";
        doc += "],\"monster\":[";
        for (int i = 0; i < kUnits; ++i) doc += (i ? "," : "") + std::string("{\"id\":\"unit") + std::to_string(i) + "\"}";
        doc += "],\"Lm1\":[";
        // The late units of the sheet, as the waves of a late stage name them.
        for (int i = 0; i < kWaveRows; ++i)
            doc += (i ? "," : "") + std::string("{\"wave\":1,\"count\":") + std::to_string(kUnitsPerRow) +
                   ",\"monster\":\"unit" + std::to_string(kUnits - 1 - i % 80) + "\"}";
        doc += "]}";
        auto manager = std::make_unique<ConfigManager>();
        engine::Log::SetEnabled(false);
        manager->LoadConfigText(doc);
        return manager;
    }();
    return *config;
}

int SpawnWave(const ConfigManager& config) {
    int found = 0;
    for (const Lm1& row : *config.GetZombiesTemplate("Lm1"))
        for (int n = 0; n < row.Count; ++n) found += config.GetZombie(row.Monster.str()) != nullptr;
    return found;
}

// The candidates of one roll (the cards of the placed props and earlier picks), looked up by
// id, then three offers drawn by weight.
int RollCards(const ConfigManager& config) {
    std::vector<const Choose*> candidates;
    for (int k = 0; k < kCandidates; ++k)
        if (const Choose* c = config.GetChoose(kCards - k * (kCards / kCandidates))) candidates.push_back(c);
    int picked = 0;
    for (int offer = 0; offer < 3; ++offer) {
        auto pick = config_detail::WeightedPick(candidates.size(), [&](std::size_t i) { return candidates[i]->Weight; });
        if (pick) picked += candidates[*pick]->Id;
    }
    return picked;
}

template <class Work>
void SideBySide(benchmark::State& state, Work work) {
    ConfigManager& config = Config();
    using Clock = std::chrono::steady_clock;
    double indexed = 0, scanned = 0;
    for (auto _ : state) {
        for (bool useIndex : {true, false}) {
            config.SetLookupIndexes(useIndex);
            const auto start = Clock::now();
            benchmark::DoNotOptimize(work(config));
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            (useIndex ? indexed : scanned) += seconds;
        }
    }
    config.SetLookupIndexes(true);
    const double n = static_cast<double>(state.iterations());
    state.counters["indexed_us"] = indexed * 1e6 / n;
    state.counters["scanned_us"] = scanned * 1e6 / n;
    state.counters["speedup"] = indexed > 0 ? scanned / indexed : 0;
}

void BM_WaveSpawnUnitLookups(benchmark::State& state) { SideBySide(state, SpawnWave); }
void BM_CardRollOver5000Cards(benchmark::State& state) { SideBySide(state, RollCards); }

}  // namespace

BENCHMARK(BM_WaveSpawnUnitLookups);
BENCHMARK(BM_CardRollOver5000Cards);

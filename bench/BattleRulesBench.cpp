// The battle rules that run most often: a card offer over the shipped Choose sheet (both
// variants) and the cooldown of 40 placed props among boosters, each beside a bare baseline in
// the same loop (a ratio), with the heap allocations per call counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "battle/board/RecordBoard.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigManager.h"
#include "core/GameLanuch.h"
#include "core/RandomUtils.h"
#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "engine/Random.h"

// Allocations are counted only while a measured call runs on this thread.
namespace {
thread_local bool t_counting = false;
thread_local long t_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (t_counting) ++t_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replacements pair malloc with free themselves; the compiler, inlining them, sees a free of
// what it takes for a built-in new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct BattleBench {
    ConfigManager config;
    GameData game;
    SkillController skills;
    RecordBoard board{game};
    BattleRoot root;
    std::vector<std::shared_ptr<PropData>> props;

    BattleBench() {
        engine::Log::SetEnabled(false);
        const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
        std::ifstream f(entry ? entry->path : std::string(), std::ios::binary);
        std::ostringstream text;
        text << f.rdbuf();
        config.LoadConfigText(text.str());
        root.config = &config;
        root.gameData = &game;
        root.skillController = &skills;
        root.gameController = &board;
        BattleRoot::Install(&root);
        engine::Random::InitState(3);
        game.Init();
        skills.InitSkill();
        game.InitHp();
        for (int x = 0; x < Constants::CELL_NUM_X; ++x)
            for (int y = 0; y < Constants::CELL_NUM_Y; ++y) game.SetMapCell(x, y, BlockData{1, 0, 0, false});
        // 40 one-cell props, every fifth a booster; the boosters' cards make them count widely.
        const int32_t kinds[] = {201, 204, 9, 3};
        for (int i = 0; i < 40; ++i) {
            auto prop = game.AddProp(i % 5 == 4 ? 2 : kinds[i % 4], 1 + i % 2, false);
            RecordBoard::Place(game, *prop, i % Constants::CELL_NUM_X, i / Constants::CELL_NUM_X);
            props.push_back(prop);
        }
        for (int32_t card : {1048, 1021, 1023, 1060}) skills.SelectChoose(card);
        game.mLevel = 6;
    }
    ~BattleBench() { BattleRoot::Install(nullptr); }
};

// Bare: three cards drawn by weight from the whole sheet, no rules.
void BM_CardOffer(benchmark::State& state) {
    BattleBench bench;
    GameLanuch::getChooseConfig.Open = state.range(0) != 0;
    const auto* sheet = bench.config.GetChooses();
    double bare = 0, offer = 0;
    std::size_t cards = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<WeightedItem<const QuickType::Choose*>> all;
        for (const QuickType::Choose& row : *sheet) all.emplace_back(&row, row.Weight);
        for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(RandomUtils::WeightedRandom(all));
        const auto t1 = std::chrono::steady_clock::now();
        const auto picked = bench.skills.GetChooseItems(3, false, false);
        const auto t2 = std::chrono::steady_clock::now();
        cards += picked.size();
        bare += Seconds(t1 - t0);
        offer += Seconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bare * 1e6 / n;
    state.counters["offer_us"] = offer * 1e6 / n;
    state.counters["ratio"] = offer / bare;
    state.counters["cards"] = static_cast<double>(cards) / n;
    state.counters["rows"] = static_cast<double>(sheet->size());
    GameLanuch::getChooseConfig.Open = false;
}
BENCHMARK(BM_CardOffer)->Arg(0)->Arg(1)->ArgName("variantB");

// Bare: the same product of factors with the same three draws per prop, from plain numbers.
void BM_PropCooldown40(benchmark::State& state) {
    BattleBench bench;
    std::vector<float> base;
    for (const auto& p : bench.props) base.push_back(p->propLevel ? p->propLevel->Cd : 0);
    double bare = 0, rules = 0;
    long allocations = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        float sumBare = 0;
        for (float cd : base) {
            const float r = engine::Random::value() + engine::Random::value() + engine::Random::value();
            sumBare += std::max(cd * 1.1f * (1 + r * 0.01f), 0.2f);
        }
        benchmark::DoNotOptimize(sumBare);
        const auto t1 = std::chrono::steady_clock::now();
        t_counting = true;
        float sum = 0;
        for (const auto& p : bench.props) sum += p->CD();
        t_counting = false;
        benchmark::DoNotOptimize(sum);
        const auto t2 = std::chrono::steady_clock::now();
        bare += Seconds(t1 - t0);
        rules += Seconds(t2 - t1);
    }
    allocations = t_allocations;
    t_allocations = 0;
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bare * 1e6 / n;
    state.counters["cd_us"] = rules * 1e6 / n;
    state.counters["ratio"] = rules / bare;
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / (n * 40);
}
BENCHMARK(BM_PropCooldown40);

}  // namespace

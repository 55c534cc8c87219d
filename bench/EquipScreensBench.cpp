// The equipment screens with 300 and 1,000 owned pieces over the shipped configuration:
// - the merge screen's list for one refresh (every piece that fits, dressed first, each with its
//   merge tip, and the materials), beside a bare pass over the same pieces: the tips read one
//   index built per refresh, so the ratio stays flat from 300 to 1,000 pieces ("ratio");
// - the merge screen filled in the running game (one cell a frame, each frame drawn by the
//   headless renderer) beside as many frames of the hub at rest, which headless are kept rather
//   than drawn again ("frame_ms" against "hub_frame_ms");
// - 1,000 and 4,000 pieces added and removed through the smallest-free-id rule, beside the same
//   inserts and erases on the bare map ("ratio": a set of free ids, no scan per add).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/BenchPlayer.h"
#include "core/UIManager.h"
#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/progression/EquipList.h"
#include "ui/progression/UIEquipMerge.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::string ShippedConfig() {
    const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
    std::ifstream f(entry ? entry->path : std::string(), std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

// n pieces cycling through the shipped templates (every part, quality and quality level), a
// few worn, and some blueprints held.
void GivePieces(UserData& user, const ConfigManager& config, int n) {
    std::vector<int32_t> templates;
    for (const auto& row : config.RootData()->EquipTemplate) templates.push_back(row.Id);
    for (int i = 0; i < n; ++i) {
        std::optional<EquipData> piece = config.GetEquipByTemplateId(templates[static_cast<size_t>(i) % templates.size()]);
        piece->level = 1 + i % 30;
        user.AddNewEquip(*piece);
    }
    for (int32_t id = 1; id <= 6 && id <= n; ++id) user.DressedEquip(id);
    for (int32_t money = 401; money <= 406; ++money) user.moneys()[money] = 3;
}

struct MergeWorld : BenchPlayer {
    explicit MergeWorld(int n) {
        engine::Log::SetEnabled(false);
        config.LoadConfigText(ShippedConfig());
        records["ServerEquipData"] = std::make_shared<ServerEquipData>();
        records["ServerMoneyData"] = std::make_shared<ServerMoneyData>();
        records["ServerSkinData"] = std::make_shared<ServerSkinData>();
        records["ServerTaskData"] = std::make_shared<ServerTaskData>();
        MakeUser();
        UserData::SetCurrent(user.get());
        GivePieces(*user, config, n);
    }
    ~MergeWorld() { UserData::SetCurrent(nullptr); }
};

void BM_MergeListRatio(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MergeWorld world(n);
    // For scale, once: each cell asking its own check, as a tip per cell would (quadratic).
    const auto q0 = std::chrono::steady_clock::now();
    int64_t sink = 0;
    for (const EquipData* e : world.user->GetEquipDatas()) sink += e->CheckUpQuality() ? 1 : 0;
    const double perCell = Seconds(std::chrono::steady_clock::now() - q0);
    double bare = 0, list = 0;
    std::vector<EquipData> copies;
    copies.reserve(static_cast<size_t>(n));
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // The bare pass: every piece copied and its two rows looked up once.
        copies.clear();
        for (const EquipData* e : world.user->GetEquipDatas()) {
            copies.push_back(*e);
            sink += copies.back().Part() + (copies.back().QualityUpgradeConfig() ? 1 : 0);
        }
        const auto t1 = std::chrono::steady_clock::now();
        const UIEquipMerge::MergeList shown = UIEquipMerge::BuildList(*world.user, 0, -1, {});
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(shown.tips.size());
        bare += Seconds(t1 - t0);
        list += Seconds(t2 - t1);
    }
    benchmark::DoNotOptimize(sink);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["pieces"] = n;
    state.counters["bare_us"] = bare * 1e6 / iterations;
    state.counters["list_us"] = list * 1e6 / iterations;
    state.counters["per_piece_ns"] = list * 1e9 / iterations / n;
    state.counters["ratio"] = list / bare;
    state.counters["per_cell_check_us"] = perCell * 1e6;
}
BENCHMARK(BM_MergeListRatio)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The running game: the merge screen opened over the hub fills its list a cell a frame.
void BM_MergeScreenFill(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BenchGame game;
    UserData* user = GameRoot::Instance() ? GameRoot::Instance()->userData.get() : nullptr;
    if (!game.home() || !user || !UserData::CurrentConfig()) {
        state.SkipWithError("the home screens did not open");
        return;
    }
    GivePieces(*user, *UserData::CurrentConfig(), n);
    double hub = 0, fill = 0;
    int frames = 0;
    for (auto _ : state) {
        UIManager::Instance()->OpenUI(UIEquipMerge::Key, {});
        for (int i = 0; i < 10 && !UIManager::Instance()->GetUI(UIEquipMerge::Key); ++i) game.Step();
        auto* merge = dynamic_cast<UIEquipMerge*>(UIManager::Instance()->GetUI(UIEquipMerge::Key));
        EquipList* list = merge ? merge->list.Get() : nullptr;
        if (!list) {
            state.SkipWithError("the merge screen did not open");
            return;
        }
        frames = 0;
        const auto t0 = std::chrono::steady_clock::now();
        while (list->Filling() && frames < 4 * n) {
            game.Step();
            ++frames;
        }
        const auto t1 = std::chrono::steady_clock::now();
        UIManager::Instance()->CloseUI(UIEquipMerge::Key);
        game.Step();
        const auto t2 = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) game.Step();
        const auto t3 = std::chrono::steady_clock::now();
        fill += Seconds(t1 - t0);
        hub += Seconds(t3 - t2);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["pieces"] = n;
    state.counters["frames"] = frames;
    state.counters["fill_ms"] = fill * 1e3 / iterations;
    state.counters["frame_ms"] = fill * 1e3 / iterations / std::max(frames, 1);
    state.counters["hub_frame_ms"] = hub * 1e3 / iterations / std::max(frames, 1);
}
BENCHMARK(BM_MergeScreenFill)->Arg(300)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AddRemovePiecesRatio(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MergeWorld world(0);
    const EquipData piece = *world.config.GetEquipByTemplateId(1101);
    double bare = 0, rule = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        EquipMap map;
        for (int32_t id = 1; id <= n; ++id) map[id] = piece;
        for (int32_t id = 2; id <= n; id += 2) map.erase(id);
        for (int32_t id = 2; id <= n; id += 2) map[id] = piece;
        benchmark::DoNotOptimize(map.size());
        const auto t1 = std::chrono::steady_clock::now();
        // Every second piece removed, then as many added: each add takes the smallest free id.
        world.user->equipDatas().clear();
        for (int i = 0; i < n; ++i) world.user->AddNewEquip(piece);
        for (int32_t id = 2; id <= n; id += 2) world.user->RemoveEquip(id);
        for (int i = 0; i < n / 2; ++i) world.user->AddNewEquip(piece);
        benchmark::DoNotOptimize(world.user->GetNextAvailableId());
        const auto t2 = std::chrono::steady_clock::now();
        bare += Seconds(t1 - t0);
        rule += Seconds(t2 - t1);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["pieces"] = n;
    state.counters["bare_us"] = bare * 1e6 / iterations;
    state.counters["rule_us"] = rule * 1e6 / iterations;
    state.counters["ratio"] = rule / bare;
}
BENCHMARK(BM_AddRemovePiecesRatio)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace

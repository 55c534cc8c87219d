// The equipment badge checks and the inventory sort over 500 owned items, with stat sheets and
// quality rules of full size; these run on every money and equipment change.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench/BenchPlayer.h"
#include "config/ConfigManager.h"
#include "player/UserData.h"

namespace {

// Builds one player in memory from generated JSON sheets and hand-filled records, then times three
// calls on it. The constructor loads the sheets, fills the records, makes the user and sets it as
// current; the destructor clears the current user while the object still exists. Each benchmark
// builds its own world before its loop, so setup is not timed.
struct EquipBenchWorld : BenchPlayer {

    EquipBenchWorld() {
        std::string doc = "{\"Equip\":[";
        for (int id = 1; id <= 60; ++id)
            doc += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) + ",\"part\":" +
                   std::to_string(1 + id % 6) + "}";
        doc += "],\"MoneyConfig\":[";
        // Ids 41 to 60 are the materials; the six that every upgrade row lists, 41 to 46, carry
        // qualities 5, 0, 1, 2, 3 and 4, one of each.
        for (int id = 1; id <= 60; ++id)
            doc += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                   ",\"equipMaterial\":" + (id > 40 ? "1" : "0") + ",\"quality\":" + std::to_string(id % 6) + "}";
        doc += "],\"QualityUpgrade\":[";
        const int steps[][2] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 1},
                                {5, 2}, {5, 3}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}};
        for (size_t i = 0; i < std::size(steps); ++i) {
            // The last step has no successor, so its next pair is written as 0, 0, which also
            // keeps steps[i + 1] inside the array. Row {4, 2} points to {5, 0}.
            const bool top = i + 1 == std::size(steps);
            doc += (i ? "," : "") + std::string("{\"quality\":") + std::to_string(steps[i][0]) + ",\"level\":" +
                   std::to_string(steps[i][1]) + ",\"nextQuality\":" + (top ? "0" : std::to_string(steps[i + 1][0])) +
                   ",\"nextLevel\":" + (top ? "0" : std::to_string(steps[i + 1][1])) +
                   ",\"num\":9,\"equality\":" + (i == 2 ? "1" : "0") + ",\"splitMaterials\":[41,42,43,44,45,46]}";
        }
        doc += "],\"LevelKingWeaponAtk\":[";
        for (int level = 1; level <= 200; ++level)
            doc += (level > 1 ? "," : "") + std::string("{\"level\":") + std::to_string(level) + ",\"q10\":1.5,\"q64\":9}";
        doc += "]}";
        config.LoadConfigText(doc);

        auto equip = std::make_shared<ServerEquipData>();
        for (int id = 1; id <= 500; ++id) {
            EquipData& e = equip->equipDatas[id];
            e.id = id;
            // 60 is a multiple of 6, so pieces sharing a template share a quality: ids 7 and 67
            // are both template 8, quality 2.
            e.equipId = 1 + id % 60;
            e.quality = 1 + id % 6;
            e.level = 1 + id % 200;
            e.tier = 1;
        }
        records["ServerEquipData"] = equip;
        records["ServerMoneyData"] = std::make_shared<ServerMoneyData>();
        records["ServerSkinData"] = std::make_shared<ServerSkinData>();
        MakeUser();
        UserData::SetCurrent(user.get());
    }
    ~EquipBenchWorld() { UserData::SetCurrent(nullptr); }
};

void BM_CheckManualMergeEquip(benchmark::State& state) {
    EquipBenchWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(world.user->CheckManualMergeEquip());
}
BENCHMARK(BM_CheckManualMergeEquip);

void BM_CheckAutoMergeEquip(benchmark::State& state) {
    EquipBenchWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(world.user->CheckAutoMergeEquip());
}
BENCHMARK(BM_CheckAutoMergeEquip);

void BM_SortEquipsByQuality(benchmark::State& state) {
    EquipBenchWorld world;
    // Fetched once outside the loop and const, so each pass sorts the same input order.
    const auto all = world.user->GetEquipDatas();
    for (auto _ : state) benchmark::DoNotOptimize(world.user->SortEquips(all, SortType::Quality, true));
}
BENCHMARK(BM_SortEquipsByQuality);

}  // namespace

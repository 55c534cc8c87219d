// The facility badges (upgrade and skin) and the facility card sums over 40 kinds with 20
// upgrade rows and 4 skins of 10 levels each; the badges run on every money and equipment
// change. The skin badge is measured with the lookup indexes and with plain scans.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench/BenchPlayer.h"
#include "config/ConfigManager.h"
#include "engine/Log.h"
#include "player/UserData.h"

namespace {

// Times two badge checks and one property sum on a player built in memory: the constructor
// generates the sheets as JSON text, loads them, fills the records and makes the user last. The
// kind number p ties the data together, returning in skin ids, upgrade rows and record keys. Each
// benchmark makes its own world ahead of its loop, which keeps construction out of the timing.
struct FacilityBenchWorld : BenchPlayer {

    FacilityBenchWorld() {
        engine::Log::SetEnabled(false);
        std::string props, levels, upgrades, skins, skinLevels, chooses;
        // Puts a comma before every row but a sheet's first, so the nested loops can fill several
        // sheets at once and each still joins into a valid JSON array.
        const auto add = [](std::string& sheet, const std::string& row) { sheet += (sheet.empty() ? "" : ",") + row; };
        for (int c = 1; c <= 20; ++c)
            add(chooses, "{\"id\":" + std::to_string(c) + ",\"func\":\"Atk,Hp\",\"funcValue\":\"1,2\"}");
        for (int p = 1; p <= 40; ++p) {
            const std::string id = std::to_string(p);
            add(props, "{\"id\":" + id + ",\"type\":" + std::to_string(p % 2) + ",\"weight\":10}");
            add(levels, "{\"id\":" + id + ",\"level\":1}");
            // Level lv points at choose row lv, so these 20 rows need the 20 choose rows made
            // above.
            for (int lv = 1; lv <= 20; ++lv)
                add(upgrades, "{\"id\":" + id + ",\"level\":" + std::to_string(lv) +
                                  ",\"money1\":2,\"money1NumA\":1000000,\"money2\":3,\"money2Num\":5,\"chooseId\":" +
                                  std::to_string(lv) + "}");
            // Skin ids are p * 100 + s: kind 7 owns 700 to 703, and 700 is its default.
            for (int s = 0; s < 4; ++s) {
                const std::string skin = std::to_string(p * 100 + s);
                add(skins, "{\"skinId\":" + skin + ",\"propId\":" + id + ",\"default\":" + (s == 0 ? "1" : "0") +
                               ",\"unlockType\":" + (s == 0 ? "0" : "1") + ",\"moneyId\":6,\"moneyNum\":1000000}");
                for (int lv = 1; lv <= 10; ++lv)
                    add(skinLevels, "{\"skinId\":" + skin + ",\"level\":" + std::to_string(lv) +
                                        ",\"moneyId\":16,\"moneyNum\":1000000}");
            }
        }
        config.LoadConfigText("{\"Prop\":[" + props + "],\"PropLevel\":[" + levels + "],\"PropUpgrades\":[" + upgrades +
                              "],\"PropSkin\":[" + skins + "],\"PropSkinLevel\":[" + skinLevels + "],\"Choose\":[" +
                              chooses + "],\"MoneyConfig\":[{\"id\":2},{\"id\":3},{\"id\":6},{\"id\":16}]}");

        auto collects = std::make_shared<ServerCollectsData>();
        auto facility = std::make_shared<ServerFacilityData>();
        for (int p = 1; p <= 40; ++p) {
            collects->collects[p * 1000 + 1] = false;
            // Gives levels 1 to 15, under the 20 upgrade rows, so each kind still has a next row:
            // kind 14 stands at 15, kind 15 at 1.
            facility->facilityLevel[p] = 1 + p % 15;
            facility->skinUnlockDic[p * 100] = true;
            // Gives 0 to 9, short of the 10 skin levels, so a further row exists for each default
            // skin.
            facility->skinLevelDic[p * 100] = p % 10;
        }
        records["ServerCollectsData"] = collects;
        records["ServerFacilityData"] = facility;
        records["ServerMoneyData"] = std::make_shared<ServerMoneyData>();
        MakeUser();
    }
};

// Nothing is affordable, so every kind is walked.
void BM_FacilityCanUpgrade(benchmark::State& state) {
    FacilityBenchWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(world.user->FacilityCanUpgrade());
}
BENCHMARK(BM_FacilityCanUpgrade);

void BM_FacilitySkinCanUpgrade(benchmark::State& state) {
    FacilityBenchWorld world;
    // Set after loading and before timing; argument 1 turns the indexes on, 0 off, over the same
    // data.
    world.config.SetLookupIndexes(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(world.user->FacilitySkinCanUpgrade());
}
BENCHMARK(BM_FacilitySkinCanUpgrade)->Arg(1)->Arg(0);

void BM_GetPropPropertyByChooseKey(benchmark::State& state) {
    FacilityBenchWorld world;
    // All 20 choose rows carry Atk, so the key is present whichever rows a kind's level reaches.
    for (auto _ : state) benchmark::DoNotOptimize(world.user->GetPropPropertyByChooseKey("Atk"));
}
BENCHMARK(BM_GetPropPropertyByChooseKey);

}  // namespace

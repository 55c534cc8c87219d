// Save records: JSON writing, the file text (Base64) and the fill from JSON, for a record of the
// size the game's biggest kinds reach (a few hundred list items).
#include <benchmark/benchmark.h>

#include "online/NakamaStorage.h"
#include "online/NakamaStorageReader.h"
#include "online/NakamaUtils.h"
#include "online/ServerBaseData.h"

namespace {

struct BenchItem {
    int32_t id = 0;
    int32_t level = 0;
    std::string kind;
};
KEEPLINE_SAVE_VALUE(BenchItem, id, level, kind)

class BenchRecord : public ServerBaseData {
public:
    int32_t stage = 0;
    std::vector<BenchItem> items;
    std::map<std::string, int32_t> counters;
    KEEPLINE_SAVE_RECORD(BenchRecord, stage, items, counters)
};

BenchRecord MakeRecord() {
    BenchRecord r;
    r.stage = 42;
    for (int i = 0; i < 300; ++i) r.items.push_back({i, i % 20, "equip_" + std::to_string(i % 7)});
    for (int i = 0; i < 50; ++i) r.counters["task_" + std::to_string(i)] = i * 3;
    return r;
}

void BM_SaveRecordToFileText(benchmark::State& state) {
    const BenchRecord r = MakeRecord();
    NakamaStorageBase64EncryptionHandler handler;
    for (auto _ : state) benchmark::DoNotOptimize(handler.Encrypt(r.ToJsonText()));
}
BENCHMARK(BM_SaveRecordToFileText);

void BM_SaveRecordFromFileText(benchmark::State& state) {
    NakamaStorageBase64EncryptionHandler handler;
    const std::string text = handler.Encrypt(MakeRecord().ToJsonText());
    for (auto _ : state) {
        BenchRecord r;
        NakamaStorageReader::FillFromRawData(r, handler.Decrypt(text));
        benchmark::DoNotOptimize(r.items.size());
    }
}
BENCHMARK(BM_SaveRecordFromFileText);

}  // namespace

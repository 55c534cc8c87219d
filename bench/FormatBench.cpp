/*
 * Measures text formatting and dictionary upkeep. The formatting loops change their input after
 * each call, so successive calls get different arguments. The string or sum a pass yields goes to
 * DoNotOptimize, so the compiler cannot drop the work as unused.
 */
#include <benchmark/benchmark.h>

#include "engine/Dictionary.h"
#include "engine/Format.h"

static void BM_FormatComposite(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        auto s = engine::Format("{0:D2}:{1:D2}:{2:D2} ({3})", i % 24, i % 60, 7, "left");
        benchmark::DoNotOptimize(s);
        ++i;
    }
}
BENCHMARK(BM_FormatComposite);

static void BM_FormatTwoDecimals(benchmark::State& state) {
    double v = 1.005;
    for (auto _ : state) {
        auto s = engine::ToString(v, "0.00");
        benchmark::DoNotOptimize(s);
        v += 0.001;
    }
}
BENCHMARK(BM_FormatTwoDecimals);

static void BM_FormatGeneralFloat(benchmark::State& state) {
    float v = 12.5f;
    for (auto _ : state) {
        auto s = engine::ToString(v);
        benchmark::DoNotOptimize(s);
        v += 0.25f;
    }
}
BENCHMARK(BM_FormatGeneralFloat);

static void BM_DictionaryInsertEraseIterate(benchmark::State& state) {
    engine::Dictionary<int, int> d;
    for (int k = 0; k < 1000; ++k) d[k] = k;
    int next = 1000;
    for (auto _ : state) {
        // Slides a window of keys: the first pass erases 0 and adds 1000, the next erases 1 and
        // adds 1001, so the size stays at 1,000.
        d.erase(next - 1000);
        d[next] = next;
        ++next;
        long sum = 0;
        for (const auto& kv : d) sum += kv.second;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DictionaryInsertEraseIterate);

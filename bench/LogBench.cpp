/*
 * Times single info-level log calls while one capture object lives through the whole run.
 */
#include <benchmark/benchmark.h>

#include "engine/Log.h"

static void BM_LogCaptured(benchmark::State& state) {
    engine::LogCapture capture;
    for (auto _ : state) {
        engine::Log::Info("benchmark line");
        if (state.iterations() % 4096 == 0) capture.Clear();
    }
}
BENCHMARK(BM_LogCaptured);

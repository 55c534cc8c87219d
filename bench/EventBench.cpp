// The event bus is raised far more often than its handlers change: emitting must stay one read,
// one test and the calls.
#include <benchmark/benchmark.h>

#include "core/Event.h"

namespace {

struct Counter : EventListener {
    int n = 0;
    void Hit() { ++n; }
    void Moved(float x) { n += static_cast<int>(x); }
};

void BM_EmitNoSubscribers(benchmark::State& state) {
    Event<> e("bench");
    for (auto _ : state) e.Emit();
}
BENCHMARK(BM_EmitNoSubscribers);

void BM_EmitToHandlers(benchmark::State& state) {
    Event<float> e("bench");
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (auto& c : counters) e += EventHandler<float>::Bind(&c, &Counter::Moved);
    for (auto _ : state) e.Emit(1.0f);
    benchmark::DoNotOptimize(counters.front().n);
}
BENCHMARK(BM_EmitToHandlers)->Arg(1)->Arg(8)->Arg(64);

void BM_SubscribeUnsubscribe(benchmark::State& state) {
    Event<> e("bench");
    std::vector<Counter> counters(16);
    for (auto& c : counters) e += EventHandler<>::Bind(&c, &Counter::Hit);
    Counter extra;
    for (auto _ : state) {
        e += EventHandler<>::Bind(&extra, &Counter::Hit);
        e -= EventHandler<>::Bind(&extra, &Counter::Hit);
    }
}
BENCHMARK(BM_SubscribeUnsubscribe);

}  // namespace

// Frame dispatch, routine resumption and tween updates at 10,000 items; reported per item.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SceneInternals.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

constexpr int kCount = 10000;

class Counter : public Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

std::unique_ptr<Application> MakeApp() {
    return std::make_unique<Application>(LaunchOptions{}, std::make_unique<ManualClock>());
}

// The Update pass alone: one virtual call per live component.
void BM_UpdateDispatch(benchmark::State& state) {
    auto app = MakeApp();
    for (int i = 0; i < kCount; ++i) GameObject::Create("c")->AddComponent<Counter>();
    detail::ComponentLists::RunStarts();
    for (auto _ : state) detail::ComponentLists::RunUpdate();
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ns_per_component"] =
        benchmark::Counter(double(kCount) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch);

// A whole frame of the loop with 10,000 updating components.
void BM_FrameWithComponents(benchmark::State& state) {
    auto app = MakeApp();
    for (int i = 0; i < kCount; ++i) GameObject::Create("c")->AddComponent<Counter>();
    for (auto _ : state) app->StepSeconds(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ns_per_component"] =
        benchmark::Counter(double(kCount) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithComponents);

Routine Forever(int& n) {
    for (;;) {
        ++n;
        co_await NextFrame();
    }
}

void BM_RoutineResume(benchmark::State& state) {
    auto app = MakeApp();
    auto* owner = GameObject::Create("owner")->AddComponent<Counter>();
    int n = 0;
    for (int i = 0; i < kCount; ++i) owner->StartRoutine(Forever(n));
    app->StepSeconds(1.0 / 60);
    for (auto _ : state) {
        state.PauseTiming();
        TimeDriver::BeginFrame(1.f / 60);  // a new frame number, nothing else
        state.ResumeTiming();
        Routines::ResumeAfterUpdate();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ns_per_routine"] =
        benchmark::Counter(double(kCount) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume);

void BM_TweenUpdate(benchmark::State& state) {
    auto app = MakeApp();
    for (int i = 0; i < kCount; ++i) {
        Transform* t = GameObject::Create("t")->transform();
        Tweens::LocalMove(t, {10, 10, 0}, 1).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) Tweens::Update(1.f / 60, 1.f / 60);
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ns_per_tween"] =
        benchmark::Counter(double(kCount) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenUpdate);

}  // namespace

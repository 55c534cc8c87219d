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

// Does almost nothing per update, so the measured time is mostly the cost of reaching the
// component.
class Counter : public Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// Items per second and nanoseconds per item under `name`.
void ReportPerItem(benchmark::State& state, double items, const char* name) {
    state.SetItemsProcessed(static_cast<int64_t>(items) * state.iterations());
    // The rate is items per second, and kInvert turns it into seconds per item: 10,000 items in a
    // pass of 100 microseconds show as 10 ns.
    state.counters[name] =
        benchmark::Counter(items * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

std::unique_ptr<Application> MakeApp() {
    return std::make_unique<Application>(LaunchOptions{}, std::make_unique<ManualClock>());
}

// The Update pass alone: one virtual call per live component.
void BM_UpdateDispatch(benchmark::State& state) {
    auto app = MakeApp();
    for (int i = 0; i < kCount; ++i) GameObject::Create("c")->AddComponent<Counter>();
    // Runs before the loop, so the start pass is not counted as update time.
    detail::ComponentLists::RunStarts();
    for (auto _ : state) detail::ComponentLists::RunUpdate();
    ReportPerItem(state, double(kCount), "ns_per_component");
}
BENCHMARK(BM_UpdateDispatch);

// A whole frame of the loop with 10,000 updating components.
void BM_FrameWithComponents(benchmark::State& state) {
    auto app = MakeApp();
    for (int i = 0; i < kCount; ++i) GameObject::Create("c")->AddComponent<Counter>();
    for (auto _ : state) app->StepSeconds(1.0 / 60);
    ReportPerItem(state, double(kCount), "ns_per_component");
}
BENCHMARK(BM_FrameWithComponents);

// Never finishes; each resume adds one and suspends again. The count is held by reference, so the
// caller's int must outlive every resume.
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
    // One untimed frame, so the loop begins with routines that have already been through a frame.
    app->StepSeconds(1.0 / 60);
    for (auto _ : state) {
        // Keeps the frame change out of the measurement. Pausing and resuming the timer has a cost
        // of its own, which is spread over 10,000 routines.
        state.PauseTiming();
        TimeDriver::BeginFrame(1.f / 60);  // a new frame number, nothing else
        state.ResumeTiming();
        Routines::ResumeAfterUpdate();
    }
    ReportPerItem(state, double(kCount), "ns_per_routine");
}
BENCHMARK(BM_RoutineResume);

void BM_TweenUpdate(benchmark::State& state) {
    auto app = MakeApp();
    for (int i = 0; i < kCount; ++i) {
        Transform* t = GameObject::Create("t")->transform();
        // A move of duration 1 would be over after about 60 updates of 1/60. Looping back and
        // forth keeps all the tweens working however many iterations run.
        Tweens::LocalMove(t, {10, 10, 0}, 1).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) Tweens::Update(1.f / 60, 1.f / 60);
    ReportPerItem(state, double(kCount), "ns_per_tween");
}
BENCHMARK(BM_TweenUpdate);

}  // namespace

namespace {

// World placement of 10,000 leaves four levels deep, as a renderer reads it each frame.
void BM_WorldMatrixDepth4(benchmark::State& state) {
    auto app = MakeApp();
    std::vector<Transform*> leaves;
    // 1,000 chains of a, b and c with ten leaves under each c make the 10,000 leaves. The rotation
    // on a and the scale on b give every leaf a parent placement that is not the identity.
    for (int i = 0; i < kCount / 10; ++i) {
        GameObject* a = GameObject::Create("a");
        a->transform()->SetLocalEulerZ(30);
        GameObject* b = GameObject::Create("b", a);
        b->transform()->SetLocalScale({2, 2, 1});
        GameObject* c = GameObject::Create("c", b);
        for (int k = 0; k < 10; ++k) leaves.push_back(GameObject::Create("leaf", c)->transform());
    }
    // Nothing moves between passes, so this times repeated reads of an unchanged hierarchy.
    for (auto _ : state)
        for (Transform* t : leaves) benchmark::DoNotOptimize(t->localToWorld());
    // Counts the leaves alone; the 3,000 parents above them are not in the divisor.
    ReportPerItem(state, double(leaves.size()), "ns_per_transform");
}
BENCHMARK(BM_WorldMatrixDepth4);

}  // namespace

// One step of the battle's crowd core at 250, 1,000 and 4,000 agents of two camps walking at each
// other, started apart (goals: at most 1 ms at 1,000, at most 4.5× that at 4,000), beside the
// bare all-pairs step at 250 (every agent checked against every other, no tree, no linear
// program) in the same run; BM_CrowdGrowth times the 1,000 and the 4,000 in one loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "battle/units/Orca.h"

namespace {

// Two camps walking at each other, as a wave meets the defenders: agents start apart (a grid
// 0.8 apart with a little jitter, their radius 0.35), 12 abreast across the battlefield's
// width, the first half below walking up and the second half above walking down, 2 apart.
// The column grows with the count, so the density every agent meets stays the same.
orca::Simulator Crowd(int n) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> jitter(-0.04f, 0.04f);
    constexpr int kAbreast = 12;
    constexpr float kSpacing = 0.8f;
    orca::Simulator sim;
    const int half = n / 2;
    for (int i = 0; i < n; ++i) {
        const bool up = i < half;
        const int k = up ? i : i - half;
        const float x = -4.4f + kSpacing * static_cast<float>(k % kAbreast);
        const float row = kSpacing * static_cast<float>(k / kAbreast);
        orca::Agent a;
        a.position = {x + jitter(rng), (up ? -1 - row : 1 + row) + jitter(rng)};
        a.prefVelocity = {0, up ? 1.0f : -1.0f};
        a.radius = 0.35f;
        a.maxSpeed = 1.2f;
        a.neighborDist = 2;
        a.maxNeighbors = 8;
        sim.agents.push_back(a);
    }
    return sim;
}

void BM_CrowdStep(benchmark::State& state) {
    orca::Simulator sim = Crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sim.Step(0.02f);
        benchmark::DoNotOptimize(sim.agents.data());
    }
}
BENCHMARK(BM_CrowdStep)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The growth goal measured in one loop: a step of 1,000 agents and a step of 4,000 in turn, so
// that machine noise hits both alike; "growth" is the 4,000's over the 1,000's (goal: at most
// 4.5). A fixed count of steps (4 s of walking), so that both crowds go from apart through
// meeting the other camp the same way on every run.
void BM_CrowdGrowth(benchmark::State& state) {
    orca::Simulator small = Crowd(1000), large = Crowd(4000);
    double smallSeconds = 0, largeSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        small.Step(0.02f);
        benchmark::DoNotOptimize(small.agents.data());
        const auto t1 = std::chrono::steady_clock::now();
        large.Step(0.02f);
        benchmark::DoNotOptimize(large.agents.data());
        const auto t2 = std::chrono::steady_clock::now();
        smallSeconds += std::chrono::duration<double>(t1 - t0).count();
        largeSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["step_1000_us"] = smallSeconds * 1e6 / n;
    state.counters["step_4000_us"] = largeSeconds * 1e6 / n;
    state.counters["growth"] = largeSeconds / smallSeconds;
}
BENCHMARK(BM_CrowdGrowth)->Iterations(200)->Unit(benchmark::kMillisecond);

// Baseline: the naive neighbour scan alone, every pair once per step.
void BM_AllPairsStep(benchmark::State& state) {
    orca::Simulator sim = Crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (std::size_t i = 0; i < sim.agents.size(); ++i) {
            orca::Vec2 push;
            for (std::size_t j = 0; j < sim.agents.size(); ++j) {
                if (i == j) continue;
                const orca::Vec2 d = sim.agents[i].position - sim.agents[j].position;
                const float dist = orca::AbsSq(d);
                if (dist < 4 && dist > 1e-6f) push = push + d / dist;
            }
            sim.agents[i].newVelocity = sim.agents[i].prefVelocity + push * 0.01f;
        }
        for (orca::Agent& a : sim.agents) a.position = a.position + a.newVelocity * 0.02f;
        benchmark::DoNotOptimize(sim.agents.data());
    }
}
BENCHMARK(BM_AllPairsStep)->Arg(250)->Unit(benchmark::kMicrosecond);

}  // namespace

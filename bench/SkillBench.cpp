// The skills' share of a battle frame, each beside a same-run baseline: one frame with 300
// enemies and 20 player units holding ranged special skills (fireballs, piercing bolts,
// boulders) beside the same frame with the 300 enemies alone; and one frame of 500 shots in
// flight beside 50 (the growth from 50 to 500 should stay about linear).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/ArrowBullet.h"
#include "battle/skills/BaseBullet.h"
#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "tools/skill_sandbox/SkillSandbox.h"

namespace {

std::string Document() {
    const engine::CatalogueEntry* entry = engine::AssetCatalogue::Main().Find("config");
    std::ifstream f(entry ? entry->path : std::string(), std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

std::string Point(const char* word, const std::string& name, const char* kind, float x, float y) {
    char line[128];
    std::snprintf(line, sizeof line, "%s %s %s %.2f %.2f", word, name.c_str(), kind, x, y);
    return line;
}

// 300 enemies over the upper field; with holders, 20 player units with ranged skills below.
void Battle(skill_sandbox::Session& s, bool holders) {
    s.Load(Document());
    // Held in place and tough enough that the holders kill few of them during the run, so both
    // arms step about the same crowd.
    for (int i = 0; i < 300; ++i) {
        const std::string name = "e" + std::to_string(i);
        s.Line(Point("unit", name, "e03", -6.5f + 0.45f * static_cast<float>(i % 30),
                     3.0f + 0.9f * static_cast<float>(i / 30)));
        s.Line("hold " + name);
    }
    if (!holders) return;
    const int skills[] = {1041, 1011, 1033, 1023};
    for (int i = 0; i < 20; ++i) {
        const std::string name = "p" + std::to_string(i);
        s.Line(Point("unit", name, "m_feix", -6 + 0.6f * static_cast<float>(i), -3));
        s.Line("skill " + name + " " + std::to_string(skills[i % 4]));
    }
}

void BM_BattleFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    skill_sandbox::Session s;
    Battle(s, state.range(0) != 0);
    for (int i = 0; i < 100; ++i) s.Frame();  // into the fight
    for (auto _ : state) s.Frame();
}
// Arg 0: the 300 enemies alone (baseline); arg 1: with the 20 skill holders.
BENCHMARK(BM_BattleFrame)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMicrosecond);

// Shot i of a grid of apart shots (no two overlap) below the field, rows of 50. The rows stand
// farther apart than a shot flies in a frame (about 0.26) beyond its width (0.3), so a shot that
// has moved never meets the one behind it that has not yet: the 50 of the baseline are one row,
// and each shot of the 500 meets the same two neighbours' boxes as each of the 50.
engine::Vector2 Spot(int i) {
    return {-8.75f + 0.35f * static_cast<float>(i % 50), -10 - 0.8f * static_cast<float>(i / 50)};
}

void BM_ShotsInFlight(benchmark::State& state) {
    engine::LogCapture quiet;
    skill_sandbox::Session s;
    s.Load(Document());
    s.Line("unit archer m_feix 0 -11");
    s.Line("hold archer");
    BaseSkill* skill = s.SkillOf("archer");
    const int n = static_cast<int>(state.range(0));
    BulletData data;
    data.forceWindow = false;  // they fly on for the whole run
    std::vector<ArrowBullet*> shots;
    for (int i = 0; i < n; ++i)
        shots.push_back(BaseBullet::Fire<ArrowBullet>(skill, skill->data->Prefab.str(), Spot(i), data, {0, -1}));
    // Every 100 frames (about 26 units of flight) the shots are put back where they started, untimed:
    // both arms fly the same stretch however many frames each runs (far from the origin, floats
    // grow coarse and the boxes' margins with them).
    int frames = 0;
    for (auto _ : state) {
        s.Frame();
        if (++frames % 100) continue;
        state.PauseTiming();
        for (int i = 0; i < n; ++i)
            if (shots[static_cast<size_t>(i)])
                shots[static_cast<size_t>(i)]->transform()->SetLocalPosition({Spot(i).x, Spot(i).y, 0});
        state.ResumeTiming();
    }
    state.counters["active"] = BaseBullet::ActiveCount();
}
// 50 is the baseline of the growth to 500.
BENCHMARK(BM_ShotsInFlight)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

// The battle's fixed step as a wave plays it, with real props and real shots: `n` units of both
// camps (enemies above walking down, the player's minions below), and 40 props along the bottom
// (catapults and trebuchets of the shipped configuration) firing their own shots at the enemies,
// through the skill sandbox's battle, 100 steps once the fight is on. 500 units beside 2,000 in
// the same binary (goals: at most 2 ms; 2,000 at most 4.5× 500); "shots_in_flight" (a step's
// mean), "units_mean" (the registry of both camps, a step's mean: the 2,000 step holds about 4.1
// times the 500's) and "units_left" (enemies at the end) say what the steps held. The second
// argument is the share of the field the units stand on, in quarters: 2,000 over the whole stand
// four times as close as 500 do, so each meets four times the others within its reach; 500 on a
// quarter (half as wide, half as deep, the same front line) stand as close as the 2,000, the fair
// baseline of their growth.
void BM_BattleStepRealShots(benchmark::State& state) {
    engine::LogCapture quiet;
    skill_sandbox::Session s;
    s.Load(Document());
    const int n = static_cast<int>(state.range(0));
    const float k = state.range(1) == 1 ? 0.5f : 1.0f;
    for (int i = 0; i < n; ++i) {
        const float x = k * (-4.5f + 9.0f * static_cast<float>((i * 37) % 100) / 100);
        const float y = (i % 2 ? 1.0f : 1.0f - 6.0f * k) + 6.0f * k * static_cast<float>((i * 53) % 100) / 100;
        s.Line(Point("unit", "u" + std::to_string(i), i % 2 ? "e01" : "m_dunb", x, y));
    }
    int props = 0;
    for (int i = 0; i < 40; ++i) {
        char line[128];
        std::snprintf(line, sizeof line, "prop p%d %d %d %.2f %.2f", i, i % 2 ? 202 : 104, 1,
                      -4.0f + 0.2f * static_cast<float>(i), 0.5f - 0.5f * static_cast<float>(i % 4));
        props += s.Line(line);
        s.Line("skill p" + std::to_string(i) + (i % 2 ? " 1033" : " 1011"));
    }
    if (props != 40) state.SkipWithError("the props could not be placed");
    for (int i = 0; i < 100; ++i) s.Frame();  // into the fight
    double shots = 0;
    double registered = 0;
    auto* controller = dynamic_cast<ZombieController*>(BattleRoot::Current().zombieController);
    for (auto _ : state) {
        s.Frame();
        shots += BaseBullet::ActiveCount();
        if (controller) registered += static_cast<double>(controller->zombies.size());
    }
    state.counters["shots_in_flight"] = shots / static_cast<double>(state.iterations());
    state.counters["units_mean"] = registered / static_cast<double>(state.iterations());
    if (auto* units = dynamic_cast<ZombieController*>(BattleRoot::Current().zombieController))
        state.counters["units_left"] = units->ZombieCount();
}
BENCHMARK(BM_BattleStepRealShots)
    ->Args({500, 4})
    ->Args({2000, 4})
    ->Args({500, 1})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

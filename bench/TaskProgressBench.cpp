// Task progress over a wave of 300 kills (one report per kill, a boss every 50) against a task
// sheet of full size: 3 systems x 12 task kinds x 10 stages, part of the progress claimed.
// Also the task screen's list of one system.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench/BenchPlayer.h"
#include "config/ConfigManager.h"
#include "player/UserData.h"

namespace {

struct TaskBenchWorld : BenchPlayer {

    TaskBenchWorld() {
        std::string doc = "{\"Task\":[";
        bool first = true;
        for (int sys = 1; sys <= 3; ++sys)
            for (int type = 1; type <= 12; ++type)
                for (int stage = 1; stage <= 10; ++stage) {
                    const int id = sys * 10000 + type * 100 + stage;
                    doc += (first ? "" : ",") + std::string("{\"id\":") + std::to_string(id) +
                           ",\"sys\":" + std::to_string(sys) + ",\"type\":" + std::to_string(type) +
                           ",\"stage\":" + std::to_string(stage) + ",\"args\":" + std::to_string(50 * stage) +
                           ",\"ids\":[6],\"nums\":[20]}";
                    first = false;
                }
        doc += "]}";
        config.LoadConfigText(doc);
        records["ServerTaskData"] = std::make_shared<ServerTaskData>();
        records["ServerMoneyData"] = std::make_shared<ServerMoneyData>();
        MakeUser();
        // Some kinds are a few stages in, some untouched.
        for (int type = 1; type <= 12; type += 2) {
            user->DoneTaskType(static_cast<TaskType>(type), 1000);
            for (int sys = 1; sys <= 3; ++sys)
                for (int stage = 1; stage <= type % 5; ++stage) user->GetTaskReward(sys * 10000 + type * 100 + stage);
        }
    }
};

void BM_TaskProgressWave300Kills(benchmark::State& state) {
    TaskBenchWorld world;
    for (auto _ : state) {
        for (int kill = 1; kill <= 300; ++kill)
            world.user->DoneTaskType(kill % 50 == 0 ? TaskType::KillBoss : TaskType::KillZombie, 1);
    }
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_TaskProgressWave300Kills);

void BM_TaskProgressList(benchmark::State& state) {
    TaskBenchWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(world.user->GetTaskList(2));
}
BENCHMARK(BM_TaskProgressList);

}  // namespace

// A cold start of the real game as a player waits for it: the executable started headless and
// offline (its frame in memory, UI, configuration, saves, the loading screen), on its own clock
// at 60 frames a second, until the home screens ("UIMain" and "UIBottom") are shown, and
// ended. Beside it, in the same loop, a process that only starts SDL: a small program linked
// with SDL alone (bench/sdl_only), making the same headless frame and leaving. "ratio" is the
// game over that.
// Argument 0: a first start, with a fresh data folder; 1: a returning player's, on the saves
// of a first start. Goal: at most 300 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double seconds = 0;
    double cpuSeconds = 0;
};

// Starts the program, its output thrown away, and waits for it to end.
Run Start(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) envText.emplace_back(*e);
    std::vector<char*> env;
    for (std::string& e : envText) env.push_back(e.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    auto cpu = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    run.cpuSeconds = cpu(usage.ru_utime) + cpu(usage.ru_stime);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void BM_ColdStartToHome(benchmark::State& state) {
    const bool returning = state.range(0) == 1;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("keepline-coldstart-bench-" + std::to_string(::getpid()));
    const std::vector<std::string> game = {KEEPLINE_BIN,   "--headless",    "--offline",
                                           "--data-dir",   data.string(),   "--until-shown",
                                           "UILayer0/UIMain,UILayer1/UIBottom"};
    const std::vector<std::string> sdl = {KEEPLINE_SDL_ONLY_BIN};
    std::filesystem::remove_all(data);
    if (returning && !Start(game).ok) state.SkipWithError("the first start failed");
    double gameSeconds = 0, gameCpu = 0, sdlSeconds = 0;
    for (auto _ : state) {
        if (!returning) std::filesystem::remove_all(data);
        const Run g = Start(game);
        const Run s = Start(sdl);
        if (!g.ok || !s.ok) {
            state.SkipWithError(g.ok ? "the SDL start failed" : "the game did not reach the home screens");
            break;
        }
        gameSeconds += g.seconds;
        gameCpu += g.cpuSeconds;
        sdlSeconds += s.seconds;
    }
    std::filesystem::remove_all(data);
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = gameSeconds * 1000 / n;
    state.counters["game_cpu_ms"] = gameCpu * 1000 / n;
    state.counters["sdl_only_ms"] = sdlSeconds * 1000 / n;
    state.counters["ratio"] = gameSeconds / sdlSeconds;
}
BENCHMARK(BM_ColdStartToHome)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

// keepline-server: the local game server for tests and offline development.
// Reads server.json beside the executable (or --settings FILE), then the flags; serves on a
// loopback address until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <pthread.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "tools/server/LocalServer.h"

namespace {

std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0);
    return self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(localserver::ServerSettings::Usage().c_str(), stdout);
            return 0;
        }
    }
    // Signals are taken by sigwait below, not by whichever server thread they hit.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::filesystem::path exeDir = ExecutableDir(argv[0]);
    localserver::ServerSettings settings;
    settings.dataDir = exeDir / "server-data";
    try {
        settings.ParseArgs(args, exeDir / "server.json");
        localserver::LocalServer server(settings);
        server.Start();
        // The one line on stdout, for scripts and tests that start the server on port 0.
        std::printf("keepline-server listening on %s\n", server.BaseUrl().c_str());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&signals, &signal);
        server.Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "keepline-server: %s\n%s", e.what(),
                     localserver::ServerSettings::Usage().c_str());
        return 1;
    }
    return 0;
}

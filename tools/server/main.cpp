// keepline-server: the local game server for tests and offline development.
// Reads server.json beside the executable (or --settings FILE), then the flags; serves on a
// loopback address until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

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
    std::filesystem::path exeDir = ExecutableDir(argv[0]);
    localserver::ServerSettings settings;
    settings.dataDir = exeDir / "server-data";
    localserver::ServerCommandLine commandLine(settings);
    if (auto exitCode = commandLine.parser().ParseOrExit(argc, argv)) return *exitCode;
    try {
        commandLine.Apply(exeDir / "server.json");
        settings.Validate();
    } catch (const std::invalid_argument& e) {
        // What the server was told cannot serve: a bad settings file or flag value.
        std::fprintf(stderr, "keepline-server: %s\nRun 'keepline-server --help' to see the options.\n", e.what());
        return 2;
    }
    // Signals are taken by sigwait below, not by whichever server thread they hit.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        localserver::LocalServer server(settings);
        server.Start();
        // The one line on stdout, for scripts and tests that start the server on port 0.
        std::printf("keepline-server listening on %s\n", server.BaseUrl().c_str());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&signals, &signal);
        server.Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "keepline-server: %s\n", e.what());
        return 1;
    }
    return 0;
}

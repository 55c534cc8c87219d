/*
 * Formats each message as one line with a UTC time and level, and writes it to the sink or stderr
 * under a mutex shared by all ServerLog objects.
 */
#include "tools/server/ServerLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace localserver {

namespace {
std::mutex logMutex;
}

void ServerLog::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(logMutex);
    sink_ = std::move(sink);
}

void ServerLog::Write(const char* level, const std::string& message) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string line = std::string(stamp) + " [" + level + "] " + message;
    std::lock_guard<std::mutex> lock(logMutex);
    if (sink_) {
        // Runs with logMutex held, so a sink must not log or call SetSink() itself.
        sink_(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace localserver

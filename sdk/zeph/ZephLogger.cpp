/*
 * Filters messages by level and sends the rest to one place: the custom logger if one is set,
 * otherwise the engine log. The level is atomic and the custom logger sits behind a mutex, so both
 * can be changed while other threads log.
 */
#include "sdk/zeph/ZephLogger.h"

#include <atomic>
#include <mutex>

#include "engine/Log.h"

namespace {

std::atomic<int> g_level{static_cast<int>(ZephLogger::LogLevel::Debug)};

struct Custom {
    std::mutex mutex;
    std::shared_ptr<ZephLogger::ICustomLogger> logger;
};

// Never destroyed: the plugin's thread may log while the process ends.
Custom& TheCustom() {
    static Custom* custom = new Custom;
    return *custom;
}

}  // namespace

ZephLogger::LogLevel ZephLogger::CurrentLogLevel() { return static_cast<LogLevel>(g_level.load()); }
void ZephLogger::SetCurrentLogLevel(LogLevel level) { g_level = static_cast<int>(level); }

std::shared_ptr<ZephLogger::ICustomLogger> ZephLogger::CustomLogger() {
    std::lock_guard lock(TheCustom().mutex);
    // The copied shared_ptr keeps the logger alive for the caller even if another thread replaces
    // it meanwhile.
    return TheCustom().logger;
}

void ZephLogger::SetCustomLogger(std::shared_ptr<ICustomLogger> logger) {
    std::lock_guard lock(TheCustom().mutex);
    TheCustom().logger = std::move(logger);
}

void ZephLogger::LogError(const std::string& message) { Log(message, LogLevel::Error); }
void ZephLogger::LogError(const std::exception& failure) { Log(failure.what(), LogLevel::Error); }
void ZephLogger::LogWarning(const std::string& message) { Log(message, LogLevel::Warning); }
void ZephLogger::LogDebug(const std::string& message) { Log(message, LogLevel::Debug); }

void ZephLogger::Reset() {
    SetCurrentLogLevel(LogLevel::Debug);
    SetCustomLogger(nullptr);
}

void ZephLogger::Log(const std::string& message, LogLevel level) {
    const LogLevel current = CurrentLogLevel();
    // None is tested by itself; otherwise a message passes when its level's number is not above
    // the current one.
    if (current == LogLevel::None || current < level) return;
    if (auto custom = CustomLogger()) {
        // The mutex is no longer held here, so the logger may itself call SetCustomLogger without
        // blocking on it.
        custom->Log(TAG, message, level);
        return;
    }
    const std::string line = std::string(TAG) + " " + message;
    switch (level) {
        case LogLevel::Error: engine::Log::Error(line); break;
        case LogLevel::Warning: engine::Log::Warning(line); break;
        // Debug messages land here and go out as Info.
        default: engine::Log::Info(line); break;
    }
}

// The one logger of the ad-network client: every line of the client and of its publisher
// signals goes through it, to the custom logger the publisher SDK's ad layer installs, or else to
// the engine's log, tagged "[ZephSdk]". Callable from any thread.
#pragma once

#include <exception>
#include <memory>
#include <string>

class ZephLogger {
public:
    static constexpr const char* TAG = "[ZephSdk]";
    enum class LogLevel { None = 0, Error = 1, Warning = 2, Debug = 3 };

    class ICustomLogger {
    public:
        virtual ~ICustomLogger() = default;
        virtual void Log(const std::string& tag, const std::string& message, LogLevel level) = 0;
    };

    static LogLevel CurrentLogLevel();
    static void SetCurrentLogLevel(LogLevel level);
    static std::shared_ptr<ICustomLogger> CustomLogger();
    static void SetCustomLogger(std::shared_ptr<ICustomLogger> logger);

    static void LogError(const std::string& message);
    static void LogError(const std::exception& failure);  // its message
    static void LogWarning(const std::string& message);
    static void LogDebug(const std::string& message);

    // Tests: level Debug, no custom logger.
    static void Reset();

private:
    static void Log(const std::string& message, LogLevel level);
};

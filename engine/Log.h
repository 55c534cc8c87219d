// The engine's log: info, warning and error lines to stderr, switchable off, with a capture
// sink for tests. Safe to call from any thread.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Console output on or off; captures still see every line.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Lines below this level are not printed (captures still see them).
    static void SetMinimumLevel(LogLevel level);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// While alive, records every line written on any thread. Nested captures each see the lines.
class LogCapture {
public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Number of lines at this level whose text contains the fragment (empty = every line).
    std::size_t Count(LogLevel level, std::string_view fragment = {}) const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    bool silence_;
    bool wasEnabled_;
};

}  // namespace engine

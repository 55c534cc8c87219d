/*
 * Hands each line first to the registered captures and then, if console output is on and the level
 * is high enough, to stderr. A capture registers itself when built and leaves when destroyed, so
 * its lifetime is the span it records. The sink mutex guards the list of captures, and each
 * capture guards its own lines with a second mutex. Writing takes the sink mutex first and the
 * capture's second, while the reading methods take just the capture's.
 */
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {
namespace {

// A function-local static is built on first use, so logging from another file's static initialiser
// finds a ready mutex.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> c;
    return c;
}
std::atomic<bool> g_enabled{true};
std::atomic<int> g_minimum{0};

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

// The lock is held until the line is printed, so lines from two threads don't mix and a capture
// can't leave the list while it is being written to.
void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(SinkMutex());
    for (LogCapture* c : Captures()) c->Add(level, message);
    if (g_enabled.load(std::memory_order_relaxed) &&
        static_cast<int>(level) >= g_minimum.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                     message.data());
    }
}

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::Enabled() { return g_enabled; }
void Log::SetMinimumLevel(LogLevel level) { g_minimum = static_cast<int>(level); }

// The old console state is saved before it is changed. With two nested silencing captures, the
// inner one saves and restores false, and the outer one brings back true.
LogCapture::LogCapture(bool silenceConsole) : silence_(silenceConsole), wasEnabled_(Log::Enabled()) {
    std::lock_guard lock(SinkMutex());
    Captures().push_back(this);
    if (silence_) g_enabled = false;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(SinkMutex());
    auto& c = Captures();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    if (silence_) g_enabled = wasEnabled_;
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

// Returns a copy, so the caller can walk it while other threads keep logging.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::size_t LogCapture::Count(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine

// The server's log: timestamped lines to stderr, or to a sink that tests install. Never
// given tokens, passwords or keys; request lines carry the path without its query.
#pragma once

#include <functional>
#include <string>

namespace localserver {

class ServerLog {
public:
    using Sink = std::function<void(const std::string& line)>;

    void Info(const std::string& message) { Write("info", message); }
    void Warning(const std::string& message) { Write("warn", message); }
    void Error(const std::string& message) { Write("error", message); }
    // Replaces stderr; an empty sink restores it.
    void SetSink(Sink sink);

private:
    void Write(const char* level, const std::string& message);

    Sink sink_;
};

}  // namespace localserver

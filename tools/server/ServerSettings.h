// What the server is told at start: defaults, then the settings file, then command-line
// flags, each overriding the one before.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/OptionParser.h"

namespace localserver {

// Faults for tests: they apply to the next `requests` requests (-1: every request).
// Each share (0 to 1) picks its requests evenly, drop first, then error, then malformed.
struct FaultSettings {
    int latencyMs = 0;
    double errorShare = 0;      // answer 500 {"code":13}
    double dropShare = 0;       // close the connection without a whole answer
    double malformedShare = 0;  // answer 200 with a body that is not JSON
    int requests = 0;
};

struct ServerSettings {
    std::string host = "127.0.0.1";
    int port = 7350;  // 0 picks a free port
    std::filesystem::path dataDir;
    std::string databaseFile;  // empty: "keepline.db" in dataDir; ":memory:" keeps nothing
    std::string serverKey;
    std::string encryptionKey;         // signs session tokens; empty: random per run
    std::string refreshEncryptionKey;  // signs refresh tokens; empty: random per run
    int tokenExpirySec = 7200;
    int refreshTokenExpirySec = 604800;
    int passwordIterations = 600000;
    int emailCodeExpirySec = 600;
    int maxFriends = 100;
    bool logRequests = true;
    FaultSettings faults;

    // Reads a JSON settings file over the current values; throws on unreadable files.
    void LoadFile(const std::filesystem::path& file);
    // Applies flags; "--settings FILE" is read first wherever it stands. Throws
    // std::invalid_argument on unknown flags or bad values. `defaultSettingsFile` is read
    // when no --settings flag is given and it exists.
    void ParseArgs(const std::vector<std::string>& args,
                   const std::filesystem::path& defaultSettingsFile);
    // Throws std::invalid_argument when the settings cannot serve (no key, a host that is
    // not a loopback address, bad numbers).
    void Validate() const;
    std::string DatabasePath() const;

    static bool IsLoopback(const std::string& host);
    // The -h/--help text: every flag with its meaning and default.
    static std::string Usage();
    static constexpr const char* kDescription =
        "The local game server for tests and offline development: reads server.json beside the executable\n"
        "(or --settings FILE), then the flags, and serves on a loopback address until SIGINT or SIGTERM.";
};

// The server's command line on the engine's parser: --settings names the settings file; every
// other flag is checked as it is read and applied over the file afterwards.
class ServerCommandLine {
public:
    explicit ServerCommandLine(ServerSettings& settings);
    engine::OptionParser& parser() { return parser_; }
    // After a parse that succeeded: reads the settings file (--settings, else `defaultSettingsFile`
    // when it exists), then applies the flags. Throws std::invalid_argument on an unreadable file.
    void Apply(const std::filesystem::path& defaultSettingsFile);

private:
    ServerSettings& settings_;
    engine::OptionParser parser_;
    std::string settingsFile_;
    std::vector<std::function<void()>> apply_;
};

}  // namespace localserver

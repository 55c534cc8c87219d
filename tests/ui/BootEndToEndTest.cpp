// The game executable started headless with its UI dump until the home screens show, offline,
// with no reachable server and against the local game server: each start ends on the home screens
// and logs no error line, and a second start on one data folder plays on with the first one's
// saves. Frames last a fixed 1/60 s of game time and run as fast as the machine goes, so a run
// stops on what it shows, not on a frame count: a sign-in on a loaded machine may take more
// frames than a fixed count allows.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "online/NakamaEnvironment.h"
#include "tests/engine/TempDir.h"

#if KEEPLINE_HAS_SERVER
#include "tools/server/LocalServer.h"
#endif

namespace {

struct Start {
    int status = -1;
    std::string out;
    std::string log;  // the standard error stream

    // Error lines of the log, but the missing language files' (their texts are written later).
    std::vector<std::string> Errors() const {
        static const std::regex languageFile(R"(^\[error\] loading [a-z]+ failed: cannot read .*/lang/[a-z]+\.json$)");
        std::vector<std::string> errors;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("[error]", 0) == 0 && !std::regex_match(line, languageFile)) errors.push_back(line);
        return errors;
    }
    std::size_t Count(const std::string& fragment) const {
        std::size_t n = 0;
        for (auto at = log.find(fragment); at != std::string::npos; at = log.find(fragment, at + 1)) ++n;
        return n;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // A screen is open when the dump lists it, active, right under its layer.
    bool ScreenOpen(const std::string& name) const {
        for (const std::string& line : Lines()) {
            if (line.rfind("start-up:", 0) == 0) continue;
            const std::string path = line.substr(0, line.find(' '));
            const auto slash = path.find('/');
            if (slash != std::string::npos && path.substr(slash + 1) == name &&
                line.find(" active=1") != std::string::npos)
                return true;
        }
        return false;
    }
    // The player named by the start-up road once the player data is ready.
    std::string Player() const {
        const std::string mark = "start-up: player data ready, player ";
        for (const std::string& line : Lines())
            if (line.rfind(mark, 0) == 0) return line.substr(mark.size());
        return {};
    }
};

// `environment` goes before the command (VARIABLE=value …).
Start StartGame(const std::filesystem::path& dataDir, const std::string& options, const std::string& environment = "") {
    TempDir logDir;
    const std::filesystem::path logFile = logDir / "stderr.txt";
    const std::string cmd = environment + " " + std::string(KEEPLINE_BIN) +
                            " --headless --frames 36000 --frame-time 0.0166667 --dump-ui" +
                            " --until-shown UILayer0/UIMain,UILayer1/UIBottom --data-dir '" + dataDir.string() +
                            "' " + options + " 2>'" + logFile.string() + "'";
    Start start;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return start;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) start.out.append(buffer, n);
    start.status = pclose(pipe);
    std::ifstream in(logFile);
    start.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return start;
}

void ExpectHome(const Start& start) {
    EXPECT_EQ(start.status, 0);
    EXPECT_TRUE(start.ScreenOpen("UIMain")) << start.out;
    EXPECT_TRUE(start.ScreenOpen("UIBottom")) << start.out;
    EXPECT_FALSE(start.ScreenOpen("UILoading")) << start.out;
    EXPECT_FALSE(start.Player().empty()) << start.out;
}

TEST(BootEndToEnd, OfflineTwiceOnOneDataFolder) {
    TempDir dir;
    const Start first = StartGame(dir.path(), "--offline");
    ExpectHome(first);
    // The shipped environments stay: the production check has its Prod entry.
    EXPECT_EQ(first.Errors(), std::vector<std::string>{}) << first.log;
    const Start second = StartGame(dir.path(), "--offline");
    ExpectHome(second);
    EXPECT_EQ(second.Player(), first.Player());

    // A fresh folder is a new player.
    TempDir other;
    const Start fresh = StartGame(other.path(), "--offline");
    ExpectHome(fresh);
    EXPECT_NE(fresh.Player(), first.Player());
}

// A start whose servers cannot be reached (every environment on a closed loopback port, as an
// unknown host is on a desktop): no error line, one line saying that the game plays offline.
TEST(BootEndToEnd, AStartWithoutAReachableServerLogsNoErrors) {
    TempDir dir;
    nlohmann::json environments = nlohmann::json::parse(std::ifstream(NakamaServerSettings::ShippedFile()));
    for (auto& e : environments["environments"]) {
        e["scheme"] = "http";
        e["host"] = "127.0.0.1";
        e["port"] = 1;
        e["trustedTimeEndpoint"] = "http://127.0.0.1:1/v2/server_time";
    }
    const std::filesystem::path file = dir / "environments.json";
    std::ofstream(file) << environments.dump();
    const Start start = StartGame(dir / "data", "", "KEEPLINE_ENVIRONMENTS_FILE='" + file.string() + "'");
    ExpectHome(start);
    EXPECT_EQ(start.Errors(), std::vector<std::string>{}) << start.log;
    EXPECT_EQ(start.Count("No game server can be reached"), 1u) << start.log;
}

#if KEEPLINE_HAS_SERVER
TEST(BootEndToEnd, AgainstTheLocalServerTwiceOnOneDataFolder) {
    // Declared before the server, which logs until it has stopped.
    std::mutex mutex;
    std::vector<std::string> requests;
    localserver::ServerSettings settings;
    settings.port = 0;
    settings.databaseFile = ":memory:";
    settings.serverKey = "defaultkey";  // the development key of the shipped Local environment
    settings.passwordIterations = 1000;
    localserver::LocalServer server(settings);
    server.SetLogSink([&](const std::string& line) {
        std::lock_guard lock(mutex);
        requests.push_back(line);
    });
    const int port = server.Start();
    const std::string address = "--server 127.0.0.1:" + std::to_string(port);

    TempDir dir;
    const Start first = StartGame(dir.path(), address);
    ExpectHome(first);
    EXPECT_EQ(first.Errors(), std::vector<std::string>{}) << first.log;
    {
        std::lock_guard lock(mutex);
        bool signedIn = false;
        for (const auto& line : requests) signedIn |= line.find("/v2/account/authenticate/device") != std::string::npos;
        EXPECT_TRUE(signedIn) << "the game never reached the server";
    }
    const Start second = StartGame(dir.path(), address);
    ExpectHome(second);
    EXPECT_EQ(second.Player(), first.Player());
}
#endif

}  // namespace

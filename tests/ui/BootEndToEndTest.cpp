// The game executable started headless with its UI dump until the home screens show, offline,
// with no reachable server and against the local game server: each start ends on the home screens
// and logs no error line, and a second start on one data folder plays on with the first one's
// saves. Frames last a fixed 1/60 s of game time and run as fast as the machine goes, so a run
// stops on what it shows, not on a frame count: a sign-in on a loaded machine may take more
// frames than a fixed count allows.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "online/NakamaEnvironment.h"
#include "engine/AssetCatalogue.h"
#include "tests/engine/TempDir.h"

#if KEEPLINE_HAS_SERVER
#include "tools/server/LocalServer.h"
#endif

namespace {

struct Start {
    int status = -1;
    std::string out;
    std::string log;  // the standard error stream

    // The error lines of the log (a language file that fails to load is one).
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("[error]", 0) == 0) errors.push_back(line);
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
    // The publisher SDK's ad layer started its ad network on the in-process plugin.
    EXPECT_NE(first.out.find("start-up: ad network client started (standalone, consent 1, native SDK running)"),
              std::string::npos)
        << first.out;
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

// A start in each of the twelve languages, from a data folder whose stored choice names it (the
// device language would map Simplified Chinese to English): the hub and its bottom bar in that
// language, every language file loaded, no text without its translation. The screenshots (in the
// test temp folder) are for a look at the glyphs.
TEST(BootEndToEnd, EachLanguageStartsOnTheHubInThatLanguage) {
    const std::vector<std::string> codes = {"en", "fr", "ja", "zh", "tw", "ko", "id", "de", "es", "it", "pt", "ru"};
    std::vector<std::unique_ptr<TempDir>> dirs;
    std::vector<std::future<Start>> starts;
    for (size_t i = 0; i < codes.size(); ++i) {
        dirs.push_back(std::make_unique<TempDir>());
        std::ofstream(*dirs.back() / "prefs.json") << nlohmann::json{{"CurrentLanguage", i}}.dump();
        const std::string shot =
            (std::filesystem::path(testing::TempDir()) / ("keepline_home_" + codes[i] + ".png")).string();
        starts.push_back(std::async(std::launch::async, [dir = dirs.back()->path(), shot] {
            return StartGame(dir, "--offline --screenshot '" + shot + "'");
        }));
    }
    for (size_t i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes[i]);
        const Start start = starts[i].get();
        ExpectHome(start);
        EXPECT_EQ(start.Errors(), std::vector<std::string>{}) << start.log;
        for (const char* warning : {"language config failed to load.", "Language data for", "Translation for key"})
            EXPECT_EQ(start.Count(warning), 0u) << warning << "\n" << start.log;
        std::ifstream file(std::filesystem::path(engine::AssetRoot()) / "lang" / (codes[i] + ".json"));
        const std::string battle = nlohmann::json::parse(file).value("UIBottom2", "");
        ASSERT_FALSE(battle.empty());
        EXPECT_NE(start.out.find("UIBottom/btnParent/ButtonPlay/Label active=1 text=\"" + battle + "\""),
                  std::string::npos)
            << start.out;
    }
}

// The game's assets with another configuration document in place of the shipped one.
class AssetsWithConfig {
public:
    explicit AssetsWithConfig(const std::string& document) {
        namespace fs = std::filesystem;
        const fs::path real = engine::AssetRoot();
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "config") fs::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
        fs::create_directory(dir_ / "config");
        for (const auto& entry : fs::directory_iterator(real / "config"))
            if (entry.path().filename() != "config.json") fs::create_symlink(entry.path(), dir_ / "config" / entry.path().filename());
        std::ofstream(dir_ / "config" / "config.json") << document;
    }
    std::string Env() const { return "KEEPLINE_ASSET_DIR='" + dir_.path().string() + "' "; }

private:
    TempDir dir_;
};

// Every file under the folder with its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        out[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

// A document the game cannot start on ends the run on the error screen, with the reason and exit
// code 1, and the saves of an earlier start stay as they were (no progress is fitted to it).
TEST(BootEndToEnd, AConfigurationThatCannotBePlayedEndsOnTheErrorScreen) {
    TempDir dir;
    ExpectHome(StartGame(dir.path(), "--offline"));
    const auto saves = Files(dir.path());
    struct Case {
        const char* document;
        const char* reason;
    };
    const Case cases[] = {
        {"{}", "the document holds none of the game's sheets"},
        {R"({"Buff": [{"id": 1}], "newDifficultyStageProperty11": []})", "NewDifficultyStageProperty11: has no stages"},
        {"{\"Buff\": [", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const AssetsWithConfig assets(c.document);
        const Start failed = StartGame(dir.path(), "--offline", assets.Env());
        ASSERT_TRUE(WIFEXITED(failed.status)) << failed.out;
        EXPECT_EQ(WEXITSTATUS(failed.status), 1) << failed.out;
        EXPECT_NE(failed.out.find("start-up: UILoading error: "), std::string::npos) << failed.out;
        EXPECT_NE(failed.out.find(c.reason), std::string::npos) << failed.out;
        EXPECT_TRUE(failed.ScreenOpen("UILoading")) << failed.out;
        EXPECT_FALSE(failed.ScreenOpen("UIMain")) << failed.out;
        EXPECT_TRUE(failed.Player().empty()) << failed.out;
        EXPECT_EQ(Files(dir.path()), saves);
    }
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

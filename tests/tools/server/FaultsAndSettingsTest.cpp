// Fault injection for tests, the server's settings, and the executable itself: it reads
// its settings file, binds loopback only, and ends cleanly on SIGTERM.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/tools/server/ServerTestSupport.h"

extern char** environ;

namespace servertest {
namespace {

using Faults = ServerTest;

localserver::FaultSettings Bounded(int requests) {
    localserver::FaultSettings f;
    f.requests = requests;
    return f;
}

TEST_F(Faults, EachModeHitsItsShareOfABoundedNumberOfRequests) {
    auto f = Bounded(4);
    f.errorShare = 0.5;
    server_->SetFaults(f);
    std::vector<int> statuses;
    for (int i = 0; i < 6; ++i) statuses.push_back(Call("GET", "/readiness", json(), "").status);
    EXPECT_EQ(statuses, (std::vector<int>{200, 500, 200, 500, 200, 200}));
    f = Bounded(1);
    f.errorShare = 1;
    server_->SetFaults(f);
    Answer error = Call("GET", "/readiness", json(), "");
    ExpectError(error, 500, 13);

    f = Bounded(1);
    f.malformedShare = 1;
    server_->SetFaults(f);
    Answer malformed = Call("GET", "/readiness", json(), "");
    EXPECT_EQ(malformed.status, 200);
    EXPECT_TRUE(malformed.body.is_discarded()) << malformed.text;

    f = Bounded(1);
    f.dropShare = 1;
    server_->SetFaults(f);
    EXPECT_EQ(Call("GET", "/readiness", json(), "").status, 0);  // no whole answer
    EXPECT_EQ(Call("GET", "/readiness", json(), "").status, 200);
}

TEST_F(Faults, LatencyOutlastsAShortTimeOut) {
    auto f = Bounded(1);
    f.latencyMs = 400;
    server_->SetFaults(f);
    EXPECT_EQ(Call("GET", "/readiness", json(), "", 100).status, 0);
    EXPECT_EQ(Call("GET", "/readiness", json(), "", 2000).status, 200);
}

TEST(ServerSettings, FlagsOverrideTheFileAndBadSettingsAreRefused) {
    auto dir = std::filesystem::temp_directory_path() / ("keepline-settings-" + localserver::crypto::NewUuid());
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "s.json") << R"({"server_key":"filekey","port":9000,"data_dir":"data",
        "token_expiry_sec":60,"faults":{"error_share":0.25,"requests":-1}})";
    localserver::ServerSettings s;
    s.ParseArgs({"--port", "0", "--settings", (dir / "s.json").string(), "--refresh-token-expiry-sec", "5"}, {});
    EXPECT_EQ(s.serverKey, "filekey");
    EXPECT_EQ(s.port, 0);
    EXPECT_EQ(s.tokenExpirySec, 60);
    EXPECT_EQ(s.refreshTokenExpirySec, 5);
    EXPECT_EQ(s.faults.requests, -1);
    EXPECT_DOUBLE_EQ(s.faults.errorShare, 0.25);
    EXPECT_EQ(s.DatabasePath(), (dir / "data" / "keepline.db").string());  // beside the settings file
    s.Validate();

    localserver::ServerSettings fromDefault;
    fromDefault.ParseArgs({"--server-key", "k"}, dir / "s.json");
    EXPECT_EQ(fromDefault.serverKey, "k");
    EXPECT_EQ(fromDefault.port, 9000);
    std::filesystem::remove_all(dir);

    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--port", "seven"}, {"--fault-error-share", "2"}, {"--frobnicate", "1"}, {"--port"}}) {
        localserver::ServerSettings bad;
        EXPECT_THROW(bad.ParseArgs(args, {}), std::invalid_argument) << args[0];
    }
    localserver::ServerSettings noKey;
    EXPECT_THROW(noKey.Validate(), std::invalid_argument);
    localserver::ServerSettings wide;
    wide.serverKey = "k";
    for (const char* host : {"0.0.0.0", "192.168.1.2", "::", "example.com", "127.0.0.999", "127.1"}) {
        wide.host = host;
        EXPECT_THROW(wide.Validate(), std::invalid_argument) << host;
    }
    for (const char* host : {"127.0.0.1", "127.1.2.3", "::1", "localhost"}) {
        wide.host = host;
        EXPECT_NO_THROW(wide.Validate()) << host;
    }
}

// The executable with the settings file beside it (the development key "defaultkey").
TEST(ServerExecutable, StartsOnAFreePortAndStopsOnSigterm) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {KEEPLINE_SERVER_BIN, "--port", "0", "--database", ":memory:",
                                     "--password-iterations", "1000", "--no-request-log"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, KEEPLINE_SERVER_BIN, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    FILE* stream = fdopen(out[0], "r");
    char line[256] = {};
    bool gotLine = std::fgets(line, sizeof line, stream) != nullptr;
    std::string text = line;
    int port = 0;
    if (auto colon = text.rfind(':'); colon != std::string::npos) port = std::atoi(text.c_str() + colon + 1);

    int answered = 0;
    if (port > 0) {
        httplib::Client client("127.0.0.1", port);
        httplib::Headers headers{{"Authorization", "Basic " + engine::Base64::Encode("defaultkey:")}};
        auto r = client.Post("/v2/account/authenticate/device", headers, R"({"id":"device-aaaaaaaaaa"})",
                             "application/json");
        answered = r ? r->status : -1;
    }
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::fclose(stream);
    ASSERT_TRUE(gotLine);
    EXPECT_NE(text.find("listening on http://127.0.0.1:"), std::string::npos) << text;
    EXPECT_EQ(answered, 200);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace servertest

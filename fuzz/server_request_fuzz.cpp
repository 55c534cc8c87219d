// The local game server's request bodies, served as the listener would serve them (no socket):
// the first byte picks a route, the rest is the body. Sign-in routes get the server key and
// the others a session token, so the bodies reach the handlers. Nothing may crash, and every
// answer is a status the API uses with a JSON body.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <httplib.h>

#include "engine/Base64.h"
#include "tools/server/LocalServer.h"

namespace {

struct Target {
    const char* method;
    const char* path;
    bool serverKey;
};

const Target kTargets[] = {
    {"POST", "/v2/account/authenticate/device?create=true&", true},
    {"POST", "/v2/account/authenticate/email?create=true&", true},
    {"POST", "/v2/account/authenticate/apple?create=true&", true},
    {"POST", "/v2/account/session/refresh", true},
    {"PUT", "/v2/account", false},
    {"POST", "/v2/account/link/email", false},
    {"POST", "/v2/account/merge", false},
    {"PUT", "/v2/storage", false},
    {"PUT", "/v2/storage/json", false},
    {"POST", "/v2/storage", false},
    {"PUT", "/v2/storage/delete", false},
    {"POST", "/v2/leaderboard/record/write", false},
    {"POST", "/v2/debug/leaderboard/create", false},
    {"POST", "/v2/player_profile/update", false},
    {"POST", "/v2/player_profiles", false},
    {"POST", "/v2/friends", false},
    {"POST", "/v2/session/init", false},
    {"POST", "/v2/marluneconfig", false},
};

// A fresh server now and then, so that the in-memory database does not grow without end.
localserver::LocalServer& Server(std::string& token) {
    static std::string sessionToken;
    static std::unique_ptr<localserver::LocalServer> server;
    static int served = 0;
    if (server && ++served % 20000 == 0) server.reset();
    if (!server) server = [] {
        localserver::ServerSettings s;
        s.port = 0;
        s.databaseFile = ":memory:";
        s.serverKey = "fuzzkey";
        s.passwordIterations = 1;
        s.logRequests = false;
        auto made = std::make_unique<localserver::LocalServer>(s);
        made->SetLogSink([](const std::string&) {});
        httplib::Request req;
        req.method = "POST";
        req.target = req.path = "/v2/account/authenticate/device";
        req.set_header("Authorization", "Basic " + engine::Base64::Encode("fuzzkey:"));
        req.body = R"({"id":"fuzz-device-0001"})";
        httplib::Response res;
        made->Serve(req, res);
        sessionToken = nlohmann::json::parse(res.body).value("token", "");
        return made;
    }();
    token = sessionToken;
    return *server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string token;
    localserver::LocalServer& server = Server(token);
    const Target& target = kTargets[data[0] % (sizeof kTargets / sizeof kTargets[0])];
    httplib::Request req;
    req.method = target.method;
    req.target = target.path;
    req.path = std::string(target.path).substr(0, std::string(target.path).find('?'));
    req.set_header("Authorization", target.serverKey ? "Basic " + engine::Base64::Encode("fuzzkey:") : "Bearer " + token);
    req.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    httplib::Response res;
    server.Serve(req, res);
    if (res.status != 200 && (res.status < 400 || res.status > 504)) __builtin_trap();
    if (nlohmann::json::parse(res.body, nullptr, false).is_discarded()) __builtin_trap();
    return 0;
}

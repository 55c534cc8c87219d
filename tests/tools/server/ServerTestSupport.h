// A local server on a free loopback port with an in-memory database, and a small HTTP
// caller that speaks its wire form (Basic or Bearer authorisation, JSON bodies).
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "tools/server/Crypto.h"
#include "tools/server/LocalServer.h"
#include "tools/server/Wire.h"

namespace servertest {

using nlohmann::json;

struct Answer {
    int status = 0;  // 0: no HTTP answer (dropped, timed out)
    json body;
    std::string text;
};

inline localserver::ServerSettings TestSettings() {
    localserver::ServerSettings s;
    s.port = 0;
    s.databaseFile = ":memory:";
    s.serverKey = "testkey";
    s.passwordIterations = 1000;
    s.logRequests = false;
    return s;
}

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override { StartServer(TestSettings()); }

    void StartServer(const localserver::ServerSettings& settings) {
        server_.reset();
        server_ = std::make_unique<localserver::LocalServer>(settings);
        server_->SetLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            log_.push_back(line);
        });
        server_->Start();
        serverKey_ = settings.serverKey;
    }

    void TearDown() override { server_.reset(); }

    Answer Call(const std::string& method, const std::string& path, const json& body,
                const std::string& authorization, int readTimeoutMs = 5000) {
        httplib::Client client("127.0.0.1", server_->Port());
        client.set_read_timeout(readTimeoutMs / 1000, (readTimeoutMs % 1000) * 1000);
        httplib::Headers headers;
        if (!authorization.empty()) headers.emplace("Authorization", authorization);
        std::string text = body.is_null() ? std::string() : body.dump();
        httplib::Result r = method == "GET"      ? client.Get(path.c_str(), headers)
                            : method == "DELETE" ? client.Delete(path.c_str(), headers)
                            : method == "PUT"    ? client.Put(path.c_str(), headers, text, "application/json")
                                                 : client.Post(path.c_str(), headers, text, "application/json");
        Answer a;
        if (!r) return a;
        a.status = r->status;
        a.text = r->body;
        a.body = json::parse(r->body, nullptr, false);
        return a;
    }

    std::string Basic() { return "Basic " + engine::Base64::Encode(serverKey_ + ":"); }
    static std::string Bearer(const std::string& token) { return "Bearer " + token; }

    // POST with the server key.
    Answer Key(const std::string& path, const json& body = json::object()) {
        return Call("POST", path, body, Basic());
    }
    // A call with a session token.
    Answer As(const std::string& token, const std::string& method, const std::string& path,
              const json& body = json::object()) {
        return Call(method, path, method == "GET" || method == "DELETE" ? json() : body, Bearer(token));
    }

    json DeviceLogin(const std::string& deviceId) {
        Answer a = Key("/v2/account/authenticate/device?utc_offset=0&", {{"id", deviceId}});
        EXPECT_EQ(a.status, 200) << a.text;
        return a.body;
    }
    std::string TokenFor(const std::string& deviceId) {
        return DeviceLogin(deviceId).value("token", "");
    }

    std::vector<std::string> LogLines() {
        std::lock_guard<std::mutex> lock(logMutex_);
        return log_;
    }

    std::unique_ptr<localserver::LocalServer> server_;
    std::string serverKey_;
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

// An unsigned token in the test form of Apple and Google identity tokens.
inline std::string PlatformToken(const std::string& sub, std::int64_t exp = 0) {
    json payload = {{"sub", sub}};
    if (exp) payload["exp"] = exp;
    return engine::Base64::EncodeUrl(R"({"alg":"none"})") + "." +
           engine::Base64::EncodeUrl(payload.dump()) + ".sig";
}

inline void ExpectError(const Answer& a, int status, int code) {
    EXPECT_EQ(a.status, status) << a.text;
    EXPECT_EQ(a.body.value("code", -1), code) << a.text;
    EXPECT_TRUE(a.body.contains("message")) << a.text;
}

}  // namespace servertest

/*
 * Sends real requests through CurlHttpBackend to an HTTP server on the loopback interface and
 * checks both ends of the exchange. The /echo route copies what arrived into a record the tests
 * read back, while the other routes give fixed answers that exercise decoding, error statuses,
 * cookies and time-outs. The record is shared with the server's handler threads, so both sides
 * take the fixture's mutex. A test must let Send return before locking it, or the handler could
 * not answer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/CurlHttpBackend.h"
#include "engine/HttpGzip.h"
#include "tests/support/LoopbackServer.h"

using engine::CurlHttpBackend;
using engine::HttpRequest;

namespace {

// Holds copies, because the request object belongs to the server and is gone once its handler has
// returned.
struct Seen {
    std::string method, path, body;
    httplib::Headers headers;
};

// Routes are registered before the server starts, so the first request of a test already finds
// them.
class CurlHttpBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto record = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            seen = {req.method, req.path, req.body, req.headers};
            res.status = 200;
            res.set_content("ok", "text/plain");
        };
        server.server.Post("/echo", record);
        server.server.Put("/echo", record);
        server.server.Get("/echo", record);
        server.server.Delete("/echo", record);
        server.server.Get("/gzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.body = engine::HttpGzip::Encode("{\"zipped\":true}");
            res.status = 200;
        });
        server.server.Get("/status", [](const httplib::Request&, httplib::Response& res) {
            res.status = 503;
            res.set_content("{\"message\":\"busy\"}", "application/json");
        });
        server.server.Get("/set-cookies", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "a=1; Path=/");
            // The headers are a multimap, so this adds a second Set-Cookie line beside the first
            // instead of replacing it.
            res.headers.emplace("Set-Cookie", "b=2; Path=/");
            res.status = 200;
        });
        server.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the one second allowed in the time-out test, yet well within the ten
            // seconds Request grants by default.
            std::this_thread::sleep_for(std::chrono::milliseconds(1600));
            res.status = 200;
        });
        server.Start();
    }

    HttpRequest Request(std::string method, std::string path) {
        HttpRequest r;
        r.method = std::move(method);
        r.url = server.Url(path);
        r.timeoutSeconds = 10;
        return r;
    }

    testsupport::LoopbackServer server;
    std::mutex mutex;
    Seen seen;
};

}  // namespace

TEST_F(CurlHttpBackendTest, SendsVerbHeadersAndRawBodyWithoutAddedContentHeaders) {
    CurlHttpBackend http;
    for (const char* verb : {"POST", "PUT"}) {
        auto r = Request(verb, "/echo");
        r.headers = {{"Authorization", "Bearer t"}, {"Accept", "application/json"}};
        // The escaped pair is one character in UTF-8; the comparison with the recorded body shows
        // that the bytes travel unchanged.
        r.body = std::string("{\"x\":\"\xC3\xA9\"}");
        auto answer = http.Send(r, nullptr);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, "ok");
        // The lock ends with each pass of the loop. Held across the next Send, it would block the
        // handler and the request would run into its time-out.
        std::lock_guard lock(mutex);
        EXPECT_EQ(seen.method, verb);
        EXPECT_EQ(seen.body, *r.body);
        EXPECT_EQ(seen.headers.find("Authorization")->second, "Bearer t");
        EXPECT_EQ(seen.headers.find("Accept")->second, "application/json");
        // Left to itself, libcurl adds a form Content-Type to a POST with a body and may add
        // Expect to larger ones. The caller set neither, so neither may reach the server.
        EXPECT_EQ(seen.headers.count("Content-Type"), 0u);
        EXPECT_EQ(seen.headers.count("Accept-Encoding"), 0u);
        EXPECT_EQ(seen.headers.count("Expect"), 0u);
    }
    for (const char* verb : {"GET", "DELETE"}) {
        http.Send(Request(verb, "/echo"), nullptr);
        std::lock_guard lock(mutex);
        EXPECT_EQ(seen.method, verb);
        // The record is replaced whole by each request, so an empty body here cannot be a leftover
        // of the PUT before it.
        EXPECT_TRUE(seen.body.empty());
    }
}

TEST_F(CurlHttpBackendTest, DecodesGzipAnswerAndPassesErrorStatusThrough) {
    CurlHttpBackend http;
    EXPECT_EQ(http.Send(Request("GET", "/gzip"), nullptr).body, "{\"zipped\":true}");
    auto answer = http.Send(Request("GET", "/status"), nullptr);
    // An error status comes back as an ordinary answer with its body; exceptions are kept for
    // requests that got no answer.
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.body, "{\"message\":\"busy\"}");
}

TEST_F(CurlHttpBackendTest, CookieStoreIsPerBackendAndSentBack) {
    CurlHttpBackend http, other;
    EXPECT_TRUE(http.Cookies("127.0.0.1").empty());
    http.Send(Request("GET", "/set-cookies"), nullptr);
    auto cookies = http.Cookies("127.0.0.1");
    ASSERT_EQ(cookies.size(), 2u);
    EXPECT_EQ(cookies[0].name + "=" + cookies[0].value + ";" + cookies[1].name + "=" + cookies[1].value,
              "a=1;b=2");
    EXPECT_TRUE(http.Cookies("example.com").empty());
    EXPECT_TRUE(other.Cookies("127.0.0.1").empty());
    http.Send(Request("GET", "/echo"), nullptr);
    std::lock_guard lock(mutex);
    auto cookieHeader = seen.headers.find("Cookie");
    // Stops here if the header is absent, since the next line reads through the iterator.
    ASSERT_NE(cookieHeader, seen.headers.end());
    EXPECT_NE(cookieHeader->second.find("a=1"), std::string::npos);
}

TEST_F(CurlHttpBackendTest, TimeoutCancelAndRefusedConnectionFailDistinctly) {
    CurlHttpBackend http;
    auto slow = Request("GET", "/slow");
    slow.timeoutSeconds = 1;
    try {
        http.Send(slow, nullptr);
        FAIL() << "no time-out";
    } catch (const engine::HttpCancelledError& e) {
        EXPECT_TRUE(e.TimedOut());
    }

    engine::HttpCancelToken token;
    // Cancelled before the request starts and with the full ten seconds allowed, so the time limit
    // cannot be what ends it. TimedOut() is what tells the two cases apart.
    token.Cancel();
    try {
        http.Send(Request("GET", "/slow"), &token);
        FAIL() << "not cancelled";
    } catch (const engine::HttpCancelledError& e) {
        EXPECT_FALSE(e.TimedOut());
    }

    HttpRequest refused;
    refused.url = "http://127.0.0.1:1/";
    refused.timeoutSeconds = 5;
    EXPECT_THROW(http.Send(refused, nullptr), engine::HttpTransportError);

    // The server is still running, so the failure after this comes from the disposed backend and
    // not from the connection.
    http.Dispose();
    EXPECT_THROW(http.Send(Request("GET", "/echo"), nullptr), engine::HttpTransportError);
}

// How the local server treats its connections and bodies: one listener per port, answers
// without Nagle's delay on kept-alive connections, the server key before the body, bodies
// past the size or nesting limits refused while the server lives on.
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "engine/HttpGzip.h"
#include "tests/tools/server/ServerTestSupport.h"

namespace servertest {
namespace {

class Connections : public ServerTest {
protected:
    // The server's own end of every accepted connection of this process.
    std::vector<int> ServerSideSockets() const {
        std::vector<int> fds;
        DIR* dir = ::opendir("/proc/self/fd");
        if (!dir) return fds;
        while (dirent* entry = ::readdir(dir)) {
            const int fd = std::atoi(entry->d_name);
            sockaddr_in local{}, peer{};
            socklen_t a = sizeof local, b = sizeof peer;
            if (fd <= 2 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &a) != 0 || local.sin_family != AF_INET) continue;
            if (ntohs(local.sin_port) != server_->Port()) continue;
            if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &b) == 0) fds.push_back(fd);
        }
        ::closedir(dir);
        return fds;
    }
    // A raw connection with a receive time-out, for requests no client library would send.
    int Connect(int timeoutSeconds) const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval tv{timeoutSeconds, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(server_->Port()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        return fd;
    }
};

TEST_F(Connections, AnotherServerCannotShareThePort) {
    localserver::ServerSettings settings = TestSettings();
    settings.port = server_->Port();
    localserver::LocalServer second(settings);
    EXPECT_THROW(second.Start(), std::runtime_error);
    EXPECT_EQ(Key("/v2/account/authenticate/device", {{"id", "device-aaaaaaaaaa"}}).status, 200);  // the first serves on
}

TEST_F(Connections, KeptAliveConnectionsAnswerWithoutNaglesDelay) {
    const httplib::Headers auth{{"Authorization", Bearer(TokenFor("device-aaaaaaaaaa"))}};
    httplib::Client client("127.0.0.1", server_->Port());
    client.set_keep_alive(true);
    for (int i = 0; i < 3; ++i) {
        auto answer = client.Get("/v2/account", auth);
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 200);
    }
    const auto sockets = ServerSideSockets();
    ASSERT_FALSE(sockets.empty());
    for (const int fd : sockets) {
        int on = 0;
        socklen_t size = sizeof on;
        ASSERT_EQ(::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &size), 0);
        EXPECT_NE(on, 0) << "fd " << fd;
    }
}

TEST_F(Connections, TheServerKeyIsCheckedBeforeTheBodyIsRead) {
    // Headers promise five megabytes that never come: only an answer given before reading the
    // body arrives (the server would otherwise wait out its 10 s read time-out).
    const int fd = Connect(5);
    const std::string head = "POST /v2/account/authenticate/device HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Authorization: " + ("Basic " + engine::Base64::Encode("wrongkey:")) +
                             "\r\nContent-Type: application/json\r\nContent-Length: 5000000\r\n\r\n";
    ASSERT_EQ(::send(fd, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
    char buffer[512] = {};
    const ssize_t got = ::recv(fd, buffer, sizeof buffer - 1, 0);
    ::close(fd);
    ASSERT_GT(got, 0) << "no answer before the body";
    EXPECT_EQ(std::string(buffer).rfind("HTTP/1.1 401", 0), 0u) << buffer;

    // With the key, the same route reads its body as before.
    EXPECT_EQ(Key("/v2/account/authenticate/device", {{"id", "device-aaaaaaaaaa"}}).status, 200);
}

TEST_F(Connections, OversizedAndDeepBodiesAreRefusedAndTheServerLivesOn) {
    // 9 MB with the right key: past the 8 MB limit.
    Answer big = Call("POST", "/v2/account/authenticate/device", {{"id", std::string(9 << 20, 'a')}}, Basic());
    EXPECT_EQ(big.status, 413);

    // A value nested 100,000 levels deep, in the body and inside a stored value's text.
    const std::string token = TokenFor("device-aaaaaaaaaa");
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    httplib::Client client("127.0.0.1", server_->Port());
    const httplib::Headers auth{{"Authorization", Bearer(token)}};
    auto nested = client.Put("/v2/storage/json", auth,
                             R"({"objects":[{"collection":"c","key":"k","value":{"a":)" + deep + "}}]}",
                             "application/json");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->status, 400);
    json inText = {{"objects", {{{"collection", "c"}, {"key", "k"}, {"value", R"({"a":)" + deep + "}"}}}}};
    ExpectError(As(token, "PUT", "/v2/storage", inText), 400, 3);

    EXPECT_EQ(As(token, "GET", "/v2/account").status, 200);
}

TEST_F(Connections, TheBodyLimitHoldsForWhatAGzipBodyInflatesToAndForFormBodies) {
    httplib::Client client("127.0.0.1", server_->Port());
    const httplib::Headers gzip{{"Authorization", Basic()}, {"Content-Encoding", "gzip"}};
    const std::string route = "/v2/account/authenticate/device";
    // About 30 KB on the wire, 20 MB inflated.
    const std::string bomb = engine::HttpGzip::Encode(R"({"id":")" + std::string(20 << 20, 'a') + R"("})");
    ASSERT_LT(bomb.size(), 1u << 20);
    auto inflated = client.Post(route, gzip, bomb, "application/json");
    ASSERT_TRUE(inflated);
    EXPECT_EQ(inflated->status, 413);
    // A small gzip body is read as before.
    auto small =
        client.Post(route, gzip, engine::HttpGzip::Encode(R"({"id":"device-bbbbbbbbbb"})"), "application/json");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->status, 200) << small->body;
    // A form-encoded body of 20 KB meets the same 8 MB limit: it is refused as a body that is not
    // a JSON object, not as too large.
    auto form = client.Post(route, {{"Authorization", Basic()}}, "id=" + std::string(20000, 'a'),
                            "application/x-www-form-urlencoded");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, 400) << form->body;
    // The nesting limit names itself.
    auto deep = client.Post(route, {{"Authorization", Basic()}}, std::string(200, '[') + std::string(200, ']'),
                            "application/json");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->status, 400);
    EXPECT_NE(deep->body.find("nested deeper than 128 levels"), std::string::npos) << deep->body;
    EXPECT_EQ(Key(route, {{"id", "device-aaaaaaaaaa"}}).status, 200);
}

}  // namespace
}  // namespace servertest

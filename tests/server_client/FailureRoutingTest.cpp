// How failures reach the caller: which callback, on which thread, with what side effects.
#include <condition_variable>

#include "engine/FakeHttpBackend.h"
#include "engine/HttpGzip.h"
#include "engine/Log.h"
#include "tests/server_client/ClientFixture.h"

using namespace NakamaHttp;

namespace {

struct Outcomes {
    int success = 0, api = 0, generic = 0;
    bool offMain = false;
    std::optional<ApiResponseException> apiError;
    std::string genericText;
    const std::exception* genericType = nullptr;  // only valid inside the callback
    bool timedOut = false;
    bool buildError = false;
    int Total() const { return success + api + generic; }
};

class FailureRoutingTest : public testsupport::ClientFixture {
protected:
    // The callback form of one operation, recording which callback ran.
    template <class Resp>
    auto Success(Outcomes& o) {
        return [&o](const Resp&) {
            ++o.success;
            o.offMain |= !engine::MainThread::IsCurrent();
        };
    }
    static ApiFailCallback Api(Outcomes& o) {
        return [&o](const ApiResponseException& e) {
            ++o.api;
            o.apiError = e;
            o.offMain |= !engine::MainThread::IsCurrent();
        };
    }
    static GenericFailCallback Generic(Outcomes& o) {
        return [&o](const std::exception& e) {
            ++o.generic;
            o.genericText = e.what();
            o.timedOut = dynamic_cast<const engine::HttpCancelledError*>(&e) != nullptr;
            o.buildError = dynamic_cast<const RequestBuildError*>(&e) != nullptr;
            o.offMain |= !engine::MainThread::IsCurrent();
        };
    }
    void Settle(const Outcomes& o) {
        ASSERT_TRUE(PumpUntil([&] { return o.Total() > 0; }));
        PumpUntil([] { return false; }, std::chrono::milliseconds(30));  // nothing else may follow
    }
};

}  // namespace

TEST_F(FailureRoutingTest, NonSuccessAnswersGoToApiFailWithStatusCodeAndMessage) {
    struct Case {
        int status;
        std::string body;
        std::string text;
    } cases[] = {
        {404, R"({"code":5,"message":"not here"})",
         "ApiResponseException(HttpStatusCode=NotFound, Message='not here', GrpcStatusCode=5)"},
        {403, R"({"code":"7","message":"m","error":{"reason":"x","n":2}})",
         "ApiResponseException(HttpStatusCode=Forbidden, Message='m', GrpcStatusCode=7)"},
        {500, "{}", "ApiResponseException(HttpStatusCode=InternalServerError, Message='', GrpcStatusCode=0)"},
        {599, R"({"message":"odd","error":"detail"})", "ApiResponseException(HttpStatusCode=599, Message='odd', GrpcStatusCode=0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        AnswerWith(c.status, c.body);
        Outcomes o;
        client->DeleteAccount(DeleteAccountRequest{}, Success<DeleteAccountResponse>(o), Api(o), Generic(o));
        Settle(o);
        EXPECT_EQ(o.api, 1);
        EXPECT_EQ(o.Total(), 1);
        EXPECT_FALSE(o.offMain);
        ASSERT_TRUE(o.apiError);
        EXPECT_EQ(o.apiError->HttpStatusCode(), c.status);
        EXPECT_EQ(o.apiError->ToString(), c.text);
        EXPECT_EQ(AwaitOnMain(client->DeleteAccountAsync(DeleteAccountRequest{})), c.text);
        if (c.status == 403) {
            EXPECT_EQ(o.apiError->Data().at("reason"), "x");
            EXPECT_EQ(o.apiError->Data().at("n"), "2");
        }
        if (c.status == 599) {
            EXPECT_EQ(o.apiError->Data().at("error"), "detail");
        }
    }
    EXPECT_EQ(callbacks->calls, 0);
}

TEST_F(FailureRoutingTest, NoAnswerWithinTheTimeoutGoesToGenericFailAndIsNotResent) {
    // Shared with the server's handler, which may still be waking up after the test body ends.
    struct Gate {
        std::mutex m;
        std::condition_variable cv;
        bool release = false;
    };
    auto gate = std::make_shared<Gate>();
    Answer([gate](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(gate->m);
        gate->cv.wait_for(lock, std::chrono::seconds(5), [&] { return gate->release; });
        res.status = 200;
        res.set_content("{}", "application/json");
    });
    client->SetTimeout(1);
    Outcomes o;
    client->GetPlayerProfile(GetPlayerProfileReq{}, Success<GetPlayerProfileResp>(o), Api(o), Generic(o));
    Settle(o);
    {
        std::lock_guard lock(gate->m);
        gate->release = true;
    }
    gate->cv.notify_all();
    EXPECT_EQ(o.generic, 1);
    EXPECT_EQ(o.Total(), 1);
    EXPECT_TRUE(o.timedOut) << o.genericText;
    EXPECT_FALSE(o.offMain);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(FailureRoutingTest, UnauthenticatedAnswerPostsOneReAuthenticationAndFailsOnce) {
    AnswerWith(401, R"({"code":16,"message":"m"})");
    Outcomes o;
    client->GetAccount(Success<Account>(o), Api(o), Generic(o));
    Settle(o);
    EXPECT_EQ(o.api, 1);
    EXPECT_EQ(o.Total(), 1);
    EXPECT_EQ(o.apiError->ToString(), "ApiResponseException(HttpStatusCode=Unauthorized, Message='m', GrpcStatusCode=16)");
    EXPECT_TRUE(o.apiError->IsUnAuthenticated());
    EXPECT_EQ(callbacks->calls, 1);
    EXPECT_FALSE(callbacks->offMain);
    EXPECT_EQ(Lines().size(), 1u);  // no resend
}

TEST_F(FailureRoutingTest, WhichAnswersStartAReAuthentication) {
    struct Case {
        int status;
        std::string body;
        bool basicRoute;
        int reAuthentications;
        bool apiError;
    } cases[] = {
        {401, R"({"code":16,"message":"m"})", true, 1, true},   // also for server-key routes
        {400, R"({"code":16})", false, 1, true},                 // gRPC 16 alone
        {401, "<html>denied</html>", false, 0, false},           // not JSON: not an API error
        {500, "{}", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        auto fresh = std::make_shared<testsupport::CountingCallbacks>();
        NakamaHttpClient other("http", "127.0.0.1", server.Port(), "test-key", fresh, true, 15);
        other.AssignSession(client->GetSession());
        AnswerWith(c.status, c.body);
        Outcomes o;
        if (c.basicRoute) {
            other.AuthenticateDevice(AuthenticateDeviceRequest{AccountDevice{"d"}}, Success<Session>(o), Api(o),
                                     Generic(o));
        } else {
            other.GetAccount(Success<Account>(o), Api(o), Generic(o));
        }
        Settle(o);
        EXPECT_EQ(o.api, c.apiError ? 1 : 0);
        EXPECT_EQ(o.generic, c.apiError ? 0 : 1);
        EXPECT_EQ(fresh->calls, c.reAuthentications);
    }
}

TEST_F(FailureRoutingTest, RequestsThatCannotBeBuiltFailAtOnceAndSendNothing) {
    client->SetSession(nullptr);
    auto task = client->GetAccountAsync();
    EXPECT_TRUE(task.IsFaulted());  // before any thread switch
    EXPECT_THROW(task.Result(), RequestBuildError);

    Outcomes o;
    client->ReadStorageObjects(ReadStorageObjectsRequest{}, Success<StorageObjects>(o), Api(o), Generic(o));
    Settle(o);
    EXPECT_EQ(o.generic, 1);
    EXPECT_TRUE(o.buildError);
    EXPECT_FALSE(o.offMain);

    // Server-key routes need no session; members read for path or query must be there.
    client->AssignSession(std::make_shared<const NakamaSession>("tok", "", false));
    EXPECT_TRUE(client->AssociateCorvaneIdAsync(CorvaneId{}).IsFaulted());
    EXPECT_TRUE(client->ListLeaderboardRecordsAroundOwnerAsync(ListLeaderboardRecordsAroundOwnerRequest{"b"}).IsFaulted());
    EXPECT_TRUE(client->AuthenticateDeviceAsync(std::nullopt).IsFaulted());
    EXPECT_TRUE(client->LinkFacebookAsync(std::nullopt).IsFaulted());
    EXPECT_TRUE(Lines().empty());

    // A missing request whose members nothing reads travels as the JSON text null.
    EXPECT_EQ(AwaitOnMain(client->AuthenticateGoogleWithCodeAsync(std::nullopt)), "");
    EXPECT_EQ(LastLine(), "POST /v2/account/authenticate/google/code | " + std::string(testsupport::kBasic) + " | null");
    EXPECT_EQ(AwaitOnMain(client->LinkAppleAsync(std::nullopt)), "");
    EXPECT_EQ(LastLine(), "POST /v2/account/link/apple | Bearer tok | null");
    EXPECT_EQ(AwaitOnMain(client->AuthenticateDeviceAsync(AuthenticateDeviceRequest{})), "");
    EXPECT_EQ(LastLine(), "POST /v2/account/authenticate/device?utc_offset=0& | " +
                              std::string(testsupport::kBasic) + " | null");
}

TEST_F(FailureRoutingTest, AnErrorThrownByACallbackOnlyReachesTheLog) {
    engine::LogCapture log;
    Outcomes o;
    client->GetFriends(GetFriendsReq{}, [](const GetFriendsResp&) { throw std::runtime_error("success broke"); },
                       Api(o), Generic(o));
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("success broke"); }));

    AnswerWith(404, R"({"code":5})");
    client->GetFriends(GetFriendsReq{}, Success<GetFriendsResp>(o),
                       [](const ApiResponseException&) { throw std::runtime_error("apiFail broke"); }, Generic(o));
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("apiFail broke"); }));

    // A missing callback is the same kind of failure.
    client->GetFriends(GetFriendsReq{}, Success<GetFriendsResp>(o), nullptr, Generic(o));
    ASSERT_TRUE(PumpUntil([&] { return log.Count(engine::LogLevel::Error) >= 3; }));
    PumpUntil([] { return false; }, std::chrono::milliseconds(30));
    EXPECT_EQ(o.Total(), 0);
}

TEST_F(FailureRoutingTest, UnreadableAnswersAreGenericFailuresAndKeepTheSession) {
    const auto before = client->GetSession();
    for (const char* body : {"not json", R"({"token":5,"created":"maybe"})", R"({"refresh_token":"r"})", "null"}) {
        SCOPED_TRACE(body);
        AnswerWith(200, body);
        Outcomes o;
        client->AuthenticateDevice(AuthenticateDeviceRequest{AccountDevice{"d"}}, Success<Session>(o), Api(o), Generic(o));
        Settle(o);
        EXPECT_EQ(o.generic, 1);
        EXPECT_EQ(client->GetSession(), before);
    }
    // Outside sign-in, an empty answer is a record without members.
    AnswerWith(200, "");
    EXPECT_EQ(AwaitOnMain(client->ReadinessAsync()), "");
}

TEST_F(FailureRoutingTest, SignInReplacesTheSessionBeforeTheCallerContinues) {
    Answer([](const httplib::Request& req, httplib::Response& res) {
        res.status = 200;
        if (req.path == "/v2/account/authenticate/device") {
            res.set_content(R"({"token":"new.token","refresh_token":"r","created":true,"user_id":"ignored"})",
                            "application/json");
        } else {
            res.set_content("{}", "application/json");
        }
    });
    std::string seenInCallback;
    bool created = false;
    client->AuthenticateDevice(
        AuthenticateDeviceRequest{AccountDevice{"d"}},
        [&](const Session& answer) {
            seenInCallback = client->GetSession()->AuthToken();
            created = answer.Created;
        },
        nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !seenInCallback.empty(); }));
    EXPECT_EQ(seenInCallback, "new.token");
    EXPECT_TRUE(created);
    EXPECT_TRUE(client->GetSession()->Created());
    EXPECT_EQ(client->GetSession()->RefreshToken(), "r");

    // Awaitable: the continuation's next call already carries the new token.
    auto flow = [](NakamaHttpClient& c) -> engine::Task<void> {
        AuthenticateDeviceRequest request{AccountDevice{"d2"}};  // named: see the note in NakamaHttpClient.h
        co_await c.AuthenticateDeviceAsync(request);
        co_await c.GetAccountAsync();
    };
    client->AssignSession(std::make_shared<const NakamaSession>("old", "", false));
    EXPECT_EQ(AwaitOnMain(flow(*client)), "");
    EXPECT_EQ(LastLine(), "GET /v2/account | Bearer new.token | -");

    // A failed sign-in leaves the session as it was.
    AnswerWith(401, R"({"code":16})");
    client->AssignSession(std::make_shared<const NakamaSession>("kept", "", false));
    EXPECT_NE(AwaitOnMain(client->AuthenticateDeviceAsync(AuthenticateDeviceRequest{AccountDevice{"d"}})), "");
    EXPECT_EQ(client->GetSession()->AuthToken(), "kept");
}

TEST_F(FailureRoutingTest, TransportSendsAcceptJsonNoEncodingAndReadsGzipAnswers) {
    std::string accept, encoding, contentType;
    Answer([&](const httplib::Request& req, httplib::Response& res) {
        accept = req.get_header_value("Accept");
        encoding = req.has_header("Accept-Encoding") ? req.get_header_value("Accept-Encoding") : "(none)";
        contentType = req.has_header("Content-Type") ? req.get_header_value("Content-Type") : "(none)";
        res.status = 200;
        res.set_header("Content-Encoding", "gzip");
        res.body = engine::HttpGzip::Encode(R"({"ips":["10.0.0.1"]})");
    });
    std::optional<EchoResponse> echo;
    client->Echo([&](const EchoResponse& r) { echo = r; }, nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return echo.has_value(); }));
    EXPECT_EQ(echo->Ips->at(0), "10.0.0.1");
    EXPECT_EQ(accept, "application/json");
    EXPECT_EQ(encoding, "(none)");
    EXPECT_EQ(contentType, "(none)");
}

TEST_F(FailureRoutingTest, CookiesAreKeptPerClientAndListedForTheBaseHost) {
    EXPECT_EQ(client->GetCookieString(), "");
    Answer([](const httplib::Request&, httplib::Response& res) {
        res.status = 200;
        res.headers.emplace("Set-Cookie", "a=1; Path=/");
        res.headers.emplace("Set-Cookie", "b=2; Path=/");
        res.set_content("{}", "application/json");
    });
    EXPECT_EQ(AwaitOnMain(client->VersionAsync()), "");
    EXPECT_EQ(client->GetCookieString(), "a=1;b=2");
    NakamaHttpClient other("http", "127.0.0.1", server.Port(), "test-key", callbacks, true, 15);
    EXPECT_EQ(other.GetCookieString(), "");
}

TEST_F(FailureRoutingTest, DisposedClientFailsLaterCallsAsNetworkErrors) {
    client->Dispose();
    Outcomes o;
    client->Echo(Success<EchoResponse>(o), Api(o), Generic(o));
    Settle(o);
    EXPECT_EQ(o.generic, 1);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(FailureRoutingTest, CallStartedOffTheMainThreadFinishesOnThePool) {
    std::string outcome;
    std::thread worker([&] {
        auto task = testsupport::Outcome(client->EchoAsync());
        for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        outcome = task.IsCompleted() ? task.Result() : "still running";
    });
    worker.join();
    EXPECT_EQ(outcome, " (off the main thread)");
}

TEST(NakamaHttpClientTest, TimeoutIsReadWhenTheRequestIsSent) {
    engine::MainThread::Bind();
    auto backend = std::make_shared<engine::FakeHttpBackend>();
    NakamaHttpClient client("https", "game.example", 7350, "k", nullptr, true, 15, backend);
    EXPECT_EQ(client.BaseUri(), "https://game.example:7350");
    client.SetTimeout(30);
    auto task = client.EchoAsync();
    for (int i = 0; i < 5000 && backend->RequestCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(backend->RequestCount(), 1u);
    const auto request = backend->Requests().front();
    EXPECT_EQ(request.timeoutSeconds, 30);
    EXPECT_EQ(request.url, "https://game.example:7350/v2/echo");
    EXPECT_EQ(request.headers.front(), (std::pair<std::string, std::string>{"Accept", "application/json"}));
    while (!task.IsCompleted()) engine::MainThread::Pump();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(NakamaHttpClientTest, AddressesAndQueryValues) {
    EXPECT_THROW(NakamaHttpClient("ftp", "h", 1, "k", nullptr, true, 15), std::invalid_argument);
    EXPECT_THROW(NakamaHttpClient("http", "", 1, "k", nullptr, true, 15), std::invalid_argument);
    EXPECT_THROW(NakamaHttpClient("http", "a b", 1, "k", nullptr, true, 15), std::invalid_argument);
    EXPECT_THROW(NakamaHttpClient("http", "h", 70000, "k", nullptr, true, 15), std::invalid_argument);
    EXPECT_EQ(NakamaHttpClient("HTTP", "h", 7350, "k", nullptr, true, 15).BaseUri(), "http://h:7350");
    EXPECT_EQ(NakamaHttpClient("http", "::1", 80, "k", nullptr, true, 15).BaseUri(), "http://[::1]:80");
    EXPECT_EQ(NakamaHttpClient("https", "h", -1, "k", nullptr, true, 15).BaseUri(), "https://h");

    EXPECT_FALSE(NakamaHttpClient::ParseForUrl(std::optional<bool>()));
    EXPECT_EQ(*NakamaHttpClient::ParseForUrl(std::optional<bool>(true)), "true");
    EXPECT_EQ(*NakamaHttpClient::ParseForUrl(std::optional<int32_t>(-5)), "-5");
    EXPECT_EQ(*NakamaHttpClient::ParseForUrl(std::optional<int32_t>(0)), "0");
    EXPECT_FALSE(NakamaHttpClient::ParseForUrl(Text()));

    QueryText q;
    q.Add("install_source", Text(""));
    q.Add("v", Text("a&b=c d/é"));
    EXPECT_EQ(q.Result(), "install_source=&v=a%26b%3Dc%20d%2F%C3%A9&");
}

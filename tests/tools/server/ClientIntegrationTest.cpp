// The game-server client against the local server: sign-in, restore and refresh, storage
// versions, leaderboards, profiles, account deletion, and every injected fault reaching the
// client as the error a caller expects. The test thread is the main thread and pumps it.
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/MainThread.h"
#include "engine/Task.h"
#include "server_client/NakamaHttpClient.h"
#include "tests/tools/server/ServerTestSupport.h"

namespace servertest {
namespace {

using namespace NakamaHttp;

// Stands in for the online layer and counts how often the client asks for a new sign-in. The
// counter is atomic, so it holds whichever thread makes the call.
class CountingCallbacks : public INakamaCallbacks {
public:
    void ReAuthenticate() override { ++calls; }
    std::atomic<int> calls{0};
};

class ClientAgainstServer : public ServerTest {
protected:
    void SetUp() override {
        // Makes the test thread the main thread and drops work that an earlier test may have left
        // queued, before anything new can be posted.
        engine::MainThread::Bind();
        engine::MainThread::Clear();
        ServerTest::SetUp();
        // The callbacks and the running server must exist before NewClient, which passes on the
        // one and reads the port of the other.
        callbacks_ = std::make_shared<CountingCallbacks>();
        client_ = NewClient();
    }
    void TearDown() override {
        // The condition is never true, so this pumps for the full 20 ms and lets late callbacks
        // run while the client still exists. Then the client goes before its server, and whatever
        // is still queued is dropped.
        Pump([] { return false; }, std::chrono::milliseconds(20));
        client_.reset();
        ServerTest::TearDown();
        engine::MainThread::Clear();
    }

    // Gives another client on the same server and callbacks but without a session. The time-out is
    // in seconds.
    std::unique_ptr<NakamaHttpClient> NewClient(int timeout = 15) {
        return std::make_unique<NakamaHttpClient>("http", "127.0.0.1", server_->Port(), "testkey", callbacks_,
                                                  true, timeout);
    }

    // Runs queued main-thread work until done() holds or the bound has passed. Each round pumps
    // first, then asks done(), then looks at the clock, so work finished in the last round still
    // counts and even a tiny bound pumps once.
    template <class Pred>
    static bool Pump(Pred done, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + bound;
        for (;;) {
            engine::MainThread::Pump();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The task's value, or its error rethrown.
    template <class T>
    T Await(engine::Task<T> task) {
        // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and so
        // work only in void functions.
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // Hands the error over as a pointer instead of throwing it; ApiError and IsOtherError sort it,
    // and both accept null for a call that succeeded.
    template <class T>
    std::exception_ptr Failure(engine::Task<T> task) {
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
        return task.Exception();
    }

    // Unpacks an expected API error. Any other outcome records a test failure and returns a
    // placeholder with status 0, which matches none of the expected codes, so the caller can go on
    // comparing without a crash.
    static ApiResponseException ApiError(std::exception_ptr error) {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const ApiResponseException& e) {
            return e;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not an API error: " << e.what();
        }
        ADD_FAILURE() << "no error";
        return ApiResponseException(0, "", 0);
    }
    // True only for an error that isn't an API answer, such as a dropped connection. An API error
    // and a call that succeeded both give false.
    static bool IsOtherError(std::exception_ptr error) {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const ApiResponseException&) {
            return false;
        } catch (const std::exception&) {
            return true;
        }
        return false;
    }

    Session SignIn(NakamaHttpClient& client, const std::string& device) {
        AuthenticateDeviceRequest request;
        request.Account = AccountDevice{device};
        return Await(client.AuthenticateDeviceAsync(request));
    }

    // The version decides the kind of write: "*" only creates, while a version from an earlier
    // acknowledgement only replaces that exact state.
    static WriteStorageObjectsRequest WriteOne(const std::string& key, const std::string& value,
                                               const std::string& version) {
        WriteStorageObjectsRequest request;
        request.Objects->push_back(WriteStorageObject{"PlayerData", key, value, version});
        return request;
    }

    std::shared_ptr<CountingCallbacks> callbacks_;
    std::unique_ptr<NakamaHttpClient> client_;
};

TEST_F(ClientAgainstServer, DeviceSignInRestoreAndRefresh) {
    Session session = SignIn(*client_, "device-aaaaaaaaaa");
    EXPECT_TRUE(session.Created);
    // Signing in also stores the session inside the client, so later calls need no token from the
    // test.
    ASSERT_TRUE(client_->GetSession());
    EXPECT_EQ(client_->GetSession()->UserId(), session.UserId.value_or(""));
    EXPECT_GT(client_->GetSession()->ExpireTime(), localserver::wire::Now());
    EXPECT_FALSE(SignIn(*client_, "device-aaaaaaaaaa").Created);

    // A later start restores the saved token without signing in again.
    auto restored = NewClient();
    // The new client knows nothing but the token text, as after a restart of the game.
    restored->AssignSession(NakamaSession::Restore(session.Token.value_or("")));
    Account account = Await(restored->GetAccountAsync());
    ASSERT_TRUE(account.User);
    EXPECT_EQ(account.User->Id, session.UserId);

    Session refreshed = Await(client_->SessionRefreshAsync(SessionRefreshRequest{session.RefreshToken}));
    EXPECT_EQ(refreshed.UserId, session.UserId);
    // The refresh replaces the client's stored session too, and the account call after it already
    // uses the new token.
    EXPECT_EQ(client_->GetSession()->AuthToken(), refreshed.Token.value_or(""));
    EXPECT_TRUE(Await(client_->GetAccountAsync()).User);
}

TEST_F(ClientAgainstServer, StorageCreateOnlyThenIfMatchAndConflict) {
    Session session = SignIn(*client_, "device-aaaaaaaaaa");
    StorageObjectAcks acks = Await(client_->WriteStorageObjectsAsync(WriteOne("ServerStageData", R"({"Level":1})", "*")));
    ASSERT_EQ(acks.Acks->size(), 1u);
    std::string version = acks.Acks->front().Version.value_or("");
    // The version is the MD5 of the stored text, so it changes exactly when the text does, and a
    // client can work it out from the value.
    EXPECT_EQ(version, localserver::crypto::Md5Hex(R"({"Level":1})"));

    // The object exists now, so a create-only write is refused.
    ApiResponseException conflict =
        ApiError(Failure(client_->WriteStorageObjectsAsync(WriteOne("ServerStageData", R"({"Level":9})", "*"))));
    EXPECT_EQ(conflict.HttpStatusCode(), 400);
    EXPECT_EQ(conflict.GrpcStatusCode(), 3);
    EXPECT_EQ(conflict.Message(), "Storage write rejected.");

    // The version still matches, so this write goes through and makes that version stale; the same
    // version sent once more is refused.
    StorageObjectAcks next = Await(client_->WriteStorageObjectsAsync(WriteOne("ServerStageData", R"({"Level":2})", version)));
    EXPECT_NE(next.Acks->front().Version, version);
    EXPECT_EQ(ApiError(Failure(client_->WriteStorageObjectsAsync(WriteOne("ServerStageData", "{}", version)))).GrpcStatusCode(), 3);

    ReadStorageObjectsRequest read;
    read.ObjectIds->push_back(ReadStorageObjectId{"PlayerData", "ServerStageData", session.UserId});
    // Two objects are asked for and one exists. The missing one is left out of the result and
    // isn't an error.
    read.ObjectIds->push_back(ReadStorageObjectId{"PlayerData", "ServerMissingData", session.UserId});
    StorageObjects objects = Await(client_->ReadStorageObjectsAsync(read));
    ASSERT_EQ(objects.Objects->size(), 1u);
    // Level 2 also shows that neither refused write, Level 9 or the empty object, got through.
    EXPECT_EQ(objects.Objects->front().Value, R"({"Level":2})");
    EXPECT_TRUE(objects.Objects->front().UpdateTime.has_value());
}

TEST_F(ClientAgainstServer, LeaderboardAndProfile) {
    Session session = SignIn(*client_, "device-aaaaaaaaaa");
    // The profile is set before the score, because the leaderboard list below is expected to show
    // its display name beside the points.
    UpdatePlayerProfileReq profile;
    profile.DisplayName = "Keeper";
    profile.AvatarId = "4";
    profile.FrameId = "2";
    UpdatePlayerProfileResp updated = Await(client_->UpdatePlayerProfileAsync(profile));
    EXPECT_EQ(updated.Result, UpdatePlayerProfileResult::SUCCESS);
    ASSERT_TRUE(updated.PlayerProfile);
    EXPECT_EQ(updated.PlayerProfile->DisplayName, "Keeper");

    LeaderboardRecord record = Await(client_->WriteLeaderboardRecordAsync(WriteLeaderboardRecordRequest{"stage", 12}));
    EXPECT_EQ(record.Score, 12);
    // Ranks start at 1, not 0.
    EXPECT_EQ(record.Rank, 1);
    ListLeaderboardRecordsRequest top;
    top.OwnerIds->push_back(session.UserId.value_or(""));
    top.LeaderboardId = "stage";
    top.Limit = 10;
    LeaderboardPlayerDataRecordList list = Await(client_->ListLeaderboardPlayerDataRecordsAsync(top));
    ASSERT_EQ(list.Records->size(), 1u);
    ASSERT_TRUE(list.Records->front().PlayerData);
    EXPECT_EQ(list.Records->front().PlayerData->Points, 12);
    EXPECT_EQ(list.Records->front().PlayerData->DisplayName, "Keeper");
    EXPECT_EQ(list.Total, 1);

    // An empty request reads the profile of the signed-in player.
    GetPlayerProfileResp read = Await(client_->GetPlayerProfileAsync(GetPlayerProfileReq{}));
    ASSERT_TRUE(read.PlayerProfile);
    EXPECT_EQ(read.PlayerProfile->AvatarId, "4");
}

TEST_F(ClientAgainstServer, AccountDeletionThroughTheCallbackForm) {
    SignIn(*client_, "device-aaaaaaaaaa");
    // 0 means that no callback has run yet; each of the three callbacks writes its own number, so
    // the test sees which one was called.
    std::atomic<int> outcome{0};
    client_->DeleteAccount(
        DeleteAccountRequest{}, [&](const DeleteAccountResponse&) { outcome = 1; },
        [&](const ApiResponseException&) { outcome = 2; }, [&](const std::exception&) { outcome = 3; });
    ASSERT_TRUE(Pump([&] { return outcome != 0; }));
    EXPECT_EQ(outcome, 1);
    // The old session is refused now, and the refusal asks the online layer to sign in again.
    ApiResponseException refused = ApiError(Failure(client_->GetAccountAsync()));
    EXPECT_TRUE(refused.IsUnAuthenticated());
    // Pumped for instead of read directly, because the request to sign in again may arrive after
    // the call itself has failed.
    EXPECT_TRUE(Pump([&] { return callbacks_->calls > 0; }));
}

TEST_F(ClientAgainstServer, InjectedFaultsReachTheClientAsItsErrors) {
    SignIn(*client_, "device-aaaaaaaaaa");
    localserver::FaultSettings f;
    // The fault hits one request only, and a share of 1 makes it certain. Each SetFaults below
    // arms it anew for the next call.
    f.requests = 1;
    f.errorShare = 1;
    server_->SetFaults(f);
    ApiResponseException error = ApiError(Failure(client_->GetAccountAsync()));
    EXPECT_EQ(error.HttpStatusCode(), 500);
    EXPECT_EQ(error.GrpcStatusCode(), 13);

    // The earlier share goes back to 0 before the next is set, so each call meets one kind of
    // fault.
    f.errorShare = 0;
    f.dropShare = 1;
    server_->SetFaults(f);
    EXPECT_TRUE(IsOtherError(Failure(client_->GetAccountAsync())));

    f.dropShare = 0;
    f.malformedShare = 1;
    server_->SetFaults(f);
    EXPECT_TRUE(IsOtherError(Failure(client_->GetAccountAsync())));

    // Latency past the client's time-out: the call is cancelled, not answered.
    client_->SetTimeout(1);
    f.malformedShare = 0;
    // 1500 ms is longer than the 1 s time-out just set, so the client gives up before the answer
    // comes.
    f.latencyMs = 1500;
    server_->SetFaults(f);
    EXPECT_TRUE(IsOtherError(Failure(client_->GetAccountAsync())));
    EXPECT_TRUE(Await(client_->GetAccountAsync()).User);  // the bound is reached: normal again
    // None of these faults is a refused session, so the online layer must not be asked to sign in
    // again.
    EXPECT_EQ(callbacks_->calls, 0);
}

}  // namespace
}  // namespace servertest

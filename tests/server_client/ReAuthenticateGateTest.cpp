#include <gtest/gtest.h>

#include "engine/MainThread.h"
#include "server_client/ReAuthenticateGate.h"

using NakamaHttp::ReAuthenticateGate;

namespace {

struct Recorder : NakamaHttp::INakamaCallbacks {
    int calls = 0;
    void ReAuthenticate() override { ++calls; }
};

class ReAuthenticateGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::Bind();
        engine::MainThread::Clear();
    }
    void TearDown() override { engine::MainThread::Clear(); }
    void Pump(int times = 3) {
        for (int i = 0; i < times; ++i) engine::MainThread::Pump();
    }

    double now = 100;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    ReAuthenticateGate gate{recorder, [this] { return now; }};
};

}  // namespace

TEST_F(ReAuthenticateGateTest, RunsOnTheMainLoopAndJoinsRequestsWhilePending) {
    gate.Request();
    gate.Request();
    gate.Request();
    EXPECT_EQ(recorder->calls, 0);  // posted, never inline
    Pump();
    EXPECT_EQ(recorder->calls, 1);
}

TEST_F(ReAuthenticateGateTest, FailuresInARowDoubleTheWaitUpToAMinuteAndASignInResetsIt) {
    gate.Request();
    Pump();
    ASSERT_EQ(recorder->calls, 1);
    // Refused again without a sign-in in between: each retry waits longer.
    int expected = 1;
    for (double wait : {1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 60.0, 60.0}) {
        SCOPED_TRACE(wait);
        EXPECT_DOUBLE_EQ(gate.NextDelaySeconds(), wait);
        gate.Request();
        now += wait - 0.5;
        Pump();
        EXPECT_EQ(recorder->calls, expected);
        now += 0.5;
        Pump();
        EXPECT_EQ(recorder->calls, ++expected);
    }
    gate.SessionRenewed();
    EXPECT_DOUBLE_EQ(gate.NextDelaySeconds(), 0);
    gate.Request();
    Pump();
    EXPECT_EQ(recorder->calls, expected + 1);
}

TEST_F(ReAuthenticateGateTest, DisposedOrDroppedCallbacksAreNotCalled) {
    gate.Request();
    gate.Dispose();
    Pump();
    EXPECT_EQ(recorder->calls, 0);

    ReAuthenticateGate orphan{std::weak_ptr<NakamaHttp::INakamaCallbacks>(), [this] { return now; }};
    orphan.Request();
    Pump();  // nothing to call, nothing crashes
}

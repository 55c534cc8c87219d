// The trusted clock: device time at start, a fetch when due, local counting in unscaled real
// time, whole seconds, debug shifts and formatting.
#include "online/WebRequest.h"
#include "tests/online/OnlineFixture.h"

namespace onlinetest {
namespace {

class TrustedClock : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        time_ = std::make_shared<engine::FakeHttpBackend>();
        time_->AnswerWith(200, R"({"epoch_seconds":1900000000})");
        WebRequest::SetBackend(time_);
    }
    void TearDown() override {
        OnlineFixture::TearDown();
        WebRequest::SetBackend(nullptr);
    }
    std::shared_ptr<engine::FakeHttpBackend> time_;
};

TEST_F(TrustedClock, StartsOnDeviceTimeAndFetchesInTheFirstFrame) {
    TrustedTime::ServerEndpoint = "https://time.example:7350/v2/server_time";
    TrustedTime::Install();
    EXPECT_EQ(TrustedTime::Timestamp(), 1'800'000'000);
    EXPECT_FALSE(TrustedTime::Trusted);
    Frame(0.5f);
    ASSERT_TRUE(PumpUntil([] { return TrustedTime::Trusted; }));
    EXPECT_EQ(time_->RequestCount(), 1u);
    EXPECT_EQ(time_->Requests()[0].url, "https://time.example:7350/v2/server_time");
    EXPECT_EQ(TrustedTime::Timestamp(), 1'900'000'000);
    for (int i = 0; i < 10; ++i) Frame(1.0f);
    EXPECT_EQ(time_->RequestCount(), 1u);
    EXPECT_EQ(TrustedTime::Timestamp(), 1'900'000'010);
}

TEST_F(TrustedClock, CountsUnscaledTimeInWholeSeconds) {
    TrustedTime::Install();
    Frame(0.1f);  // the due fetch folds the counted seconds (no endpoint: nothing sent)
    const int64_t start = TrustedTime::Timestamp();
    engine::Time::SetTimeScale(0);  // paused
    for (int i = 0; i < 60; ++i) Frame(1.0f);
    EXPECT_EQ(TrustedTime::Timestamp(), start + 60);
    engine::Time::SetTimeScale(2);  // battle speed
    for (int i = 0; i < 10; ++i) Frame(1.0f);
    EXPECT_EQ(TrustedTime::Timestamp(), start + 70);
    engine::Time::SetTimeScale(1);
    Advance(2.9);
    EXPECT_EQ(TrustedTime::Timestamp(), start + 72);
    EXPECT_EQ(time_->RequestCount(), 0u);
}

TEST_F(TrustedClock, FetchFailuresAndBadAnswersKeepTheClock) {
    TrustedTime::ServerEndpoint = "https://time.example:7350/v2/server_time";
    engine::LogCapture log;
    for (const char* body : {"not json", R"({"other":1})", R"({"epoch_seconds":"soon"})"}) {
        time_->AnswerWith(200, body);
        TrustedTime::ResetTime();
        Advance(0.1);
        ASSERT_TRUE(PumpUntil([&] { return log.Contains("ERROR in Trusted Time."); }));
        EXPECT_FALSE(TrustedTime::Trusted);
        EXPECT_EQ(TrustedTime::Timestamp(), 1'800'000'000);
        log.Clear();
    }
    time_->AnswerWith(503, "{}");
    TrustedTime::ResetTime();
    Advance(0.1);
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("ERROR in Trusted Time."); }));
    EXPECT_TRUE(log.Contains("WebRequest failed for URL: https://time.example:7350/v2/server_time 503"));
    // Plain http off the device is never sent.
    TrustedTime::ServerEndpoint = "http://time.example/v2/server_time";
    const auto sent = time_->RequestCount();
    TrustedTime::ResetTime();
    Advance(0.1);
    ASSERT_TRUE(PumpUntil([&] { return log.Count(engine::LogLevel::Error, "ERROR in Trusted Time.") == 2; }));
    EXPECT_EQ(time_->RequestCount(), sent);
    EXPECT_TRUE(TrustedTime::ApplyServerAnswer(R"({"epoch_seconds":"1900000001"})"));
    EXPECT_EQ(TrustedTime::Timestamp(), 1'900'000'001);
}

TEST_F(TrustedClock, ExpiryFormattingAndDebugShifts) {
    const int64_t now = TrustedTime::Timestamp();
    EXPECT_FALSE(TrustedTime::IsExpired(now));
    EXPECT_TRUE(TrustedTime::IsExpired(now - 1));
    EXPECT_EQ(TrustedTime::GetRemainingTimeFormatted(now - 100, "HH:mm:ss"), "00:00:00");
    EXPECT_EQ(TrustedTime::GetRemainingTimeFormatted(now + 3725, "HH:mm:ss"), "01:02:05");
    EXPECT_EQ(TrustedTime::ToString(1798283711, "yyyy-MM-dd HH:mm:ss"), "2026-12-26 11:15:11");
    EXPECT_EQ(TrustedTime::ToString(0, "yyyy-MM-dd HH:mm:ss"), "1970-01-01 00:00:00");
    EXPECT_EQ(TrustedTime::TimestampFromNow(engine::TimeSpan(1, 0, 0)), now + 3600);
    TrustedTime::DEBUG_addHours(-1);
    EXPECT_TRUE(TrustedTime::DebugUsed);
    EXPECT_EQ(TrustedTime::Timestamp(), now - 3600);
    TrustedTime::DEBUG_addTime(engine::TimeSpan(24, 0, 0));
    EXPECT_EQ(TrustedTime::Timestamp(), now + 23 * 3600);
    TrustedTime::DEBUG_resetTime();
    EXPECT_EQ(TrustedTime::Timestamp(), 1'800'000'000);
    EXPECT_TRUE(TrustedTime::DebugUsed);
    TrustedTime::DebugUsed = false;
}

}  // namespace
}  // namespace onlinetest

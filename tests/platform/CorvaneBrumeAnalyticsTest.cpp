// The publisher SDK's analytics pieces: events raised and subscribed across threads, the counts it
// keeps since install, the session and user id, purchases and the time text.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "platform/CorvaneBrumeAnalytics.h"
#include "tests/engine/TempDir.h"

namespace {

class CorvaneBrumeAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Files::persistentDataPath();
        engine::Files::SetPersistentDataPath(dir_.path());
        engine::PlayerPrefs::Discard();
        AnalyticsManager::Reset();
        AnalyticsSessionManager::Reset();
        UserPurchasedProducts::Reset();
    }
    void TearDown() override {
        AnalyticsManager::Reset();
        AnalyticsSessionManager::Reset();
        UserPurchasedProducts::Reset();
        engine::WallClock::Release();
        engine::PlayerPrefs::Discard();
        engine::Files::SetPersistentDataPath(previous_);
    }
    TempDir dir_;
    std::string previous_;
};

TEST_F(CorvaneBrumeAnalyticsTest, HandlersRunInOrderAndAHandlerAddedDuringARaiseWaitsForTheNext) {
    std::vector<std::string> seen;
    auto& event = AnalyticsManager::OnInterstitialClickedEvent;
    const int first =
        event.Subscribe([&](const AdClickEventAnalyticsInfo& i) { seen.push_back("a:" + i.ImpressionId); });
    event.Subscribe([&](const AdClickEventAnalyticsInfo& i) {
        seen.push_back("b:" + i.ImpressionId);
        if (seen.size() == 2) event.Subscribe([&](const AdClickEventAnalyticsInfo&) { seen.push_back("late"); });
    });
    AdClickEventAnalyticsInfo info;
    info.ImpressionId = "1";
    event.Raise(info);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:1", "b:1"}));
    event.Unsubscribe(first);
    info.ImpressionId = "2";
    event.Raise(info);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:1", "b:1", "b:2", "late"}));
    EXPECT_EQ(event.HandlerCount(), 2u);
}

// Subscribing on one thread while others raise: every raise sees a whole list (ThreadSanitizer
// checks the rest), and each handler runs once per raise it was part of.
TEST_F(CorvaneBrumeAnalyticsTest, SubscribingWhileOtherThreadsRaise) {
    auto& event = AnalyticsManager::OnImpressionTrackedEvent;
    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> raisers;
    for (int t = 0; t < 3; ++t)
        raisers.emplace_back([&] {
            ImpressionAnalyticsInfo info;
            while (!stop.load()) event.Raise(info);
        });
    std::vector<int> ids;
    for (int i = 0; i < 200; ++i) ids.push_back(event.Subscribe([&](const ImpressionAnalyticsInfo&) { ++calls; }));
    for (int id : ids) event.Unsubscribe(id);
    stop = true;
    for (auto& t : raisers) t.join();
    EXPECT_EQ(event.HandlerCount(), 0u);
    const int before = calls.load();
    event.Raise({});
    EXPECT_EQ(calls.load(), before);
}

TEST_F(CorvaneBrumeAnalyticsTest, StorageCountsSinceInstallSurviveARestart) {
    engine::WallClock::Fix(1'700'000'000'000);
    auto& storage = AnalyticsStorageHelper::Instance();
    EXPECT_FALSE(storage.GetFirstAppLaunchDate());
    EXPECT_EQ(storage.GetDaysSinceInstall(), 0);
    storage.RecordAppLaunch();
    GameFinishedParameters game;
    game.status = true;
    game.gameDuration = 1500;
    AnalyticsManager::TrackGameFinished(game);
    AnalyticsManager::TrackInterstitialShown({});
    AnalyticsManager::TrackRewardedVideoShown({});
    AnalyticsManager::TrackRewardedVideoShown({});
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Discard();  // as a new process reads them

    engine::WallClock::Fix(1'700'000'000'000 + 3 * 86'400'000 + 5);
    storage.RecordAppLaunch();
    EXPECT_EQ(storage.GetFirstAppLaunchDate(), 1'700'000'000'000);
    EXPECT_EQ(storage.GetAppLaunchCount(), 2);
    EXPECT_EQ(storage.GetGameCount(), 1);
    EXPECT_EQ(storage.GetInterstitialCount(), 1);
    EXPECT_EQ(storage.GetRewardedVideoCount(), 2);
    EXPECT_EQ(storage.GetDaysSinceInstall(), 3);
    engine::WallClock::Fix(1'600'000'000'000);  // a clock set back
    EXPECT_EQ(storage.GetDaysSinceInstall(), 0);
}

TEST_F(CorvaneBrumeAnalyticsTest, SessionsCountUpAndIdsStayPutOrFollowAFixedClock) {
    engine::WallClock::Fix(1'700'000'000'000);
    EXPECT_FALSE(AnalyticsSessionManager::HasSession());
    AnalyticsSessionManager::StartSession("s-1");
    EXPECT_EQ(AnalyticsSessionManager::CurrentSession().id, "s-1");
    EXPECT_EQ(AnalyticsSessionManager::CurrentSession().count, 1);
    AnalyticsSessionManager::StartSession();
    const AnalyticsSession second = AnalyticsSessionManager::CurrentSession();
    EXPECT_EQ(second.count, 2);
    EXPECT_EQ(second.id.size(), 32u);

    const std::string user = AnalyticsUserIdHelper::GetUserId();
    EXPECT_EQ(user.size(), 32u);
    engine::WallClock::Fix(1'800'000'000'000);
    EXPECT_EQ(AnalyticsUserIdHelper::GetUserId(), user);  // kept, not made again
    // A fresh install on the same fixed clock gets the same id.
    engine::PlayerPrefs::DeleteAll();
    engine::WallClock::Fix(1'700'000'000'000);
    EXPECT_EQ(AnalyticsUserIdHelper::GetUserId(), user);
}

TEST_F(CorvaneBrumeAnalyticsTest, PurchasesAndAttributionAreHandedOutAsCopies) {
    EXPECT_FALSE(UserPurchasedProducts::All());
    UserPurchasedProducts::Add({"gems_1", ProductType::Consumable, LocalizedPriceInfo{0.99, "EUR"}});
    UserPurchasedProducts::Add({"no_ads", ProductType::NonConsumable, std::nullopt});
    auto all = UserPurchasedProducts::All();
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0].priceInfo->isoCurrencyCode, "EUR");
    EXPECT_STREQ(ProductTypeName((*all)[1].type), "NonConsumable");
    all->clear();
    EXPECT_EQ(UserPurchasedProducts::All()->size(), 2u);

    EXPECT_FALSE(AnalyticsManager::GetAttributionData());
    std::string network;
    AnalyticsManager::OnAttributionChangedEvent.Subscribe(
        [&](const AttributionAnalyticsInfo& i) { network = i.Network; });
    AttributionAnalyticsInfo attribution;
    attribution.Network = "adnet";
    AnalyticsManager::TrackAttribution(attribution, "mmp-7");
    EXPECT_EQ(network, "adnet");
    EXPECT_EQ(AnalyticsManager::GetAttributionData()->UserId, "mmp-7");
}

TEST(DateTimeExtension, WritesUtcWithMilliseconds) {
    const struct {
        int64_t ms;
        const char* text;
    } cases[] = {
        {0, "1970-01-01T00:00:00.000Z"},
        {1709647629042, "2024-03-05T14:07:09.042Z"},
        {951782400999, "2000-02-29T00:00:00.999Z"},
        {-1, "1969-12-31T23:59:59.999Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeExtension::ToIsoFormat(c.ms), c.text) << c.ms;
}

TEST(PlatformUtils, TheDesktopBuildTakesTheAndroidBranch) {
    EXPECT_TRUE(PlatformUtils::IsAndroid());
    EXPECT_FALSE(PlatformUtils::IsIOS());
    EXPECT_TRUE(AnalyticsSettings::appleStoreId.empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameLanuch.h"
#include "engine/Files.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"
#include "engine/ui/UITest.h"
#include "platform/CorvaneBrume.h"
#include "platform/CorvaneBrumeAdScreen.h"
#include "platform/CorvaneBrumeAnalytics.h"
#include "tests/engine/TempDir.h"

namespace {

class CorvaneBrumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<TempDir>();
        engine::Files::SetPersistentDataPath(dir_->path());
        engine::MainThread::Bind();
        engine::MainThread::Clear();
        CorvaneBrume::Reset();
        GameLanuch::ResetStatics();
    }
    void TearDown() override {
        CorvaneBrume::Reset();
        GameLanuch::ResetStatics();
        engine::MainThread::Clear();
        engine::SceneManager::Reset();
        dir_.reset();
    }
    void WriteItems(const std::string& json) { WriteFile("ab_items.json", json); }
    void WriteFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir_->path() / "CorvaneBrume");
        std::ofstream(dir_->path() / "CorvaneBrume" / name) << text;
    }
    std::unique_ptr<TempDir> dir_;
};

CorvaneBrumeOptions InMemory(bool initSucceeds = true) {
    CorvaneBrumeOptions o;
    o.writeAnalyticsFile = false;
    o.initSucceeds = initSucceeds;
    return o;
}

struct Listener : IPurchaseListener {
    std::vector<std::string> seen;
    bool OnPurchaseComplete(const ProductReceivedInfo& info) override {
        seen.push_back("complete:" + info.ProductId);
        return true;
    }
    void OnPurchaseFailure(int, const ProductReceivedInfo& info, const std::string&) override {
        seen.push_back("failure:" + info.ProductId);
    }
    void OnPurchaseDeferred(const ProductReceivedInfo& info) override { seen.push_back("deferred:" + info.ProductId); }
};

TEST_F(CorvaneBrumeTest, InitFinishesOnALaterFrameAndRunsEachStepOnce) {
    int calls = 0;
    CorvaneBrume::SubscribeOnInitFinishedEvent([&](const InitResult& r) {
        EXPECT_TRUE(r.Success);
        ++calls;
    });
    CorvaneBrume::Initialize(InMemory());
    EXPECT_EQ(calls, 0);  // never inside the call
    engine::MainThread::Pump();
    EXPECT_EQ(calls, 1);
    engine::MainThread::Pump();
    EXPECT_EQ(calls, 1);

    // A late subscriber still hears it, on a later frame.
    int late = 0;
    CorvaneBrume::SubscribeOnInitFinishedEvent([&](const InitResult&) { ++late; });
    EXPECT_EQ(late, 0);
    engine::MainThread::Pump();
    EXPECT_EQ(late, 1);
}

TEST_F(CorvaneBrumeTest, WithoutRemoteItemsTheFetchGivesTheDefaults) {
    EXPECT_FALSE(GameLanuch::moduleConfig.Difficulty);  // initial values before the fetch
    EXPECT_EQ(GameLanuch::acardConfig.Id, 2);
    EXPECT_TRUE(GameLanuch::lssConfig.Open);
    CorvaneBrume::Initialize(InMemory(false));
    CorvaneBrume::SubscribeOnInitFinishedEvent(&GameLanuch::FetchItems);
    engine::MainThread::Pump();
    EXPECT_TRUE(GameLanuch::SDKInited);  // a failed init still counts as finished
    EXPECT_TRUE(GameLanuch::moduleConfig.Difficulty);
    EXPECT_EQ(GameLanuch::dcv5abConfig.Difficulty, 11);
    EXPECT_EQ(GameLanuch::acardConfig.Id, 6);
    EXPECT_EQ(GameLanuch::nrv2Config.Select, 1);
    EXPECT_FALSE(GameLanuch::nrv2Config.ShowReward());
    EXPECT_FALSE(GameLanuch::nrv2Config.ShowGem());
    EXPECT_FALSE(GameLanuch::interstitialV6Config.CheckOpen(static_cast<InterstitialType>(3)));
    EXPECT_TRUE(GameLanuch::interstitialV6Config.CheckOpen(static_cast<InterstitialType>(2)));
}

TEST_F(CorvaneBrumeTest, RemoteItemsComeFromTheLocalFile) {
    WriteItems(R"({"NewRVPointV2ABConfig": {"Select": 2}, "InterstitialV6ABConfig": {"Chapter": 7, "EndGameTrigger": false},
                  "AvoidCardABConfig": {"Id": "not a number"}})");
    CorvaneBrume::Initialize(InMemory());
    GameLanuch::FetchItems({});
    EXPECT_TRUE(GameLanuch::nrv2Config.ShowReward());
    EXPECT_TRUE(GameLanuch::nrv2Config.ShowGem());
    EXPECT_EQ(GameLanuch::interstitialV6Config.Chapter, 7);
    EXPECT_TRUE(GameLanuch::interstitialV6Config.GamePlayTrigger);  // absent field keeps its default
    EXPECT_FALSE(GameLanuch::interstitialV6Config.CheckOpen(static_cast<InterstitialType>(0)));
    EXPECT_EQ(GameLanuch::acardConfig.Id, 6);  // unreadable item: defaults
}

TEST_F(CorvaneBrumeTest, AnalyticsAreKeptInMemoryAndAppendedAsJsonLines) {
    CorvaneBrume::Initialize();
    CorvaneBrume::AddLUMOSessionContextParameter("stage", 3);
    CorvaneBrume::OnGameFinished(true, 12.5f, "3", {{"wave", 4}});
    CorvaneBrume::TrackCustomEventWithContext("log_in", std::nullopt, std::string("custom"),
                                              std::vector<AnalyticsProvider>{AnalyticsProvider::CorvaneAnalytics});
    const auto& records = CorvaneBrume::RecordedAnalytics();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, "game_finished");
    EXPECT_EQ(records[0].data["context"]["wave"], 4);
    EXPECT_EQ(records[0].data["session"]["stage"], 3);
    EXPECT_EQ(records[1].data["name"], "log_in");

    auto text = engine::Files::ReadAllText(dir_->path() / "CorvaneBrume" / "analytics.jsonl");
    ASSERT_TRUE(text.has_value());
    std::istringstream lines(*text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        auto j = nlohmann::json::parse(line);
        EXPECT_TRUE(j.contains("kind"));
        ++count;
    }
    EXPECT_EQ(count, 2);
}

}  // namespace

namespace {

TEST_F(CorvaneBrumeTest, RewardedVideosCompleteAtOnceUnlessSetToFail) {
    CorvaneBrume::Initialize(InMemory());
    std::vector<bool> seen;
    CorvaneBrume::ShowRewardedVideo("BattleAdvancedCell", [&](bool done) { seen.push_back(done); });
    EXPECT_EQ(seen, std::vector<bool>{true}) << "before the call returns";
    CorvaneBrume::SetRewardedVideoFails(true);
    CorvaneBrume::ShowRewardedVideo("BattleAdvancedCell", [&](bool done) { seen.push_back(done); });
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    int recorded = 0;
    for (const auto& r : CorvaneBrume::RecordedAnalytics()) recorded += r.kind == "rewarded_video" ? 1 : 0;
    EXPECT_EQ(recorded, 2);
    // The setting file of the data folder makes them fail from the start.
    CorvaneBrume::Reset();
    WriteFile("ads.json", R"({"rewardedVideoFails": true})");
    CorvaneBrume::Initialize(InMemory());
    seen.clear();
    CorvaneBrume::ShowRewardedVideo("BattleAdvancedFacility", [&](bool done) { seen.push_back(done); });
    EXPECT_EQ(seen, std::vector<bool>{false});
}

// Each kind and outcome answers once, after its frames, with the ad screen up meanwhile; an ad
// asked for while one runs fails at once and leaves the running one alone.
TEST_F(CorvaneBrumeTest, AdsAnswerOnceAfterTheirFramesAsTheirPolicySays) {
    CorvaneBrume::Initialize(InMemory());
    engine::MainThread::Pump();
    struct Case {
        bool rewarded;
        AdOutcome outcome;
        bool answer;
    } cases[] = {{true, AdOutcome::Rewarded, true}, {true, AdOutcome::Aborted, false},
                 {true, AdOutcome::Failed, false},  {false, AdOutcome::Rewarded, true},
                 {false, AdOutcome::Aborted, true}, {false, AdOutcome::Failed, false}};
    for (const Case& c : cases) {
        const AdPolicy policy{c.outcome, 3};
        c.rewarded ? CorvaneBrume::SetRewardedVideoPolicy(policy) : CorvaneBrume::SetInterstitialPolicy(policy);
        std::vector<bool> seen;
        auto record = [&](bool v) { seen.push_back(v); };
        if (c.rewarded)
            CorvaneBrume::ShowRewardedVideo("BagCard", record);
        else
            CorvaneBrume::ShowInterstitial(record, false, "EndGame");
        const bool shows = c.outcome != AdOutcome::Failed;
        EXPECT_EQ(CorvaneBrumeAdScreen::Shown(), shows) << CorvaneBrume::NameOf(c.outcome);
        if (shows) {
            std::vector<bool> second;
            CorvaneBrume::ShowInterstitial([&](bool v) { second.push_back(v); }, false, "GamePlay");
            EXPECT_EQ(second, std::vector<bool>{false});
        }
        engine::MainThread::Pump();
        engine::MainThread::Pump();
        EXPECT_TRUE(seen.empty());
        engine::MainThread::Pump();
        EXPECT_EQ(seen, std::vector<bool>{c.answer}) << c.rewarded << " " << CorvaneBrume::NameOf(c.outcome);
        EXPECT_FALSE(CorvaneBrumeAdScreen::Shown());
        EXPECT_FALSE(CorvaneBrume::IsShowingAd());
        for (int i = 0; i < 5; ++i) engine::MainThread::Pump();
        EXPECT_EQ(seen.size(), 1u);
    }
    EXPECT_EQ(CorvaneBrumeAdScreen::CountdownText(true, 61), "Reward in 2");
    EXPECT_EQ(CorvaneBrumeAdScreen::CountdownText(false, 60), "Closes in 1");
}

// The policy comes from the options, then ads.json, then KEEPLINE_ADS; a value that is none of
// the words is logged and leaves the one before it.
TEST_F(CorvaneBrumeTest, AdPoliciesLayerTheOptionsTheFileAndTheVariable) {
    WriteFile("ads.json", R"({"rewardedVideo": {"outcome": "aborted", "frames": 40},
                              "interstitial": {"outcome": "sideways", "frames": 99999999}})");
    ::setenv("KEEPLINE_ADS", "fs=failed:12,rv=bogus,xx=rewarded", 1);
    CorvaneBrumeOptions o = InMemory();
    o.interstitial = {AdOutcome::Aborted, 5};
    CorvaneBrume::Initialize(o);
    ::unsetenv("KEEPLINE_ADS");
    EXPECT_EQ(CorvaneBrume::RewardedVideoPolicy().outcome, AdOutcome::Aborted);
    EXPECT_EQ(CorvaneBrume::RewardedVideoPolicy().frames, 40);
    EXPECT_EQ(CorvaneBrume::InterstitialPolicy().outcome, AdOutcome::Failed);
    EXPECT_EQ(CorvaneBrume::InterstitialPolicy().frames, 12);
}

// An ad's life reaches the SDK's analytics as a network raises it: the load request, the load
// with its CPM, the show (counted since install), the impression with its revenue, a tap on the
// ad as a click, and the close with its duration and reward flag; a failure is a failed show.
TEST_F(CorvaneBrumeTest, AdsRaiseTheirAnalyticsEvents) {
    CorvaneBrume::Initialize(InMemory());
    std::vector<std::string> seen;
    auto log = [&](const char* what) {
        return [&seen, what](const auto& e) { seen.push_back(std::string(what) + " " + e.ImpressionId); };
    };
    AnalyticsManager::OnRewardedVideoLoadRequestEvent.Subscribe(log("rv-request"));
    AnalyticsManager::OnRewardedVideoLoadedEvent.Subscribe([&](const AdLoadedEventAnalyticsInfo& e) {
        seen.push_back("rv-loaded cpm " + std::to_string(e.RewardedVideoCpm.value_or(-1)).substr(0, 5));
    });
    AnalyticsManager::OnRewardedVideoShownEvent.Subscribe(log("rv-shown"));
    AnalyticsManager::OnImpressionTrackedEvent.Subscribe([&](const ImpressionAnalyticsInfo& e) {
        seen.push_back("impression " + e.ImpressionId + " " + std::to_string(e.Revenue.value_or(-1)).substr(0, 5) +
                       " " + std::to_string(static_cast<int>(e.AdUnitFormat.value_or(AdUnitFormat::Banner))));
    });
    AnalyticsManager::OnRewardedVideoClickedEvent.Subscribe(log("rv-click"));
    AnalyticsManager::OnRewardedVideoClosedEvent.Subscribe([&](const AdClosedEventAnalyticsInfo& e) {
        seen.push_back("rv-closed " + std::to_string(e.AdDuration) + " ms reward " +
                       (e.AdReward.value_or(false) ? "1" : "0"));
    });
    AnalyticsManager::OnInterstitialShowFailedEvent.Subscribe([&](const AdShowFailedEventAnalyticsInfo& e) {
        seen.push_back("fs-failed " + e.ImpressionId + " " + e.ErrorMessage);
    });
    const int shownBefore = AnalyticsStorageHelper::Instance().GetRewardedVideoCount();
    CorvaneBrume::SetRewardedVideoPolicy({AdOutcome::Aborted, 6});
    CorvaneBrume::ShowRewardedVideo("BagCard", {});
    engine::MainThread::Pump();
    ASSERT_TRUE(engine::UITest::Click(std::string(CorvaneBrumeAdScreen::Name) + "/Panel"));
    for (int i = 0; i < 6; ++i) engine::MainThread::Pump();
    CorvaneBrume::SetInterstitialPolicy({AdOutcome::Failed, 0});
    CorvaneBrume::ShowInterstitial({}, false, "EndGame");
    AnalyticsManager::Reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"rv-request offline-rv-1", "rv-loaded cpm 0.025", "rv-shown offline-rv-1",
                                              "impression offline-rv-1 0.025 0", "rv-click offline-rv-1",
                                              "rv-closed 100 ms reward 0", "fs-failed offline-fs-2 no fill"}));
    EXPECT_EQ(AnalyticsStorageHelper::Instance().GetRewardedVideoCount(), shownBefore + 1);
}

// A finished game reaches the analytics with its duration since its start; a completed purchase
// enters the SDK's list of purchased products with its type and price.
TEST_F(CorvaneBrumeTest, GamesAndPurchasesReachTheAnalytics) {
    UserPurchasedProducts::Reset();
    CorvaneBrume::Initialize(InMemory());
    std::vector<GameFinishedParameters> games;
    AnalyticsManager::OnGameFinishedEvent.Subscribe([&](const GameFinishedParameters& g) { games.push_back(g); });
    engine::WallClock::Fix(1'800'000'000'000);
    CorvaneBrume::OnGameStarted("3");
    engine::WallClock::Fix(1'800'000'061'500);
    CorvaneBrume::OnGameFinished(true, 5, "3");
    engine::WallClock::Release();
    AnalyticsManager::Reset();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].status);
    EXPECT_EQ(games[0].gameDuration, 61500);
    EXPECT_EQ(games[0].level, "3");

    CorvaneBrume::RegisterProducts({{"pack", StoreProduct::Type::NonConsumable, "$4.99", 4.99}});
    CorvaneBrume::SetDebugPurchases(true);
    CorvaneBrume::Purchase("pack");
    CorvaneBrume::Purchase("pack");
    auto all = UserPurchasedProducts::All();
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 1u);
    EXPECT_EQ(all->front().type, ProductType::NonConsumable);
    ASSERT_TRUE(all->front().priceInfo);
    EXPECT_DOUBLE_EQ(all->front().priceInfo->price, 4.99);
    EXPECT_EQ(all->front().priceInfo->isoCurrencyCode, "USD");
    UserPurchasedProducts::Reset();
}

struct StoreCase : CorvaneBrumeTest {
    void SetUp() override {
        CorvaneBrumeTest::SetUp();
        ledger_ = (ledgerDir_.path() / "owned.json").string();
    }
    void Start(CorvaneBrumeOptions o = InMemory()) {
        o.ledgerFile = ledger_;
        CorvaneBrume::Initialize(o);
        CorvaneBrume::RegisterProducts({{"gems", StoreProduct::Type::Consumable, "$0.99", 0.99},
                                        {"pack", StoreProduct::Type::NonConsumable, "$4.99", 4.99}});
        CorvaneBrume::RegisterIAPListener(&listener);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::MainThread::Pump();
    }
    TempDir ledgerDir_;
    std::string ledger_;
    Listener listener;
};

TEST_F(StoreCase, PurchasesAnswerAfterThePolicysFramesFromTheCatalogue) {
    Start();
    EXPECT_FALSE(CorvaneBrume::IsIAPEnabled());
    CorvaneBrume::Purchase("gems");
    EXPECT_EQ(listener.seen, std::vector<std::string>{"failure:gems"}) << "a closed store fails at once";
    CorvaneBrume::SetIAPEnabled(true);
    CorvaneBrume::SetStorePolicy({StoreOutcome::Complete, 2});
    CorvaneBrume::Purchase("gems");
    CorvaneBrume::Purchase("nothing.sold");
    Frames(1);
    EXPECT_EQ(listener.seen.size(), 1u) << "nothing before the frames passed";
    Frames(1);
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"failure:gems", "complete:gems", "failure:nothing.sold"}));
    listener.seen.clear();
    CorvaneBrume::SetStorePolicy({StoreOutcome::Fail, 0});
    CorvaneBrume::Purchase("pack");
    CorvaneBrume::SetStorePolicy({StoreOutcome::Defer, 0});
    CorvaneBrume::Purchase("pack");
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"failure:pack", "deferred:pack"}));
    EXPECT_TRUE(CorvaneBrume::OwnedProducts().empty());
    CorvaneBrume::ApproveDeferredPurchases();
    EXPECT_EQ(listener.seen.back(), "complete:pack");
    EXPECT_EQ(CorvaneBrume::OwnedProducts(), std::vector<std::string>{"pack"});
    EXPECT_TRUE(CorvaneBrume::DeferredPurchases().empty());

    EXPECT_EQ(CorvaneBrume::GetLocalizedProductPrice("pack"), "$4.99");
    EXPECT_EQ(CorvaneBrume::GetLocalizedProductPrice("nothing.sold"), "");
    CorvaneBrume::SetLocalizedProductPrice("pack", "4,99 €");
    EXPECT_EQ(CorvaneBrume::GetLocalizedProductPrice("pack"), "4,99 €");
    CorvaneBrume::UnregisterIAPListener(&listener);
    CorvaneBrume::SetStorePolicy({StoreOutcome::Complete, 0});
    CorvaneBrume::Purchase("gems");
    EXPECT_EQ(listener.seen.size(), 3u);
}

// A fresh install keeps the store account: its ledger gives back the non-consumables, as
// restorations, and never a consumable.
TEST_F(StoreCase, ARestoreAfterAFreshInstallReplaysExactlyTheOwnedNonConsumables) {
    Start();
    CorvaneBrume::SetDebugPurchases(true);
    CorvaneBrume::Purchase("gems");
    CorvaneBrume::Purchase("pack");
    CorvaneBrume::Purchase("pack");
    CorvaneBrume::Reset();
    dir_ = std::make_unique<TempDir>();
    engine::Files::SetPersistentDataPath(dir_->path());
    listener.seen.clear();
    Start();
    CorvaneBrume::SetIAPEnabled(true);
    std::vector<std::string> done;
    CorvaneBrume::RestorePurchases(
        [&](bool ok, const std::string& message) { done.push_back((ok ? "ok: " : "no: ") + message); });
    EXPECT_TRUE(listener.seen.empty()) << "never inside the call";
    Frames(1);
    EXPECT_EQ(listener.seen, std::vector<std::string>{"complete:pack"});
    EXPECT_EQ(done, std::vector<std::string>{"ok: 1 purchases restored"});
}

// The store file opens or closes the store, sets its policy and adds products of its own;
// KEEPLINE_STORE goes over it.
TEST_F(StoreCase, TheStoreFileAndVariableSetThePolicyAndAddProducts) {
    WriteFile("store.json", R"({"enabled": true, "outcome": "defer", "frames": 4,
                              "products": {"promo.extra": {"type": "NonConsumable", "price": "$2.49", "amount": 2.49},
                                           "bad id!": {"type": "Consumable"}}})");
    Start();
    EXPECT_TRUE(CorvaneBrume::IsIAPEnabled());
    EXPECT_EQ(CorvaneBrume::PurchasePolicy().outcome, StoreOutcome::Defer);
    EXPECT_EQ(CorvaneBrume::PurchasePolicy().frames, 4);
    ASSERT_TRUE(CorvaneBrume::GetProduct("promo.extra"));
    EXPECT_EQ(CorvaneBrume::GetProduct("promo.extra")->type, StoreProduct::Type::NonConsumable);
    EXPECT_EQ(CorvaneBrume::GetLocalizedProductPrice("promo.extra"), "$2.49");
    EXPECT_FALSE(CorvaneBrume::GetProduct("bad id!"));
    CorvaneBrume::Reset();
    ::setenv("KEEPLINE_STORE", "fail:1", 1);
    Start();
    ::unsetenv("KEEPLINE_STORE");
    EXPECT_EQ(CorvaneBrume::PurchasePolicy().outcome, StoreOutcome::Fail);
    EXPECT_EQ(CorvaneBrume::PurchasePolicy().frames, 1);
    CorvaneBrume::Reset();
    ::setenv("KEEPLINE_STORE", "off", 1);
    Start();
    ::unsetenv("KEEPLINE_STORE");
    EXPECT_FALSE(CorvaneBrume::IsIAPEnabled());
}

}  // namespace

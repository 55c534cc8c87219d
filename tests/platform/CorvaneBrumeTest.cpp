#include <gtest/gtest.h>

#include <memory>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameLanuch.h"
#include "engine/Files.h"
#include "tests/engine/TempDir.h"
#include "engine/MainThread.h"
#include "platform/CorvaneBrume.h"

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
        dir_.reset();
    }
    void WriteItems(const std::string& json) {
        std::filesystem::create_directories(dir_->path() / "CorvaneBrume");
        std::ofstream(dir_->path() / "CorvaneBrume" / "ab_items.json") << json;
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

TEST_F(CorvaneBrumeTest, PurchasesAreOffUntilTheDebugSwitch) {
    CorvaneBrume::Initialize(InMemory());
    Listener listener;
    CorvaneBrume::RegisterIAPListener(&listener);
    EXPECT_FALSE(CorvaneBrume::IsIAPEnabled());
    CorvaneBrume::Purchase("gem_pack_1");
    EXPECT_EQ(listener.seen, std::vector<std::string>{"failure:gem_pack_1"});

    CorvaneBrume::SetDebugPurchases(true);
    EXPECT_TRUE(CorvaneBrume::IsIAPEnabled());
    CorvaneBrume::Purchase("gem_pack_1");
    EXPECT_EQ(listener.seen.back(), "complete:gem_pack_1");

    CorvaneBrume::UnregisterIAPListener(&listener);
    CorvaneBrume::Purchase("gem_pack_2");
    EXPECT_EQ(listener.seen.size(), 2u);

    EXPECT_EQ(CorvaneBrume::GetLocalizedProductPrice("gem_pack_1"), "");
    CorvaneBrume::SetLocalizedProductPrice("gem_pack_1", "$0.99");
    EXPECT_EQ(CorvaneBrume::GetLocalizedProductPrice("gem_pack_1"), "$0.99");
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
    std::filesystem::create_directories(dir_->path() / "CorvaneBrume");
    std::ofstream(dir_->path() / "CorvaneBrume" / "ads.json") << R"({"rewardedVideoFails": true})";
    CorvaneBrume::Initialize(InMemory());
    seen.clear();
    CorvaneBrume::ShowRewardedVideo("BattleAdvancedFacility", [&](bool done) { seen.push_back(done); });
    EXPECT_EQ(seen, std::vector<bool>{false});
}

}  // namespace

// Native ad events from the plugin's thread to their handlers: what is parsed and how, what is
// logged and dropped, which events run at once on the plugin's thread and which wait for the next
// frame on the main thread, in arrival order, and what the main-thread executor does with failures.
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "sdk/zeph/ZephSdkUtils.h"
#include "tests/sdk/zeph/ZephFixture.h"

namespace {

using namespace zephtest;
using engine::LogLevel;

// What a handler saw, and whether it ran on the test's (main) thread.
struct Seen {
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<bool> onMain;
    std::thread::id main = std::this_thread::get_id();
    void Add(const std::string& name) {
        std::lock_guard lock(mutex);
        names.push_back(name);
        onMain.push_back(std::this_thread::get_id() == main);
    }
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex);
        return names;
    }
};

void SubscribeAll(Seen& seen) {
    auto ad = [&seen](const char* what) {
        return [&seen, what](const ZephAdInfo& i) { seen.Add(std::string(what) + ":" + i.Id); };
    };
    auto& fs = ZephSdkCallbacks::Interstitial;
    auto& rv = ZephSdkCallbacks::Rewarded;
    ZephSdkCallbacks::OnSdkInitialized.Subscribe([&seen](const bool& ok) { seen.Add(ok ? "init:ok" : "init:failed"); });
    fs.OnAdLoaded.Subscribe(ad("fs-loaded"));
    fs.OnAdLoadFailed.Subscribe([&seen](const ZephErrorInfo& e) { seen.Add("fs-failed:" + std::to_string(e.Code)); });
    fs.OnAdDisplayed.Subscribe(ad("fs-displayed"));
    fs.OnAdClicked.Subscribe(ad("fs-clicked"));
    fs.OnAdImpression.Subscribe(ad("fs-impression"));
    fs.OnAdHidden.Subscribe(ad("fs-hidden"));
    rv.OnAdLoaded.Subscribe(ad("rv-loaded"));
    rv.OnAdLoadFailed.Subscribe([&seen](const ZephErrorInfo& e) { seen.Add("rv-failed:" + std::to_string(e.Code)); });
    rv.OnAdDisplayed.Subscribe(ad("rv-displayed"));
    rv.OnAdClicked.Subscribe(ad("rv-clicked"));
    rv.OnAdImpression.Subscribe(ad("rv-impression"));
    rv.OnAdHidden.Subscribe([&seen](const bool& reward, const ZephAdInfo& i) {
        seen.Add(std::string("rv-hidden:") + i.Id + (reward ? ":reward" : ":no-reward"));
    });
}

class ZephDispatch : public ZephTest {};

TEST_F(ZephDispatch, PluginEventsReachTheirHandlersOnTheGivenThreadsInArrivalOrder) {
    InstallPlugin({.clickOnShow = true});
    Seen seen;
    SubscribeAll(seen);
    StartStandalone();
    plugin->WaitUntilSent();
    EXPECT_TRUE(seen.Names().empty()) << "the start-up event waits for the main thread";
    Frame();
    EXPECT_EQ(seen.Names(), (std::vector<std::string>{"init:ok"}));

    ZephSdk::LoadInterstitial();
    Deliver();
    EXPECT_TRUE(ZephSdk::IsInterstitialReady());
    ZephSdk::ShowInterstitial();
    plugin->WaitUntilSent();
    // The impression ran at once on the plugin's thread, before the displayed event queued ahead of it.
    EXPECT_EQ(seen.Names(), (std::vector<std::string>{"init:ok", "fs-loaded:fs-1", "fs-impression:fs-1"}));
    Frame();
    ZephSdk::LoadRewardedAd();
    Deliver();
    ZephSdk::ShowRewardedAd();
    Deliver();
    EXPECT_EQ(seen.Names(),
              (std::vector<std::string>{"init:ok", "fs-loaded:fs-1", "fs-impression:fs-1", "fs-displayed:fs-1",
                                        "fs-clicked:fs-1", "fs-hidden:fs-1", "rv-loaded:rv-1", "rv-impression:rv-1",
                                        "rv-displayed:rv-1", "rv-clicked:rv-1", "rv-hidden:rv-1:reward"}));
    const std::vector<bool> mainExpected{true, true, false, true, true, true, true, false, true, true, true};
    EXPECT_EQ(seen.onMain, mainExpected);
    EXPECT_FALSE(ZephSdk::IsInterstitialReady());

    plugin->SetFills(false);
    ZephSdk::LoadInterstitial();
    Deliver();
    EXPECT_EQ(seen.Names().back(), "fs-failed:204");
}

TEST_F(ZephDispatch, MalformedEventTextsAreLoggedAndDropped) {
    ZephMainThreadExecutor::InitializeIfNeeded();
    Seen seen;
    SubscribeAll(seen);
    const struct {
        std::string text;
        LogLevel level;
        const char* logged;
    } cases[] = {
        {"null", LogLevel::Error, "[ZephSdk] Failed to forward event due to invalid event data"},
        {"{}", LogLevel::Error, "[ZephSdk] Event name is missing in the forwarded event data"},
        {R"({"name":""})", LogLevel::Error, "Event name is missing in the forwarded event data"},
        {"not json", LogLevel::Error, "[ZephSdk] Publisher callback execution failed: "},
        {"[1,2]", LogLevel::Error, "Publisher callback execution failed: event data is not a JSON object"},
        {R"({"name":"OnInterstitialLoadedEvent")", LogLevel::Error, "Publisher callback execution failed: "},
        {std::string(200, '[') + std::string(200, ']'), LogLevel::Error, "nests too deep"},
        {R"({"name":"x","pad":")" + std::string(70'000, 'a') + "\"}", LogLevel::Error, "bytes refused"},
        {R"({"name":"oninterstitialloadedevent"})", LogLevel::Warning,
         "[ZephSdk] Unknown ZEPH Ads event fired: oninterstitialloadedevent"},
    };
    for (const auto& c : cases) {
        logs->Clear();
        ZephSdkBase::HandleEventBackgroundCallback(c.text);
        EXPECT_EQ(Logged(c.level, c.logged), 1u) << c.text.substr(0, 60);
    }
    Frame();
    EXPECT_TRUE(seen.Names().empty());
}

TEST_F(ZephDispatch, RecordsReadTheirKeysWithDefaultsForMissingAndMistypedValues) {
    ZephMainThreadExecutor::InitializeIfNeeded();  // on the main thread events run at once
    std::vector<ZephAdInfo> ads;
    std::vector<bool> rewards;
    std::vector<ZephErrorInfo> errors;
    std::vector<bool> inits;
    ZephSdkCallbacks::Rewarded.OnAdHidden.Subscribe([&](const bool& r, const ZephAdInfo& i) {
        rewards.push_back(r);
        ads.push_back(i);
    });
    ZephSdkCallbacks::Interstitial.OnAdLoaded.Subscribe([&](const ZephAdInfo& i) { ads.push_back(i); });
    ZephSdkCallbacks::Interstitial.OnAdLoadFailed.Subscribe([&](const ZephErrorInfo& e) { errors.push_back(e); });
    ZephSdkCallbacks::OnSdkInitialized.Subscribe([&](const bool& ok) { inits.push_back(ok); });

    ZephSdkCallbacks::ForwardEvent(R"({"name":"OnRewardedAdHiddenEvent"})");
    ZephSdkCallbacks::ForwardEvent(R"({"name":"OnRewardedAdHiddenEvent","rewardUser":"False"})");
    ZephSdkCallbacks::ForwardEvent(
        R"({"name":"OnInterstitialLoadedEvent","id":"a1","adFormat":"INTERSTITIAL","revenue":"0.25","creativeId":7})");
    ZephSdkCallbacks::ForwardEvent(R"({"name":"OnInterstitialLoadFailedEvent","errorCode":"12","errorMessage":"x"})");
    ZephSdkCallbacks::ForwardEvent(R"({"name":"OnInterstitialLoadFailedEvent","errorCode":2.5})");
    ZephSdkCallbacks::ForwardEvent(R"({"name":"OnSdkInitializedEvent"})");
    ZephSdkCallbacks::ForwardEvent(R"({"name":"OnSdkInitializedEvent","isSuccessfullyInitialized":" TRUE "})");
    ZephSdkCallbacks::ForwardEvent(R"({"name":"OnSdkInitializedEvent","isSuccessfullyInitialized":1})");

    ASSERT_EQ(ads.size(), 3u);
    EXPECT_EQ(rewards, (std::vector<bool>{true, false}));
    EXPECT_EQ(ads[0].ToString(), "[ZephAdInfo: name=OnRewardedAdHiddenEvent, id=, adFormat=, revenue=0, creativeId=]");
    EXPECT_EQ(ads[2].Id, "a1");
    EXPECT_DOUBLE_EQ(ads[2].Revenue, 0.25);
    EXPECT_EQ(ads[2].CreativeId, "7");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ToString(), "[ErrorInfo code: 12, message: x]");
    EXPECT_EQ(errors[1].Code, -1);
    EXPECT_EQ(inits, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Logged(LogLevel::Info, "Invoking event: OnRewardedAdHiddenEvent. Params: True, [ZephAdInfo: name="), 1u);
}

TEST(ZephSdkUtils, NumbersReadInEveryInvariantStyle) {
    const struct {
        nlohmann::json value;
        double asDouble;  // -99 for the default
        int asInt;        // -1 for the default
    } cases[] = {
        {"1,234.5", 1234.5, -1},
        {"(12)", -12, -12},
        {" 7- ", -7, -7},
        {"\xC2\xA4"
         "3.5",
         3.5, -1},
        {"1e3", 1000, 1000},
        {"2.0", 2, 2},
        {2.5, 2.5, -1},
        {"2147483648", 2147483648.0, -1},
        {"-2147483648", -2147483648.0, INT32_MIN},
        {"abc", -99, -1},
        {"--1", -99, -1},
        {true, -99, -1},
        {"", -99, -1},
        {"0x10", -99, -1},
        {nullptr, -99, -1},
    };
    for (const auto& c : cases) {
        const nlohmann::json map = {{"v", c.value}};
        EXPECT_DOUBLE_EQ(ZephSdkUtils::GetDoubleFromDictionary(map, "v", -99), c.asDouble) << c.value.dump();
        EXPECT_EQ(ZephSdkUtils::GetIntFromDictionary(map, "v", -1), c.asInt) << c.value.dump();
    }
    EXPECT_EQ(ZephSdkUtils::GetStringFromDictionary(nlohmann::json(), "v", "d"), "d");
    EXPECT_EQ(ZephSdkUtils::GetStringFromDictionary({{"v", 12}}, "v", "d"), "12");
}

TEST_F(ZephDispatch, TheExecutorRunsQueuedActionsNextFrameAndKeepsGoingPastAFailure) {
    ZephMainThreadExecutor::InitializeIfNeeded();
    EXPECT_TRUE(ZephMainThreadExecutor::IsMainThread());
    std::vector<std::string> ran;
    ZephMainThreadExecutor::Execute([&] { ran.push_back("now"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    std::thread other([&] {
        EXPECT_FALSE(ZephMainThreadExecutor::IsMainThread());
        ZephMainThreadExecutor::Execute([&] { ran.push_back("a"); });
        ZephMainThreadExecutor::Execute([] { throw std::runtime_error("boom"); });
        ZephMainThreadExecutor::Execute([&] {
            ran.push_back("b");
            ZephMainThreadExecutor::Enqueue([&] { ran.push_back("later"); });
        });
    });
    other.join();
    EXPECT_EQ(ran.size(), 1u);
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "a", "b"}));
    EXPECT_EQ(Logged(LogLevel::Error, "[ZephMainThreadExecutor] Exception during event execution: boom"), 1u);
    Frame();
    EXPECT_EQ(ran.back(), "later");

    // The executor is not silenced by the client's logger.
    ZephLogger::SetCurrentLogLevel(ZephLogger::LogLevel::None);
    ZephMainThreadExecutor::Enqueue([] { throw std::runtime_error("again"); });
    Frame();
    EXPECT_EQ(Logged(LogLevel::Error, "Exception during event execution: again"), 1u);
}

TEST_F(ZephDispatch, ListsAreCapturedWhenTheEventArrives) {
    InstallPlugin();
    std::atomic<int> runs{0};
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i)
        ids.push_back(ZephSdkCallbacks::Interstitial.OnAdLoaded.Subscribe([&](const ZephAdInfo&) { ++runs; },
                                                                          "OnLoaded" + std::to_string(i)));
    StartStandalone();
    ZephSdk::LoadInterstitial();
    plugin->WaitUntilSent();
    // Removed after the event arrived, before the next frame: they still run for it.
    for (int id : ids) ZephSdkCallbacks::Interstitial.OnAdLoaded.Unsubscribe(id);
    Frame();
    EXPECT_EQ(runs.load(), 6);
    EXPECT_EQ(Logged(LogLevel::Warning, "[ZephSdk] Event OnLoaded5 has too many subscribers (>5)"), 1u);
}

TEST_F(ZephDispatch, AFailingHandlerOnThePluginThreadIsLoggedAndStopsTheRestOfItsList) {
    InstallPlugin();
    std::atomic<int> after{0};
    ZephSdkCallbacks::Interstitial.OnAdImpression.Subscribe([](const ZephAdInfo&) { throw std::runtime_error("bad"); });
    ZephSdkCallbacks::Interstitial.OnAdImpression.Subscribe([&](const ZephAdInfo&) { ++after; });
    StartStandalone();
    ZephSdk::LoadInterstitial();
    Deliver();
    ZephSdk::ShowInterstitial();
    Deliver();
    EXPECT_EQ(after.load(), 0);
    EXPECT_EQ(Logged(LogLevel::Error, "[ZephSdk] Error in event: OnInterstitialImpressionEvent, bad"), 1u);
}

// Handlers subscribed and removed on the main thread while the plugin's thread raises impressions
// (ThreadSanitizer runs this one too).
TEST_F(ZephDispatch, SubscribingWhileThePluginThreadRaises) {
    InstallPlugin();
    StartStandalone();
    std::atomic<int> impressions{0};
    ZephSdkCallbacks::Rewarded.OnAdImpression.Subscribe([&](const ZephAdInfo&) { ++impressions; });
    for (int round = 0; round < 50; ++round) {
        ZephSdk::LoadRewardedAd();
        plugin->WaitUntilSent();
        Frame();
        ZephSdk::ShowRewardedAd();
        const int id = ZephSdkCallbacks::Rewarded.OnAdImpression.Subscribe([](const ZephAdInfo&) {});
        ZephSdkCallbacks::Rewarded.OnAdHidden.Subscribe([](const bool&, const ZephAdInfo&) {});
        ZephSdkCallbacks::Rewarded.OnAdImpression.Unsubscribe(id);
        Deliver();
    }
    EXPECT_EQ(impressions.load(), 50);
}

}  // namespace

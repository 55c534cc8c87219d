// The publisher signals: what is sent and when, with and without consent; the ad history and the
// app facts they carry, and what of them the preferences keep across runs; the collectors under
// events raised on several threads; and a scripted session of many ads against its golden file.
//
// The golden file is rewritten by running this test with KEEPLINE_WRITE_GOLDEN=1 (read the diff).
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/SourceDir.h"
#include "sdk/zeph/ZephAdsSignalsCollector.h"
#include "sdk/zeph/ZephSignalsCollector.h"
#include "tests/sdk/zeph/ZephAdScript.h"
#include "tests/sdk/zeph/ZephFixture.h"

namespace {

using namespace zephtest;
using namespace zephscript;
using Json = nlohmann::json;

class ZephSignals : public ZephTest {
protected:
    // A new run: the SDK's launch and session, then the client started with the plugin.
    void StartRun(bool consent = true, const std::string& session = "session-1") {
        // The launch and the session are recorded before the client starts, because the start
        // already sends signals that carry the session id and the install date. A plugin the test
        // installed itself is kept.
        AnalyticsStorageHelper::Instance().RecordAppLaunch();
        AnalyticsSessionManager::StartSession(session);
        if (!plugin) InstallPlugin();
        StartStandalone(consent);
    }
    // As the process ends and starts again: the preferences written to disk and read back.
    void Restart() {
        // Saving has to come first, since Discard drops what is only in memory and the next run
        // would find nothing. The plugin is dropped because ResetAll has cleared its bridge, and
        // StartRun installs a new one only when the pointer is null. A failed ASSERT here leaves
        // this helper, not the calling test.
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        ResetAll();
        plugin.reset();
        engine::PlayerPrefs::Discard();
    }
    // This is the text the plugin last received, not the client's present state. A change made
    // since the last send does not show, which is why many tests raise one more load request
    // before they read.
    Json Signals() { return Json::parse(plugin->PublisherSignals()); }
    int Sends() {
        const auto methods = plugin->CalledMethods();
        return static_cast<int>(std::count(methods.begin(), methods.end(), "setPublisherSignals"));
    }
    // A missing key gives the text "null", which parses to a JSON null, where an empty text would
    // make the parser throw.
    static Json Pref(const char* key) { return Json::parse(engine::PlayerPrefs::GetString(key, "null")); }
    // The wall clock is fixed and moves only when told to, so times and durations in the signals
    // are exact. Tick(90) adds 90,000 ms.
    static void Tick(int seconds = 1) { engine::WallClock::Fix(engine::WallClock::NowMilliseconds() + seconds * 1000); }
};

TEST_F(ZephSignals, NothingIsCollectedBeforeTheClientStarts) {
    EXPECT_FALSE(ZephPublisherSignals::GetLastCollectedSignals());
    EXPECT_FALSE(ZephSdk::LogSdkDebugInfo());
}

TEST_F(ZephSignals, WithoutConsentOneKeyIsSentOnceAndNothingChangesAfter) {
    StartRun(false);
    EXPECT_EQ(plugin->PublisherSignals(), R"({"unity_version":"3.2.0"})");
    // With consent the load request and the load would each cause a send. Here they leave the
    // count at the one send of the start.
    AnalyticsManager::OnInterstitialLoadRequestEvent.Raise(Request("a"));
    AnalyticsManager::OnInterstitialLoadedEvent.Raise(Loaded("a", 1.0));
    AnalyticsManager::TrackGameFinished(Game(true, 5000));
    StartStandalone(true);  // a second start cannot give consent
    EXPECT_EQ(Sends(), 1);
    EXPECT_EQ(ZephSdk::LogSdkDebugInfo(), R"({"unity_version":"3.2.0"})");
    // Without consent the session's start date is not written to the preferences either, so a
    // later run has no previous session date from this one.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ZephAppSignalsCollector::SessionStartDateKey));
}

TEST_F(ZephSignals, AFirstRunWithConsentLeavesOutWhatIsNotKnownYet) {
    AnalyticsSessionManager::StartSession("s-1");  // no launch recorded: no install date
    InstallPlugin();
    StartStandalone(true);
    const Json s = Signals();
    // A fact that is not known yet is left out as a key, not sent as null. The values checked
    // further down are different: with nothing to report they are sent as zeros, empty objects or
    // empty arrays.
    for (const char* absent :
         {"prev_session_start_date", "install_date", "appstore_id", "mmp_id", "lumo_impression_id"})
        EXPECT_FALSE(s.contains(absent)) << absent;
    EXPECT_EQ(s["unity_version"], "1.0.0");
    EXPECT_EQ(s["cbrume_version"], "3.2.0");
    EXPECT_EQ(s["plugin_version"], "2.1.0");
    EXPECT_EQ(s["session_id"], "s-1");
    EXPECT_EQ(s["session_start_date"], "2026-01-01T12:00:00.000Z");
    EXPECT_EQ(s["contextsdk_signals"], Json::object());
    EXPECT_EQ(s["has_last_click"], (Json{{"fs", 0}, {"rv", 0}}));
    // The load indexes start from 1, so they number the load now due and not the loads already
    // done.
    EXPECT_EQ(s["fs_load_index"], 1);
    EXPECT_EQ(s["rv_load_index"], 1);
    EXPECT_EQ(s["attribution"], Json::object());
    EXPECT_EQ(s["is_premium"], 0);
    EXPECT_EQ(s["purchase_since_install"], Json::array());
}

TEST_F(ZephSignals, ALoadRequestAndItsLoadSendTwice) {
    StartRun();
    // The start has sent signals of its own, so the test counts from here instead of from zero.
    const int before = Sends();
    AnalyticsManager::OnInterstitialLoadRequestEvent.Raise(Request("fs-a"));
    // The request sends the index of the load it begins, still 1. The load that completes moves it
    // to 2, while count_req counts requests and stays at 1.
    EXPECT_EQ(Signals()["fs_load_index"], 1);
    EXPECT_EQ(Signals()["lumo_fs_impression_id"], "fs-a");
    AnalyticsManager::OnInterstitialLoadedEvent.Raise(Loaded("fs-a", 0.5));
    EXPECT_EQ(Sends(), before + 2);
    EXPECT_EQ(Signals()["fs_load_index"], 2);
    EXPECT_EQ(Signals()["count_req"], 1);
    // Shows, clicks and closes change what the next send reads, and send nothing themselves.
    AnalyticsManager::TrackInterstitialShown(Ad<AdShownEventAnalyticsInfo>("fs-a"));
    AnalyticsManager::OnInterstitialClickedEvent.Raise(Ad<AdClickEventAnalyticsInfo>("fs-a"));
    AnalyticsManager::OnInterstitialDismissedEvent.Raise(Closed("fs-a", 3000, std::nullopt));
    EXPECT_EQ(Sends(), before + 2);
}

TEST_F(ZephSignals, TheAdHistoryKeepsTwentyAdsPerListAndMergesALoadWithItsClose) {
    StartRun();
    std::string firstSaved;
    // Odd ads load with a CPM and even ones without, so ad-20 has none and can show later where
    // its value comes from. The first-ads preference is copied at the 20th ad, when the list has
    // just become full.
    for (int i = 1; i <= 21; ++i) {
        const std::string id = "ad-" + std::to_string(i);
        AnalyticsManager::OnInterstitialLoadedEvent.Raise(
            Loaded(id, i % 2 ? std::optional<double>(0.1 * i) : std::nullopt));
        if (i == 20) firstSaved = engine::PlayerPrefs::GetString(ZephAdsSignalsCollector::FirstSessionsKey);
    }
    // The 21st distinct ad since install is not added, and the full list is not saved again.
    EXPECT_EQ(engine::PlayerPrefs::GetString(ZephAdsSignalsCollector::FirstSessionsKey), firstSaved);
    EXPECT_EQ(Pref(ZephAdsSignalsCollector::FirstSessionsKey).size(), 20u);
    Json s = Signals();
    EXPECT_EQ(s["last_x_session_desc"].size(), 20u);
    // The two lists are full in different ways. The last-ads list drops its oldest, so after 21
    // loads it runs from ad-2 to ad-21, while the first-ads list refuses new ones and stays at
    // ad-1 to ad-20.
    EXPECT_EQ(s["last_x_session_desc"][0]["crea_id"], "cr-ad-2");  // the oldest pushed out
    EXPECT_EQ(s["first_x_session_desc"].size(), 20u);
    EXPECT_EQ(s["first_x_session_desc"].back()["crea_id"], "cr-ad-20");

    // ad-20 loaded without a CPM: its close takes the last impression's revenue.
    Tick(5);
    // The banner impression comes later and is much larger, but must be ignored. If it counted,
    // both the ad's CPM and the interstitial revenue below would differ from 0.75.
    AnalyticsManager::OnImpressionTrackedEvent.Raise(Impression("ad-20", 0.75, AdUnitFormat::Interstitial));
    AnalyticsManager::OnImpressionTrackedEvent.Raise(Impression("ad-20", 9.0, AdUnitFormat::Banner));
    AnalyticsManager::OnInterstitialClickedEvent.Raise(Ad<AdClickEventAnalyticsInfo>("ad-20"));
    AnalyticsManager::OnInterstitialDismissedEvent.Raise(Closed("ad-20", 4999, std::nullopt));
    // The close itself sends nothing, so another load is needed to see its result. It also pushes
    // out ad-2, which leaves ad-3 at index 0 and ad-20 at index 17.
    AnalyticsManager::OnInterstitialLoadedEvent.Raise(Loaded("ad-22", std::nullopt));  // a send
    s = Signals();
    const Json& queue = s["last_x_session_desc"];
    ASSERT_EQ(queue.size(), 20u);
    const Json& ad20 = queue[17];
    EXPECT_EQ(ad20["crea_id"], "cr-ad-20");
    EXPECT_EQ(ad20["cpm"], 0.75);
    EXPECT_EQ(ad20["is_shown"], 1);
    EXPECT_EQ(ad20["is_clicked"], 1);
    // The duration is cut to whole seconds and not rounded: 4999 ms gives 4.
    EXPECT_EQ(ad20["duration"], 4);
    EXPECT_EQ(ad20["date"], "2026-01-01T12:00:05.000Z");
    // An interstitial closed with no word on a reward is not a skip. For a rewarded video the same
    // missing value does count as one.
    EXPECT_EQ(ad20["is_skipped"], 0);
    EXPECT_EQ(queue[0]["crea_id"], "cr-ad-3");
    EXPECT_EQ(s["rev_gen"], (Json{{"fs", 0.75}, {"rv", 0.0}}));
    EXPECT_EQ(s["fs_click_count_since_install"], 1);
    // ad-20's close is merged into the first ads as well.
    EXPECT_EQ(s["first_x_session_desc"].size(), 20u);
    // The stored entries spell their keys differently from the sent ones: "Duration" here,
    // "duration" in the signals. ad-20 is the last of the first twenty, at index 19.
    EXPECT_EQ(Pref(ZephAdsSignalsCollector::FirstSessionsKey)[19]["Duration"], 4);
    EXPECT_EQ(Pref(ZephAdsSignalsCollector::PrevSessionKey).size(), 20u);
    EXPECT_EQ(Pref(ZephAdsSignalsCollector::TotalRevenueKey), (Json{{"FsAmount", 0.75}, {"RvAmount", 0.0}}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ZephAdsSignalsCollector::FsClickCountKey), 1);
}

TEST_F(ZephSignals, ClicksAreCountedAtOnceAndStoredAtTheNextCloseOfTheirKind) {
    StartRun();
    AnalyticsManager::OnRewardedVideoClickedEvent.Raise(Ad<AdClickEventAnalyticsInfo>("r"));
    // A click sends nothing, so this request makes the new count visible. At this point the count
    // lives in memory only, as the missing preference below shows.
    AnalyticsManager::OnRewardedVideoLoadRequestEvent.Raise(Request("r2"));
    EXPECT_EQ(Signals()["rv_click_count_since_install"], 1);
    EXPECT_EQ(Signals()["has_last_click"]["rv"], 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ZephAdsSignalsCollector::RvClickCountKey));
    // An interstitial's close does not store the rewarded click count. That waits for the close of
    // a rewarded video.
    AnalyticsManager::OnInterstitialDismissedEvent.Raise(Closed("f", 1000, true));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ZephAdsSignalsCollector::RvClickCountKey));
    AnalyticsManager::OnRewardedVideoClosedEvent.Raise(Closed("r", 1000, true));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ZephAdsSignalsCollector::RvClickCountKey), 1);
}

TEST_F(ZephSignals, ARewardedVideoClosedWithoutItsRewardIsASkipUntilTheNextOneShows) {
    StartRun();
    // Each reading raises a load request first, because closes and shows change the flag without
    // sending it.
    const auto skip = [&] {
        AnalyticsManager::OnRewardedVideoLoadRequestEvent.Raise(Request("x"));
        return Signals()["has_skip_prior_rv"].get<int>();
    };
    // A close that does not say whether the reward was given is treated like one that says it was
    // not: both set the flag.
    AnalyticsManager::OnRewardedVideoClosedEvent.Raise(Closed("r1", 1000, std::nullopt));
    EXPECT_EQ(skip(), 1);
    AnalyticsManager::OnInterstitialDismissedEvent.Raise(Closed("f1", 1000, true));  // its own flag counts too
    EXPECT_EQ(skip(), 0);
    AnalyticsManager::OnRewardedVideoClosedEvent.Raise(Closed("r2", 1000, false));
    EXPECT_EQ(skip(), 1);
    // Showing the next video clears the flag before that video has closed.
    AnalyticsManager::TrackRewardedVideoShown(Ad<AdShownEventAnalyticsInfo>("r3"));
    EXPECT_EQ(skip(), 0);
    // Two rewarded videos were closed but only one was shown, so this count follows the shows.
    EXPECT_EQ(Signals()["rv_count_since_install"], 1);
}

TEST_F(ZephSignals, GamesPlayTimeAndAttributionFollowTheirRules) {
    // These games are stored before the run starts. They count since install, giving 40, but not
    // in the run's own game_count, which starts at 0.
    for (int i = 0; i < 40; ++i) AnalyticsStorageHelper::Instance().AddGame();
    StartRun();
    AnalyticsManager::OnRewardedVideoLoadRequestEvent.Raise(Request("x"));
    EXPECT_EQ(Signals()["game_count"], 0);
    EXPECT_EQ(Signals()["game_count_since_install"], 40);
    // The expected play_time is 1 second. Adding the durations as milliseconds first, 1999 + 999 =
    // 2998, would give 2.
    AnalyticsManager::TrackGameFinished(Game(true, 1999));
    AnalyticsManager::TrackGameFinished(Game(false, 999));
    AttributionAnalyticsInfo attribution;
    // Only the fields set here appear in the sent attribution. The unset ones are left out, so the
    // object has exactly two keys.
    attribution.Network = "adnet";
    attribution.Campaign = "spring";
    AnalyticsManager::TrackAttribution(attribution, "mmp-1");
    PerformanceMetricsAnalyticsInfo frames;
    frames.BadFrames = 3;
    frames.TerribleFrames = 1;
    AnalyticsManager::OnTrackPerformanceMetricsEvent.Raise(frames);
    Tick(90);
    AnalyticsManager::OnRewardedVideoLoadRequestEvent.Raise(Request("y"));
    Json s = Signals();
    EXPECT_EQ(s["game_count_success"], 1);
    EXPECT_EQ(s["play_time"], 1);
    EXPECT_EQ(s["game_count"], 2);
    EXPECT_EQ(s["total_time"], 90);
    EXPECT_EQ(s["mmp_id"], "mmp-1");
    EXPECT_EQ(s["perf_metrics"], (Json{{"bad_frames", 3}, {"terrible_frames", 1}}));
    EXPECT_EQ(s["attribution"], (Json{{"network", "adnet"}, {"campaign", "spring"}}));
    // The date is copied now, because the second run must report it as the previous session's
    // start after the clock and the signals have moved on.
    const std::string firstStart = s["session_start_date"];

    Restart();
    Tick(3600);
    StartRun(true, "session-2");
    s = Signals();
    // No attribution is tracked in the second run, so the values checked here come from the
    // preferences. The install date also stays that of the first run although the clock is more
    // than an hour further on, while game_count_success belongs to the run and is back at 0.
    EXPECT_EQ(s["prev_session_start_date"], firstStart);
    EXPECT_EQ(s["attribution"], (Json{{"network", "adnet"}, {"campaign", "spring"}}));
    EXPECT_EQ(s["install_date"], "2026-01-01T12:00:00.000Z");
    EXPECT_EQ(s["app_open_count_since_install"], 2);
    EXPECT_EQ(s["session_count_since_install"], 2);
    EXPECT_EQ(s["game_count_success"], 0);
}

TEST_F(ZephSignals, PurchasesAndPremiumAreLookedUpOnTheMainThread) {
    UserPurchasedProducts::Add({"gems_1", ProductType::Consumable, LocalizedPriceInfo{0.99, "EUR"}});
    // A product without a price is sent without the price and currency keys. Both products are
    // added before the start, whose lookup puts them in the first signals.
    UserPurchasedProducts::Add({"no_ads", ProductType::NonConsumable, std::nullopt});
    StartRun();
    EXPECT_EQ(
        Signals()["purchase_since_install"],
        Json::parse(
            R"([{"id":"gems_1","type":"Consumable","price":0.99,"currency":"EUR"},{"id":"no_ads","type":"NonConsumable"}])"));
    // A close on the SDK's thread looks the purchases up again in the next frame.
    UserPurchasedProducts::Add({"pass", ProductType::Subscription, std::nullopt});
    // Joining the thread makes sure the close has been handled and its lookup is waiting for the
    // main thread. The request for "a" therefore still sends two products, and only after Pump
    // does the one for "b" send three.
    std::thread([] { AnalyticsManager::OnInterstitialDismissedEvent.Raise(Closed("f", 1000, true)); }).join();
    AnalyticsManager::OnInterstitialLoadRequestEvent.Raise(Request("a"));
    EXPECT_EQ(Signals()["purchase_since_install"].size(), 2u);
    engine::MainThread::Pump();
    AnalyticsManager::OnInterstitialLoadRequestEvent.Raise(Request("b"));
    EXPECT_EQ(Signals()["purchase_since_install"].size(), 3u);
}

TEST_F(ZephSignals, AnIncidentNamingAUserDefinedAppMarksTheNextCloseOfItsFormat) {
    StartRun();
    const auto incident = [](const char* reasons, const char* app, const char* format) {
        AdIncidentAnalyticsInfo info;
        info.reportReasons = reasons;
        info.userDefinedApplication = app;
        info.adFormat = format;
        AnalyticsManager::OnAdIncident.Raise(info);
    };
    // The first two incidents must not mark anything: one has the right reason but the application
    // "UNKNOWN", the other names an application for a different reason. The close of f1 shows that
    // neither left a mark.
    incident("USER_DEFINED_APP", "UNKNOWN", "Interstitial");
    incident("OTHER", "com.x", "Interstitial");
    AnalyticsManager::OnInterstitialDismissedEvent.Raise(Closed("f1", 1000, true));
    // The reason is found inside a comma-separated list, so it need not stand alone.
    incident("SPAM,USER_DEFINED_APP", "com.promoted", "Interstitial");
    AdReviewAnalyticsInfo review;
    review.AdReviewCreativeId = "rev-1";
    AnalyticsManager::OnInterstitialAdReviewEvent.Raise(review);
    // The close of f2 takes the promoted application and the review's creative id. The mark is
    // used up by it, so f3 has no promoted application.
    AnalyticsManager::OnInterstitialDismissedEvent.Raise(Closed("f2", 1000, true));
    AnalyticsManager::OnInterstitialDismissedEvent.Raise(Closed("f3", 1000, true));
    AnalyticsManager::OnInterstitialLoadRequestEvent.Raise(Request("next"));
    const Json s = Signals();
    const Json& queue = s["last_x_session_desc"];
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_FALSE(queue[0].contains("promoted_app_id"));
    EXPECT_EQ(queue[1]["promoted_app_id"], "com.promoted");
    EXPECT_EQ(queue[1]["review_crea_id"], "rev-1");
    EXPECT_FALSE(queue[2].contains("promoted_app_id"));
    // An incident that marks no ad is still written to the log.
    EXPECT_EQ(logs->Count(engine::LogLevel::Info,
                          "AdIncident Info: reason='OTHER', promotedApp='com.x', creativeId=''"),
              1u);
}

// The publisher SDK raises on threads of its own while signals are built and sent: every piece of
// ad-history state is read and changed under its lock (ThreadSanitizer runs this one too).
TEST_F(ZephSignals, EventsRaisedOnSeveralThreadsWhileSignalsAreBuilt) {
    StartRun();
    std::vector<std::thread> raisers;
    for (int t = 0; t < 3; ++t)
        raisers.emplace_back([t] {
            for (int i = 0; i < 60; ++i) {
                // The ids differ between threads and between rounds, so no two ads are merged and
                // the totals below can be counted exactly.
                const std::string id = "t" + std::to_string(t) + "-" + std::to_string(i);
                // Each thread switches between the two kinds, with the middle thread starting on
                // the other one. Sixty rounds give 30 of each kind per thread, so 90 interstitials
                // and 90 rewarded videos in all.
                const bool fs = (i + t) % 2 == 0;
                if (fs) {
                    AnalyticsManager::OnInterstitialLoadRequestEvent.Raise(Request(id));
                    AnalyticsManager::OnInterstitialLoadedEvent.Raise(Loaded(id, 0.01));
                    AnalyticsManager::OnImpressionTrackedEvent.Raise(Impression(id, 0.02, AdUnitFormat::Interstitial));
                    AnalyticsManager::TrackInterstitialShown(Ad<AdShownEventAnalyticsInfo>(id));
                    AnalyticsManager::OnInterstitialClickedEvent.Raise(Ad<AdClickEventAnalyticsInfo>(id));
                    AnalyticsManager::OnInterstitialDismissedEvent.Raise(Closed(id, 2000, true));
                } else {
                    AnalyticsManager::OnRewardedVideoLoadRequestEvent.Raise(Request(id));
                    AnalyticsManager::OnRewardedVideoLoadedEvent.Raise(Loaded(id, 0.03, false));
                    AnalyticsManager::TrackRewardedVideoShown(Ad<AdShownEventAnalyticsInfo>(id));
                    AnalyticsManager::OnRewardedVideoClosedEvent.Raise(Closed(id, 2000, i % 3 != 0));
                }
                AnalyticsManager::TrackGameFinished(Game(i % 2 == 0, 1000));
            }
        });
    // The main thread builds and sends signals while the events come in, and pumps the lookups
    // that closes on other threads leave for it.
    for (int i = 0; i < 200; ++i) {
        ZephPublisherSignals::Instance().signalsCollector.SendSignals();
        engine::MainThread::Pump();
    }
    // The threads are joined before the last Pump, so nothing can be queued after it. The request
    // that follows then sends a settled state.
    for (auto& t : raisers) t.join();
    engine::MainThread::Pump();
    AnalyticsManager::OnRewardedVideoLoadRequestEvent.Raise(Request("last"));
    const Json s = Signals();
    // The 180 requests of the threads and the last one make 181. Each index starts at 1 and grows
    // by its 90 loads, so together they give 91 + 91 = 182. Only interstitials raise clicks here,
    // hence 90.
    EXPECT_EQ(s["count_req"], 181);
    EXPECT_EQ(s["fs_load_index"].get<int>() + s["rv_load_index"].get<int>(), 182);
    EXPECT_EQ(s["last_x_session_desc"].size(), 20u);
    EXPECT_EQ(s["game_count"], 180);
    EXPECT_EQ(s["fs_click_count_since_install"], 90);
}

// --- the golden session -----------------------------------------------------------------------

TEST_F(ZephSignals, AScriptedSessionOfManyAdsMatchesItsGoldenFile) {
    // A first run of two ads and a game, then the run the golden file shows.
    StartRun(true, "session-golden-1");
    PlayAd(1);
    PlayAd(2);
    AnalyticsManager::TrackGameFinished(Game(true, 61'500));
    Restart();
    // The second run starts exactly one day after the fixed start time, 86,400,000 ms. The
    // purchase is added after the restart because ResetAll empties the list of purchased products.
    engine::WallClock::Fix(kStartMs + 86'400'000);
    UserPurchasedProducts::Add({"com.keepline.gems1", ProductType::Consumable, LocalizedPriceInfo{1.99, "USD"}});
    StartRun(true, "session-golden-2");
    // The text is copied at once, as later sends replace what the plugin returns.
    const std::string atStart = plugin->PublisherSignals();
    AttributionAnalyticsInfo attribution;
    attribution.Network = "adnet";
    attribution.CostType = "CPI";
    attribution.CostAmount = 0.4;
    attribution.CostCurrency = "USD";
    AnalyticsManager::TrackAttribution(attribution, "mmp-golden");
    // Ads 3 to 24 are the 22 of this run. A game ends after ads 7, 14 and 21, with 52,250, 59,250
    // and 66,250 ms, and only the one after ad 14 is a success.
    for (int n = 3; n <= 24; ++n) {
        PlayAd(n);
        if (n % 7 == 0) AnalyticsManager::TrackGameFinished(Game(n % 2 == 0, 45'250 + 1000 * n));
    }
    PerformanceMetricsAnalyticsInfo frames;
    frames.BadFrames = 12;
    frames.TerribleFrames = 2;
    AnalyticsManager::OnTrackPerformanceMetricsEvent.Raise(frames);
    // The frame metrics were raised after the last ad, so this request is the send that carries
    // them. It also adds one to the request count without adding an ad to the lists.
    AnalyticsManager::OnInterstitialLoadRequestEvent.Raise(Request("imp-25"));
    ASSERT_EQ(ZephSdk::LogSdkDebugInfo(), plugin->PublisherSignals());

    std::ostringstream out;
    out << "# The publisher signals of a scripted second run: 22 ads (load request, load, impression, show,\n"
           "# a click on every fourth, close; every third a rewarded video, skipped on every sixth) after a\n"
           "# first run of two ads, on a fixed clock with fixed session and user ids. Expected: 20 ads in\n"
           "# last_x_session_desc (imp-05 to imp-24), the first run's two in prev_x_session_desc,\n"
           "# the first 20 since install in first_x_session_desc, and the preferences below.\n"
           "# Rewrite with KEEPLINE_WRITE_GOLDEN=1 build/keepline_tests --gtest_filter=ZephSignals.AScripted*\n";
    out << "== signals at the start of the run\n" << atStart << "\n";
    // The ordered JSON type keeps the keys in the order they were sent. The plain type would sort
    // them, and a change of order would not show in the golden file.
    out << "== signals after imp-25's load request\n"
        << nlohmann::ordered_json::parse(plugin->PublisherSignals()).dump(2) << "\n";
    for (const char* key : {ZephAdsSignalsCollector::FirstSessionsKey, ZephAdsSignalsCollector::PrevSessionKey,
                            ZephAdsSignalsCollector::TotalRevenueKey, ZephAppSignalsCollector::SessionStartDateKey,
                            ZephAppSignalsCollector::AttributionDataKey})
        out << "== preference " << key << "\n" << engine::PlayerPrefs::GetString(key) << "\n";
    // The click counts are stored as integers and read as such. A count that was not stored would
    // appear as -1, which no real count can be.
    for (const char* key : {ZephAdsSignalsCollector::FsClickCountKey, ZephAdsSignalsCollector::RvClickCountKey})
        out << "== preference " << key << "\n" << engine::PlayerPrefs::GetInt(key, -1) << "\n";

    const std::string path = std::string(engine::SourceDir()) + "/tests/sdk/zeph/publisher_signals.golden.txt";
    // The temporary stream is closed at the end of this statement, so the new text is on disk
    // before it is read below. A rewriting run therefore compares the file with itself. The
    // variable only has to be set, so even "0" turns rewriting on.
    if (std::getenv("KEEPLINE_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << out.str();
    // If the file cannot be opened, the expected text stays empty and the comparison fails. Binary
    // mode keeps line ends as they are on both sides.
    std::ifstream golden(path, std::ios::binary);
    std::ostringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(out.str(), expected.str());

    // These checks do not depend on the golden file, so they still hold a rewriting run to the
    // expected sizes. The requests are the 22 ads and imp-25, which makes 23.
    const Json s = Signals();
    EXPECT_EQ(s["last_x_session_desc"].size(), 20u);
    EXPECT_EQ(s["prev_x_session_desc"].size(), 2u);
    EXPECT_EQ(s["first_x_session_desc"].size(), 20u);
    EXPECT_EQ(s["count_req"], 23);
    // The sent prev_x_session_desc holds the first run's two ads, but the preference already holds
    // this run's twenty, ready for the run after it.
    EXPECT_EQ(Pref(ZephAdsSignalsCollector::PrevSessionKey).size(), 20u);
}

}  // namespace

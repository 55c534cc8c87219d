// A scripted ad session through the publisher SDK's analytics events, as its stand-in raises
// them: the payloads of each event and one ad's whole road (load request, load, impression, show,
// a click on every fourth, close), on the fixed device clock. Shared by the publisher-signals
// tests and their benchmark.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/WallClock.h"
#include "platform/CorvaneBrumeAnalytics.h"

namespace zephscript {

inline AdAnalyticsInfo Request(const std::string& id) {
    AdAnalyticsInfo info;
    info.ImpressionId = id;
    return info;
}

inline AdLoadedEventAnalyticsInfo Loaded(const std::string& id, std::optional<double> cpm, bool interstitial = true,
                                         const std::string& network = "ZephAds") {
    AdLoadedEventAnalyticsInfo info;
    info.ImpressionId = id;
    info.AdNetworkName = network;
    info.Creative = "cr-" + id;
    (interstitial ? info.InterstitialCpm : info.RewardedVideoCpm) = cpm;
    return info;
}

inline ImpressionAnalyticsInfo Impression(const std::string& id, std::optional<double> revenue, AdUnitFormat format) {
    ImpressionAnalyticsInfo info;
    info.ImpressionId = id;
    info.Revenue = revenue;
    info.AdUnitFormat = format;
    return info;
}

template <class Info>
Info Ad(const std::string& id) {
    Info info;
    info.ImpressionId = id;
    info.AdNetworkName = "ZephAds";
    info.Creative = "cr-" + id;
    return info;
}

inline AdClosedEventAnalyticsInfo Closed(const std::string& id, int durationMs, std::optional<bool> reward) {
    auto info = Ad<AdClosedEventAnalyticsInfo>(id);
    info.AdDuration = durationMs;
    info.AdReward = reward;
    return info;
}

inline GameFinishedParameters Game(bool won, int ms) {
    GameFinishedParameters game;
    game.status = won;
    game.gameDuration = ms;
    return game;
}

// Ad n of the script: every third a rewarded video, skipped on every sixth.
inline void PlayAd(int n) {
    char id[16];
    std::snprintf(id, sizeof id, "imp-%02d", n);
    const bool rv = n % 3 == 0;
    const auto format = rv ? AdUnitFormat::RewardedVideo : AdUnitFormat::Interstitial;
    const std::optional<double> cpm = n % 2 == 0 ? std::optional<double>(0.001 * n) : std::nullopt;
    const std::string network = n % 5 == 0 ? "Mediated" : "ZephAds";
    (rv ? AnalyticsManager::OnRewardedVideoLoadRequestEvent : AnalyticsManager::OnInterstitialLoadRequestEvent)
        .Raise(Request(id));
    engine::WallClock::Fix(engine::WallClock::NowMilliseconds() + 2000);
    (rv ? AnalyticsManager::OnRewardedVideoLoadedEvent : AnalyticsManager::OnInterstitialLoadedEvent)
        .Raise(Loaded(id, cpm, !rv, network));
    engine::WallClock::Fix(engine::WallClock::NowMilliseconds() + 10'000);
    AnalyticsManager::OnImpressionTrackedEvent.Raise(Impression(id, 0.0005 * n, format));
    if (rv)
        AnalyticsManager::TrackRewardedVideoShown(Ad<AdShownEventAnalyticsInfo>(id));
    else
        AnalyticsManager::TrackInterstitialShown(Ad<AdShownEventAnalyticsInfo>(id));
    if (n % 4 == 0) {
        if (rv)
            AnalyticsManager::OnRewardedVideoClickedEvent.Raise(Ad<AdClickEventAnalyticsInfo>(id));
        else
            AnalyticsManager::OnInterstitialClickedEvent.Raise(Ad<AdClickEventAnalyticsInfo>(id));
    }
    engine::WallClock::Fix(engine::WallClock::NowMilliseconds() + 5000 + 250 * n);
    const auto closed = Closed(id, 5000 + 250 * n, rv ? std::optional<bool>(n % 6 != 0) : std::nullopt);
    if (rv)
        AnalyticsManager::OnRewardedVideoClosedEvent.Raise(closed);
    else
        AnalyticsManager::OnInterstitialDismissedEvent.Raise(closed);
    engine::WallClock::Fix(engine::WallClock::NowMilliseconds() + 30'000);
}

}  // namespace zephscript

// The publisher signals: one JSON object of facts about the app, the run, the player and the
// player's ad history, handed to the native ad SDK. With the player's consent the collector
// listens to the publisher SDK's analytics events, keeps the app facts, the ad history and the
// context signals in its three collectors, and rebuilds and sends the whole object at start and
// after every ad load request and every loaded ad. Without consent it sends one key once and
// keeps nothing.
//
// Design note: handlers run on whichever thread the SDK raises its events; each collector guards
// its own state, and the text sent last is read and written under this collector's lock. The
// keys are written in a fixed order (the native SDK and its dashboards read them by name, the
// golden test by order).
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/zeph/ZephAdsSignalsCollector.h"
#include "sdk/zeph/ZephAppSignalsCollector.h"
#include "sdk/zeph/ZephContextSDKSignalsCollector.h"

class ZephSignalsCollector {
public:
    ~ZephSignalsCollector();  // unsubscribes (the process-wide one lives to the end)

    // Once: later calls change nothing, not even the consent.
    void Initialize(bool consent, const ZephContextSDKConfiguration& contextSDKConfiguration,
                    std::unique_ptr<IZephContextSDK> contextPlatform = nullptr);
    // Builds, serialises and hands the signals to the ad network's client.
    void SendSignals();
    nlohmann::ordered_json BuildSignals();
    std::optional<std::string> LastCollectedSignals() const;

    bool isInitialized() const;
    std::shared_ptr<ZephAppSignalsCollector> AppSignals() const { return _appSignalsCollector; }
    std::shared_ptr<ZephAdsSignalsCollector> AdsSignals() const { return _adsSignalsCollector; }
    ZephContextSDKSignalsCollector* ContextSignals() const { return _contextSDKSignalsCollector.get(); }

private:
    void RegisterHandlers();

    mutable std::mutex mutex_;
    bool isInitialized_ = false;
    bool _canCollectSignals = false;
    std::shared_ptr<ZephAppSignalsCollector> _appSignalsCollector;
    std::shared_ptr<ZephAdsSignalsCollector> _adsSignalsCollector;
    std::unique_ptr<ZephContextSDKSignalsCollector> _contextSDKSignalsCollector;
    std::optional<std::string> lastCollectedSignals_;
    std::vector<std::function<void()>> unsubscribe_;
};

// The process-wide publisher signals of the ad-network client.
class ZephPublisherSignals {
public:
    static ZephPublisherSignals& Instance();
    static void Initialize(bool consent, const ZephContextSDKConfiguration& contextSDKConfiguration);
    // The text sent last; none before the first send or while the singleton does not exist.
    static std::optional<std::string> GetLastCollectedSignals();
    // Tests: the singleton goes (its handlers with it).
    static void Reset();

    ZephSignalsCollector signalsCollector;
};

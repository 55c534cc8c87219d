// The entry point of the publisher's own ad network on the device: starts the network's native
// plugin, passes it SDK parameters and publisher signals, switches test ads and verbose logging,
// loads, checks and shows interstitials and rewarded ads, and hands out debug texts. Its caller is
// the publisher SDK's ad layer (ZephAdLayer here) and the ad network's debug screens, never the
// game's own code. Ad results come back as the events of ZephSdkCallbacks.
//
// Design note: a process-wide singleton made on first use, holding its platform (the Android
// bridge, which this build fills with the in-process plugin). Start-up sends, in this order, the
// publisher signals, "enable_self_attribution_tracking", the caller's extra parameters, "tcf_mode",
// then the platform's own start (debug switches, then the native SDK in standalone mode).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/zeph/IZephSdk.h"
#include "sdk/zeph/ZephContextSDK.h"

// SDK parameters in the order they are to be sent.
using ZephExtraParameters = std::vector<std::pair<std::string, std::string>>;

class ZephSdk {
public:
    static constexpr const char* PluginVersion = "2.1.0";

    static ZephSdk& Instance();

    static void Initialize(ZephSdkInitializationMode initializationMode, bool consent,
                           const std::optional<ZephExtraParameters>& extraParameters,
                           const ZephContextSDKConfiguration& contextSDKConfiguration);
    static void SetSdkParameter(const std::string& key, const std::string& value);
    // The native SDK's own answer.
    static bool IsSdkInitialized();
    static void SetTestAdsEnabled(bool enabled);
    static void SetDebugModeEnabled(bool enabled);
    static void SetPublisherSignal(const std::string& key, const std::string& value);
    static void SetPublisherSignals(const std::string& json);
    // The native SDK's state text, or none.
    static std::optional<std::string> LogSdkStateSnapshot();
    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial();
    static void LoadRewardedAd();
    static bool IsRewardedAdReady();
    static void ShowRewardedAd();
    // The publisher signals sent last, or none.
    static std::optional<std::string> LogSdkDebugInfo();
    static void SetExtraParameters(const std::string& json) { SetPublisherSignals(json); }
    static void SetExtraParameter(const std::string& key, const std::string& value) { SetSdkParameter(key, value); }

    IZephSdk& platformSdk() { return *platformSdk_; }

    // Tests: the singleton, its platform and the publisher signals go; the next use starts afresh.
    static void Reset();

private:
    ZephSdk();
    std::unique_ptr<IZephSdk> platformSdk_;
};

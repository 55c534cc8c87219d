// What the ad-network client asks of its platform: start the native SDK, pass it parameters and
// publisher signals, switch test ads and verbose logging, load, check and show ads.
#pragma once

#include <optional>
#include <string>

enum class ZephSdkInitializationMode {
    WithMediation = 0,  // a mediation layer drives the ad network and starts the native SDK itself
    Standalone = 1,     // the client starts the native SDK and receives its events
};

class IZephSdk {
public:
    virtual ~IZephSdk() = default;
    virtual void Initialize(ZephSdkInitializationMode initializationMode) = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetDebugModeEnabled(bool enabled) = 0;
    virtual void SetSdkParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignal(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignals(const std::string& json) = 0;
    virtual void SetTestAdsEnabled(bool enabled) = 0;
    virtual std::optional<std::string> LogSdkDebugInfo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;
};

// Ties the ad lifecycle to the context-signals wrapper: starts it with the configuration it is
// given and turns every ad event into a refresh of the context signals, named by a trigger and a
// placement word ("rv", "interstitial").
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/zeph/ZephContextSDK.h"

enum class ZephAdFormat { RewardedVideo = 0, Interstitial = 1 };

class ZephContextSDKSignalsCollector {
public:
    explicit ZephContextSDKSignalsCollector(const ZephContextSDKConfiguration& configuration,
                                            std::unique_ptr<IZephContextSDK> platformSdk = nullptr);

    void OnAdLoadRequestEvent(const std::string& impressionId, ZephAdFormat format);
    void OnAdLoadedEvent(const std::string& impressionId, ZephAdFormat format);
    void OnAdShownEvent(const std::string& impressionId, ZephAdFormat format);
    void OnAdShowFailedEvent(const std::string& impressionId, ZephAdFormat format);
    void OnAdClickedEvent(const std::string& impressionId, ZephAdFormat format);
    // Refreshes for the close, then once more for the next bid.
    void OnAdClosedEvent(const std::string& impressionId, ZephAdFormat format);

    // Never null: an empty object when there are none.
    ZephSignalMap GetLatestSignals();
    static std::optional<std::string> ToContextSDKPlacement(ZephAdFormat format);

private:
    void Refresh(const char* trigger, const std::string& impressionId, ZephAdFormat format);
    ZephContextSDK _contextSDK;
};

/*
 * Maps each ad event to a trigger name and sends it through Refresh, which adds the placement word
 * and calls the wrapper. The wrapper is started in the constructor; if it refuses the
 * configuration, later events have no effect and GetLatestSignals gives an empty object.
 */
#include "sdk/zeph/ZephContextSDKSignalsCollector.h"

using Triggers = ZephContextSDKTriggerNames;

ZephContextSDKSignalsCollector::ZephContextSDKSignalsCollector(const ZephContextSDKConfiguration& configuration,
                                                               std::unique_ptr<IZephContextSDK> platformSdk)
    : _contextSDK(platformSdk ? ZephContextSDK(std::move(platformSdk)) : ZephContextSDK()) {
    // A null platformSdk has already been replaced by the wrapper's default platform, so there is
    // one to start here.
    _contextSDK.Initialize(configuration);
}

std::optional<std::string> ZephContextSDKSignalsCollector::ToContextSDKPlacement(ZephAdFormat format) {
    switch (format) {
        case ZephAdFormat::RewardedVideo: return "rv";
        case ZephAdFormat::Interstitial: return "interstitial";
    }
    // Reached for a value outside the enum, such as one cast from an integer; the refresh then
    // goes out without a placement.
    return std::nullopt;
}

void ZephContextSDKSignalsCollector::Refresh(const char* trigger, const std::string& impressionId,
                                             ZephAdFormat format) {
    _contextSDK.RefreshSignal(trigger, impressionId, ToContextSDKPlacement(format));
}

void ZephContextSDKSignalsCollector::OnAdLoadRequestEvent(const std::string& id, ZephAdFormat format) {
    Refresh(Triggers::TriggerADLoadRequest, id, format);
}
void ZephContextSDKSignalsCollector::OnAdLoadedEvent(const std::string& id, ZephAdFormat format) {
    Refresh(Triggers::TriggerADLoaded, id, format);
}
void ZephContextSDKSignalsCollector::OnAdShownEvent(const std::string& id, ZephAdFormat format) {
    Refresh(Triggers::TriggerADShown, id, format);
}
void ZephContextSDKSignalsCollector::OnAdShowFailedEvent(const std::string& id, ZephAdFormat format) {
    Refresh(Triggers::TriggerADShowFailed, id, format);
}
void ZephContextSDKSignalsCollector::OnAdClickedEvent(const std::string& id, ZephAdFormat format) {
    Refresh(Triggers::TriggerADClicked, id, format);
}
void ZephContextSDKSignalsCollector::OnAdClosedEvent(const std::string& id, ZephAdFormat format) {
    Refresh(Triggers::TriggerADClosed, id, format);
    // Has to follow the refresh for the close: it passes no placement, so the shared one is left
    // cleared.
    _contextSDK.RefreshSignal(Triggers::TriggerBeforeBidRequest, Triggers::Unknown, std::nullopt);
}

ZephSignalMap ZephContextSDKSignalsCollector::GetLatestSignals() {
    ZephSignalMap signals = _contextSDK.GetLatestSignals();
    // The platform interface can return any JSON value, null included, so the type is checked
    // here.
    return signals.is_object() ? signals : ZephSignalMap::object();
}

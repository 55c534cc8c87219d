/*
 * Decodes one native event text and raises the matching typed event. ForwardEvent checks size and
 * nesting, parses, reads the name and picks the event; InvokeEvent then snapshots the handlers and
 * either calls them on the spot or passes them to RunOnMainThread. Bad input leaves in two ways:
 * an exception for text that is no usable object, a log line for a null value, a missing name or
 * an unknown one.
 */
#include "sdk/zeph/ZephSdkCallbacks.h"

#include <stdexcept>

#include "engine/JsonLimits.h"
#include "sdk/zeph/ZephLogger.h"
#include "sdk/zeph/ZephMainThreadExecutor.h"
#include "sdk/zeph/ZephSdkUtils.h"

ZephAdInfo::ZephAdInfo(const nlohmann::json& map)
    : Name(ZephSdkUtils::GetStringFromDictionary(map, "name")),
      Id(ZephSdkUtils::GetStringFromDictionary(map, "id")),
      AdFormat(ZephSdkUtils::GetStringFromDictionary(map, "adFormat")),
      Revenue(ZephSdkUtils::GetDoubleFromDictionary(map, "revenue", 0)),
      CreativeId(ZephSdkUtils::GetStringFromDictionary(map, "creativeId")) {}

std::string ZephAdInfo::ToString() const {
    return "[ZephAdInfo: name=" + Name + ", id=" + Id + ", adFormat=" + AdFormat +
           ", revenue=" + ZephSdkUtils::ToInvariantString(Revenue) + ", creativeId=" + CreativeId + "]";
}

// The fallback -1 equals the member's default, so a missing code looks like a default-constructed
// record.
ZephErrorInfo::ZephErrorInfo(const nlohmann::json& map)
    : Code(ZephSdkUtils::GetIntFromDictionary(map, "errorCode", -1)),
      Message(ZephSdkUtils::GetStringFromDictionary(map, "errorMessage")) {}

std::string ZephErrorInfo::ToString() const {
    return "[ErrorInfo code: " + std::to_string(Code) + ", message: " + Message + "]";
}

void ZephSdkCallbacks::ForwardEvent(const std::string& eventPropsStr) {
    // The limit is inclusive: 65536 bytes pass, 65537 are refused. Checking size first bounds what
    // the nesting scan has to read.
    if (eventPropsStr.size() > MaxEventTextBytes)
        throw std::runtime_error("event text of " + std::to_string(eventPropsStr.size()) + " bytes refused");
    if (engine::JsonNestsTooDeep(eventPropsStr)) throw std::runtime_error("event text nests too deep");
    const nlohmann::json map = nlohmann::json::parse(eventPropsStr);  // throws on text that is no JSON
    // The text "null" is valid JSON and ends here with a log line; "[]" or "5" goes on to the
    // throw below.
    if (map.is_null()) {
        ZephLogger::LogError("Failed to forward event due to invalid event data");
        return;
    }
    if (!map.is_object()) throw std::runtime_error("event data is not a JSON object");
    const std::string name = ZephSdkUtils::GetStringFromDictionary(map, "name", "");
    if (name.empty()) {
        ZephLogger::LogError("Event name is missing in the forwarded event data");
        return;
    }
    // False is the fallback, so an event without the flag does not report success.
    if (name == "OnSdkInitializedEvent") {
        InvokeEvent(OnSdkInitialized, name, false,
                    ZephSdkUtils::GetBoolFromDictionary(map, "isSuccessfullyInitialized", false));
        return;
    }
    // Built for each remaining name, known or not. InvokeEvent copies the values into the queued
    // action, so these locals may be gone when the handlers run.
    const ZephAdInfo ad(map);
    const ZephErrorInfo error(map);
    // The third argument picks the thread: true, for the two impression events, calls the handlers
    // here; false goes through the executor. The rewarded hidden event puts the reward flag before
    // the ad, with true as fallback.
    if (name == "OnInterstitialLoadedEvent")
        InvokeEvent(Interstitial.OnAdLoaded, name, false, ad);
    else if (name == "OnInterstitialLoadFailedEvent")
        InvokeEvent(Interstitial.OnAdLoadFailed, name, false, error);
    else if (name == "OnInterstitialDisplayedEvent")
        InvokeEvent(Interstitial.OnAdDisplayed, name, false, ad);
    else if (name == "OnInterstitialClickedEvent")
        InvokeEvent(Interstitial.OnAdClicked, name, false, ad);
    else if (name == "OnInterstitialImpressionEvent")
        InvokeEvent(Interstitial.OnAdImpression, name, true, ad);
    else if (name == "OnInterstitialHiddenEvent")
        InvokeEvent(Interstitial.OnAdHidden, name, false, ad);
    else if (name == "OnRewardedAdLoadedEvent")
        InvokeEvent(Rewarded.OnAdLoaded, name, false, ad);
    else if (name == "OnRewardedAdLoadFailedEvent")
        InvokeEvent(Rewarded.OnAdLoadFailed, name, false, error);
    else if (name == "OnRewardedAdDisplayedEvent")
        InvokeEvent(Rewarded.OnAdDisplayed, name, false, ad);
    else if (name == "OnRewardedAdClickedEvent")
        InvokeEvent(Rewarded.OnAdClicked, name, false, ad);
    else if (name == "OnRewardedAdImpressionEvent")
        InvokeEvent(Rewarded.OnAdImpression, name, true, ad);
    else if (name == "OnRewardedAdHiddenEvent")
        InvokeEvent(Rewarded.OnAdHidden, name, false, ZephSdkUtils::GetBoolFromDictionary(map, "rewardUser", true), ad);
    else
        ZephLogger::LogWarning("Unknown ZEPH Ads event fired: " + name);
}

void ZephSdkCallbacks::Reset() {
    OnSdkInitialized.Clear();
    // One loop can take these because they share the type SdkEvent<ZephAdInfo>; the others differ
    // and are cleared singly. A raise already queued keeps its captured list and still runs.
    for (auto* events : {&Interstitial.OnAdLoaded, &Interstitial.OnAdDisplayed, &Interstitial.OnAdClicked,
                         &Interstitial.OnAdImpression, &Interstitial.OnAdHidden, &Rewarded.OnAdLoaded,
                         &Rewarded.OnAdDisplayed, &Rewarded.OnAdClicked, &Rewarded.OnAdImpression})
        events->Clear();
    Interstitial.OnAdLoadFailed.Clear();
    Rewarded.OnAdLoadFailed.Clear();
    Rewarded.OnAdHidden.Clear();
}

// The 5 in the text repeats the limit in CanInvokeEvent, so change both together; the sixth
// handler is the first to cause the warning, repeated at each raise.
void ZephSdkCallbacks::WarnTooManySubscribers(const std::string& handlerName) {
    ZephLogger::LogWarning("Event " + handlerName + " has too many subscribers (>5)");
}

// Used only for events with two values, so for the rewarded hidden event, whose parameters start
// with "True" or "False".
void ZephSdkCallbacks::LogInvoking(const std::string& eventName, const std::string& first, const std::string& second) {
    ZephLogger::LogDebug("Invoking event: " + eventName + ". Params: " + first + ", " + second);
}

// Reached only from raises on the plugin's thread; failures in queued raises end in the executor's
// SafeInvoke.
void ZephSdkCallbacks::LogHandlerFailure(const std::string& eventName, const std::string& what) {
    ZephLogger::LogError("Error in event: " + eventName + ", " + what);
}

void ZephSdkCallbacks::RunOnMainThread(std::function<void()> action) {
    ZephMainThreadExecutor::Execute(std::move(action));
}

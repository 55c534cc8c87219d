// The ad network's events as the publisher SDK's ad layer subscribes to them: the start-up
// outcome and, for interstitials and rewarded ads each, loaded, load failed, displayed, clicked,
// impression and hidden. `ForwardEvent` turns one native event (a JSON object as text, on the
// plugin's thread) into the typed records and raises the matching event: impressions at once on
// the plugin's thread, everything else on the main thread through ZephMainThreadExecutor.
//
// Design note: every event is an SdkEvent (copy-on-write handler list), so subscribing while the
// plugin's thread raises is safe; the list is captured when the event arrives, so a handler
// removed before the next frame still runs for it. The events live in storage that is never
// destroyed, because the plugin's thread may still deliver while the process ends.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/SdkEvent.h"

struct ZephAdInfo {
    std::string Name;  // the event's name: it reads the same key
    std::string Id;
    std::string AdFormat;
    double Revenue = 0;
    std::string CreativeId;

    ZephAdInfo() = default;
    explicit ZephAdInfo(const nlohmann::json& map);
    std::string ToString() const;
};

struct ZephErrorInfo {
    int Code = -1;
    std::string Message;

    ZephErrorInfo() = default;
    explicit ZephErrorInfo(const nlohmann::json& map);
    std::string ToString() const;
};

class ZephSdkCallbacks {
public:
    // Longer event texts are refused before they are read.
    static constexpr std::size_t MaxEventTextBytes = 64 * 1024;

    template <class HiddenEvent>
    struct AdEvents {
        SdkEvent<ZephAdInfo> OnAdLoaded;
        SdkEvent<ZephErrorInfo> OnAdLoadFailed;
        SdkEvent<ZephAdInfo> OnAdDisplayed;
        SdkEvent<ZephAdInfo> OnAdClicked;
        SdkEvent<ZephAdInfo> OnAdImpression;  // raised on the plugin's thread
        HiddenEvent OnAdHidden;
    };
    using InterstitialEvents = AdEvents<SdkEvent<ZephAdInfo>>;
    using RewardedEvents = AdEvents<SdkEvent<bool, ZephAdInfo>>;  // rewardUser, the ad

    static inline SdkEvent<bool>& OnSdkInitialized = *new SdkEvent<bool>;
    static inline InterstitialEvents& Interstitial = *new InterstitialEvents;
    static inline RewardedEvents& Rewarded = *new RewardedEvents;

    // Called on the plugin's thread by ZephSdkBase::HandleEventBackgroundCallback. A text that is
    // not a JSON object (or too long or too deep) throws, for that caller to log.
    static void ForwardEvent(const std::string& eventPropsStr);

    template <class... Values>
    static void InvokeEvent(const SdkEvent<Values...>& event, const std::string& eventName, bool invokeInBackground,
                            const Values&... values);
    // Warns when more than 5 handlers listen (all of them still run); false when none does.
    template <class List>
    static bool CanInvokeEvent(const List& list);

    // Tests: every handler removed.
    static void Reset();

private:
    static void WarnTooManySubscribers(const std::string& handlerName);
    static void LogInvoking(const std::string& eventName, const std::string& first, const std::string& second);
    static void LogHandlerFailure(const std::string& eventName, const std::string& what);
    static void RunOnMainThread(std::function<void()> action);
    static std::string Text(bool value) { return value ? "True" : "False"; }
    static std::string Text(const ZephAdInfo& value) { return value.ToString(); }
    static std::string Text(const ZephErrorInfo& value) { return value.ToString(); }
};

template <class List>
bool ZephSdkCallbacks::CanInvokeEvent(const List& list) {
    if (list && list->size() > 5) WarnTooManySubscribers(list->back().name.empty() ? "<lambda>" : list->back().name);
    return static_cast<bool>(list);
}

template <class... Values>
void ZephSdkCallbacks::InvokeEvent(const SdkEvent<Values...>& event, const std::string& eventName,
                                   bool invokeInBackground, const Values&... values) {
    auto list = event.Snapshot();
    if (!CanInvokeEvent(list)) return;
    if constexpr (sizeof...(Values) == 2) LogInvoking(eventName, Text(values)...);
    if (invokeInBackground) {
        try {
            SdkEvent<Values...>::Call(list, values...);
        } catch (const std::exception& e) {
            LogHandlerFailure(eventName, e.what());
        }
        return;
    }
    RunOnMainThread([list, values...] { SdkEvent<Values...>::Call(list, values...); });
}

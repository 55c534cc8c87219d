/*
 * Plays the ad network's native plugin in process: calls arrive by method name, are logged, change
 * a small state and queue JSON events for the callback proxy. The first initialize stores the
 * proxy and starts a thread that delivers the events one at a time, in the order queued. One mutex
 * guards the log, the ad slots and the queue, and one condition variable serves both the delivery
 * thread and WaitUntilSent. Loading fills a slot, showing empties it, and both do nothing before
 * initialize.
 */
#include "platform/ZephFakePlugin.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// The form an argument takes in the call log: text as it is, a boolean as "true" or "false", the
// proxy as a fixed marker.
std::string ArgText(const ZephJavaArg& arg) {
    if (const auto* s = std::get_if<std::string>(&arg)) return *s;
    if (const auto* b = std::get_if<bool>(&arg)) return *b ? "true" : "false";
    return "<callback>";
}

// Counts arguments from 0. The result refers into args, so it must not outlive them.
const std::string& TextArg(const std::vector<ZephJavaArg>& args, std::size_t i, const std::string& method) {
    if (i >= args.size() || !std::holds_alternative<std::string>(args[i]))
        throw std::runtime_error("ZephPlugin." + method + ": argument " + std::to_string(i) + " is not a string");
    return std::get<std::string>(args[i]);
}

bool BoolArg(const std::vector<ZephJavaArg>& args, const std::string& method) {
    if (args.empty() || !std::holds_alternative<bool>(args[0]))
        throw std::runtime_error("ZephPlugin." + method + ": argument 0 is not a boolean");
    return std::get<bool>(args[0]);
}

}  // namespace

// Create the plugin through a shared_ptr, as here: FindClass calls shared_from_this, which throws
// on an object no shared_ptr owns.
std::shared_ptr<ZephFakePlugin> ZephFakePlugin::Make(ZephFakePluginOptions options) {
    return std::make_shared<ZephFakePlugin>(options);
}

ZephFakePlugin::ZephFakePlugin(ZephFakePluginOptions options) : options_(options) {}

ZephFakePlugin::~ZephFakePlugin() {
    {
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep. The lock is released before the join because Run needs it to wake and leave;
        // events still queued are dropped.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<IZephJavaClass> ZephFakePlugin::FindClass(const std::string& qualifiedName) {
    if (options_.mode == ZephFakePluginOptions::Mode::PluginMissing || qualifiedName != kZephPluginClassName)
        throw std::runtime_error("java.lang.ClassNotFoundException: " + qualifiedName);
    return shared_from_this();
}

// Checks the name and does not keep the proxy; events go to the one handed to initialize.
void ZephFakePlugin::BindProxy(const std::string& interfaceName, const std::shared_ptr<ZephJavaProxy>&) {
    if (options_.mode == ZephFakePluginOptions::Mode::CallbackMissing || interfaceName != kZephCallbackInterfaceName)
        throw std::runtime_error("java.lang.ClassNotFoundException: " + interfaceName);
}

// The lock is held throughout, and Load, Show and Send rely on that instead of locking themselves.
// A call is logged before its arguments are checked, so one that throws for a bad argument stays
// in the log.
void ZephFakePlugin::CallStatic(const std::string& method, const std::vector<ZephJavaArg>& args) {
    std::lock_guard lock(mutex_);
    Call call{method, {}};
    for (const auto& a : args) call.args.push_back(ArgText(a));
    calls_.push_back(std::move(call));
    if (method == "initialize") {
        if (args.empty() || !std::holds_alternative<std::shared_ptr<ZephJavaProxy>>(args[0]))
            throw std::runtime_error("ZephPlugin.initialize: argument 0 is not the callback");
        // A repeated initialize is logged but keeps the first proxy, starts no second thread and
        // sends no event.
        if (proxy_) return;  // started once
        proxy_ = std::get<std::shared_ptr<ZephJavaProxy>>(args[0]);
        initialized_ = options_.initSucceeds;
        // The new thread blocks on the mutex until this call returns, so the event queued next
        // goes out after initialize has finished. isInitialized already answers with the result by
        // then.
        thread_ = std::thread([this] { Run(); });
        Send(nlohmann::json{{"name", "OnSdkInitializedEvent"}, {"isSuccessfullyInitialized", options_.initSucceeds}}
                 .dump());
    } else if (method == "setSdkParameter") {
        // The right side is evaluated first, so a missing value throws before an entry for the key
        // is made.
        parameters_[TextArg(args, 0, method)] = TextArg(args, 1, method);
    } else if (method == "setPublisherSignals") {
        signals_ = TextArg(args, 0, method);
    } else if (method == "setPublisherSignal") {
        // Called for its check alone: argument 1 must be text, and its value is kept nowhere but
        // in the log.
        TextArg(args, 1, method);
    } else if (method == "setTestMode") {
        testMode_ = BoolArg(args, method);
    } else if (method == "setVerboseLogging") {
        verbose_ = BoolArg(args, method);
    } else if (method == "loadInterstitial") {
        Load(true);
    } else if (method == "loadRewardedAd") {
        Load(false);
    } else if (method == "showInterstitial") {
        Show(true);
    } else if (method == "showRewardedAd") {
        Show(false);
    } else {
        // An unknown method leaves no trace in the log, as in CallStaticBool and CallStaticString,
        // which log after the name is matched.
        calls_.pop_back();
        throw std::runtime_error("java.lang.NoSuchMethodError: no static method \"" + method + "\"");
    }
}

bool ZephFakePlugin::CallStaticBool(const std::string& method) {
    std::lock_guard lock(mutex_);
    bool answer = false;
    if (method == "isInitialized")
        answer = initialized_;
    else if (method == "isInterstitialReady")
        answer = interstitial_.has_value();
    else if (method == "isRewardedAdReady")
        answer = rewarded_.has_value();
    else
        throw std::runtime_error("java.lang.NoSuchMethodError: no static method \"" + method + "\"");
    calls_.push_back({method, {}});
    return answer;
}

std::optional<std::string> ZephFakePlugin::CallStaticString(const std::string& method) {
    std::lock_guard lock(mutex_);
    if (method != "logSdkDebugInfo")
        throw std::runtime_error("java.lang.NoSuchMethodError: no static method \"" + method + "\"");
    calls_.push_back({method, {}});
    // Without a successful initialize there is no text, though the call is still logged.
    if (!initialized_) return std::nullopt;
    nlohmann::json state = {{"sdk", "ZephFakePlugin"},
                            {"initialized", initialized_},
                            {"testMode", testMode_},
                            {"verboseLogging", verbose_},
                            {"interstitialReady", interstitial_.has_value()},
                            {"rewardedReady", rewarded_.has_value()},
                            {"sdkParameters", parameters_}};
    return state.dump();
}

void ZephFakePlugin::Load(bool interstitial) {
    if (!proxy_) return;  // the native SDK has not started
    const char* failed = interstitial ? "OnInterstitialLoadFailedEvent" : "OnRewardedAdLoadFailedEvent";
    // No fill queues a failure event and leaves the slot and the counter as they were, so an ad
    // loaded earlier stays ready.
    if (!options_.fills) {
        Send(nlohmann::json{{"name", failed}, {"errorCode", 204}, {"errorMessage", "No fill"}}.dump());
        return;
    }
    const int n = interstitial ? ++interstitialCount_ : ++rewardedCount_;
    const std::string word = interstitial ? "fs" : "rv";
    // Each format counts for itself: the first interstitial is fs-1 with creative-fs-1, the second
    // rewarded ad rv-2. A load into a full slot replaces the ad.
    Ad ad{word + "-" + std::to_string(n), "creative-" + word + "-" + std::to_string(n)};
    (interstitial ? interstitial_ : rewarded_) = ad;
    AddAdEvent(interstitial ? "OnInterstitialLoadedEvent" : "OnRewardedAdLoadedEvent", ad,
               interstitial ? "INTERSTITIAL" : "REWARDED",
               interstitial ? options_.interstitialRevenue : options_.rewardedRevenue);
}

void ZephFakePlugin::Show(bool interstitial) {
    auto& slot = interstitial ? interstitial_ : rewarded_;
    if (!proxy_ || !slot) return;
    // Copied before the slot is emptied, because the events below still need it. One load
    // therefore allows one show; another Show returns without an event.
    const Ad ad = *slot;
    slot.reset();
    const char* format = interstitial ? "INTERSTITIAL" : "REWARDED";
    const double revenue = interstitial ? options_.interstitialRevenue : options_.rewardedRevenue;
    const std::string prefix = interstitial ? "OnInterstitial" : "OnRewardedAd";
    // The whole life of the ad is queued at once: displayed, impression, a click if set, then
    // hidden. Handlers get them in that order with no pause for viewing.
    AddAdEvent((prefix + "DisplayedEvent").c_str(), ad, format, revenue);
    AddAdEvent((prefix + "ImpressionEvent").c_str(), ad, format, revenue);
    if (options_.clickOnShow) AddAdEvent((prefix + "ClickedEvent").c_str(), ad, format, revenue);
    nlohmann::json hidden = {{"name", prefix + "HiddenEvent"},
                             {"id", ad.id},
                             {"adFormat", format},
                             {"revenue", revenue},
                             {"creativeId", ad.creative}};
    // Only rewarded ads carry this field, and it is set whether or not the reward is granted.
    if (!interstitial) hidden["rewardUser"] = options_.rewardUser;
    Send(hidden.dump());
}

void ZephFakePlugin::AddAdEvent(const char* name, const Ad& ad, const char* format, double revenue) {
    Send(nlohmann::json{
        {"name", name}, {"id", ad.id}, {"adFormat", format}, {"revenue", revenue}, {"creativeId", ad.creative}}
             .dump());
}

// The caller holds mutex_. notify_all is needed because a thread in WaitUntilSent may sleep on the
// same condition variable, and waking that one alone would leave the event undelivered.
void ZephFakePlugin::Send(std::string text) {
    queue_.push_back(std::move(text));
    wake_.notify_all();
}

void ZephFakePlugin::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        std::string text = std::move(queue_.front());
        queue_.pop_front();
        // Marks an event that has left the queue but is still being handled; without it
        // WaitUntilSent could return while onEvent runs.
        sending_ = true;
        auto proxy = proxy_;
        // Unlocked during the callback, so that the handler can call the plugin again, for
        // instance to load the next ad, without deadlock.
        lock.unlock();
        proxy->onEvent(text);
        lock.lock();
        sending_ = false;
        wake_.notify_all();
    }
}

// Returns at once when initialize never started the thread. Do not call it from onEvent: sending_
// stays true until that handler returns, so the wait would not end.
void ZephFakePlugin::WaitUntilSent() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stop_ || !thread_.joinable() || (queue_.empty() && !sending_); });
}

std::vector<ZephFakePlugin::Call> ZephFakePlugin::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> ZephFakePlugin::CalledMethods() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& c : calls_) names.push_back(c.method);
    return names;
}

// Empties the log alone; loaded ads, counters and parameters stay.
void ZephFakePlugin::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

std::string ZephFakePlugin::PublisherSignals() const {
    std::lock_guard lock(mutex_);
    return signals_;
}

std::map<std::string, std::string> ZephFakePlugin::SdkParameters() const {
    std::lock_guard lock(mutex_);
    return parameters_;
}

// Takes effect at the next load; an ad already in its slot can still be shown.
void ZephFakePlugin::SetFills(bool fills) {
    std::lock_guard lock(mutex_);
    options_.fills = fills;
}

void ZephFakePlugin::SetClickOnShow(bool click) {
    std::lock_guard lock(mutex_);
    options_.clickOnShow = click;
}

// Read when Show queues its events, so a change afterwards does not alter a hidden event already
// waiting.
void ZephFakePlugin::SetRewardUser(bool reward) {
    std::lock_guard lock(mutex_);
    options_.rewardUser = reward;
}

}  // namespace platform

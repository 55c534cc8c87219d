/*
 * Turns client operations into static calls on the plugin class, which is held with the callback
 * proxy in process-wide statics that the first constructed object fills. Operations copy the
 * handle under the mutex and call the plugin after releasing it, so a slow call, or one that comes
 * back into this class, does not hold the mutex. Events take the other way: the bound proxy's
 * onEvent passes the text to ZephSdkBase's handler.
 */
#include "sdk/zeph/ZephSdkAndroid.h"

#include <mutex>
#include <stdexcept>

#include "sdk/zeph/ZephLogger.h"

namespace {

struct Statics {
    std::mutex mutex;
    // Tells that the lookup was tried, not that it succeeded: after a failure the handle stays
    // null until Reset.
    bool made = false;
    std::shared_ptr<platform::IZephAndroidBridge> bridge;
    std::shared_ptr<platform::IZephJavaClass> pluginClass;
    std::shared_ptr<ZephSdkAndroid::BackgroundEventCallbackProxy> callbackProxy;
};

// Never destroyed: the plugin keeps its thread for the whole process.
Statics& S() {
    static Statics* statics = new Statics;
    return *statics;
}

// Hands out a shared copy, so the class handle stays alive for a call in progress even if Reset
// drops the static one.
std::shared_ptr<platform::IZephJavaClass> PluginClass() {
    std::lock_guard lock(S().mutex);
    return S().pluginClass;
}

}  // namespace

ZephSdkAndroid::ZephSdkAndroid() {
    auto& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (s.made) return;
        s.made = true;
        // Bridge runs with the mutex held, so it must not call an operation of this class: those
        // lock the same mutex.
        s.bridge = Bridge ? Bridge() : nullptr;
    }
    // Done without the lock, because the bridge's own code runs here and a call from it into an
    // operation would otherwise lock the mutex twice. Such a call still finds no class, as both
    // handles are stored only below.
    auto pluginClass = PluginClassInstance();
    auto proxy = EventCallbackInstance();
    std::lock_guard lock(s.mutex);
    s.pluginClass = std::move(pluginClass);
    s.callbackProxy = std::move(proxy);
}

// A missing bridge is thrown to the local catch, so it ends like a lookup that throws: an error
// line and a null handle.
std::shared_ptr<platform::IZephJavaClass> ZephSdkAndroid::PluginClassInstance() {
    try {
        auto bridge = S().bridge;
        if (!bridge) throw std::runtime_error(std::string("no Android bridge for ") + platform::kZephPluginClassName);
        return bridge->FindClass(platform::kZephPluginClassName);
    } catch (const std::exception& e) {
        ZephLogger::LogError(e);
        return nullptr;
    }
}

std::shared_ptr<ZephSdkAndroid::BackgroundEventCallbackProxy> ZephSdkAndroid::EventCallbackInstance() {
    try {
        auto bridge = S().bridge;
        if (!bridge)
            throw std::runtime_error(std::string("no Android bridge for ") + platform::kZephCallbackInterfaceName);
        auto proxy = std::make_shared<BackgroundEventCallbackProxy>();
        // When binding throws, the new proxy is dropped and null returned, so InitializeSdk cannot
        // pass on a proxy that was never bound.
        bridge->BindProxy(platform::kZephCallbackInterfaceName, proxy);
        return proxy;
    } catch (const std::exception& e) {
        ZephLogger::LogError(e);
        return nullptr;
    }
}

void ZephSdkAndroid::BackgroundEventCallbackProxy::onEvent(const std::string& propsStr) {
    HandleEventBackgroundCallback(propsStr);
}

void ZephSdkAndroid::CallStatic(const std::string& method, const std::vector<platform::ZephJavaArg>& args) {
    if (auto pluginClass = PluginClass()) pluginClass->CallStatic(method, args);
}

void ZephSdkAndroid::InitializeSdk() {
    std::shared_ptr<platform::IZephJavaClass> pluginClass;
    std::shared_ptr<BackgroundEventCallbackProxy> proxy;
    {
        // Both handles are read under one lock, so a Reset on another thread falls before or after
        // the pair, not between them.
        std::lock_guard lock(S().mutex);
        pluginClass = S().pluginClass;
        proxy = S().callbackProxy;
    }
    if (pluginClass && proxy) pluginClass->CallStatic("initialize", {std::shared_ptr<platform::ZephJavaProxy>(proxy)});
}

// The null check comes first, so without a class no call is made; the two ready checks work alike.
bool ZephSdkAndroid::IsInitialized() {
    auto pluginClass = PluginClass();
    return pluginClass && pluginClass->CallStaticBool("isInitialized");
}

void ZephSdkAndroid::SetDebugModeEnabled(bool enabled) {
    if (!PluginClass()) return;
    CallStatic("setVerboseLogging", {enabled});
    // Sent only when switching on; switching off sends the logging flag alone.
    if (enabled) SetSdkParameter("diagnostic_sampling_percentage", "100");
}

void ZephSdkAndroid::SetSdkParameter(const std::string& key, const std::string& value) {
    CallStatic("setSdkParameter", {key, value});
}

void ZephSdkAndroid::SetPublisherSignal(const std::string& key, const std::string& value) {
    CallStatic("setPublisherSignal", {key, value});
}

void ZephSdkAndroid::SetPublisherSignals(const std::string& json) { CallStatic("setPublisherSignals", {json}); }
void ZephSdkAndroid::SetTestAdsEnabled(bool enabled) { CallStatic("setTestMode", {enabled}); }

std::optional<std::string> ZephSdkAndroid::LogSdkDebugInfo() {
    auto pluginClass = PluginClass();
    return pluginClass ? pluginClass->CallStaticString("logSdkDebugInfo") : std::nullopt;
}

void ZephSdkAndroid::LoadInterstitial() { CallStatic("loadInterstitial"); }

bool ZephSdkAndroid::IsInterstitialReady() {
    auto pluginClass = PluginClass();
    return pluginClass && pluginClass->CallStaticBool("isInterstitialReady");
}

void ZephSdkAndroid::ShowInterstitial() { CallStatic("showInterstitial"); }
void ZephSdkAndroid::LoadRewardedAd() { CallStatic("loadRewardedAd"); }

bool ZephSdkAndroid::IsRewardedAdReady() {
    auto pluginClass = PluginClass();
    return pluginClass && pluginClass->CallStaticBool("isRewardedAdReady");
}

void ZephSdkAndroid::ShowRewardedAd() { CallStatic("showRewardedAd"); }

void ZephSdkAndroid::Reset() {
    std::lock_guard lock(S().mutex);
    S().made = false;
    S().bridge.reset();
    S().pluginClass.reset();
    S().callbackProxy.reset();
}

// The client's Android platform: every operation is one static call into the ad network's native
// plugin through the engine's Android bridge, and the plugin's one way back is the callback proxy,
// which hands each native event to the dispatch on the plugin's own thread.
//
// Design note: the bridge is a seam. An Android build installs one that makes the calls with JNI;
// the desktop game installs the in-process fake plugin (platform/ZephFakePlugin). Unset, or when
// the plugin's class is not found, every operation is a no-op answering false or none, and the
// native SDK never starts; without the callback proxy every call still goes through except
// "initialize". The class handle and the proxy are made once per process, on first use.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ZephAndroidBridge.h"
#include "sdk/zeph/ZephSdkBase.h"

class ZephSdkAndroid : public ZephSdkBase {
public:
    // The engine's Android bridge; unset: no plugin in this build.
    static inline std::function<std::shared_ptr<platform::IZephAndroidBridge>()> Bridge;

    class BackgroundEventCallbackProxy : public platform::ZephJavaProxy {
    public:
        void onEvent(const std::string& propsStr) override;
    };

    ZephSdkAndroid();

    bool IsInitialized() override;
    void SetDebugModeEnabled(bool enabled) override;
    void SetSdkParameter(const std::string& key, const std::string& value) override;
    void SetPublisherSignal(const std::string& key, const std::string& value) override;
    void SetPublisherSignals(const std::string& json) override;
    void SetTestAdsEnabled(bool enabled) override;
    std::optional<std::string> LogSdkDebugInfo() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd() override;

    // Tests: the class handle and the proxy are made again on next use.
    static void Reset();

protected:
    void InitializeSdk() override;

private:
    static std::shared_ptr<platform::IZephJavaClass> PluginClassInstance();
    static std::shared_ptr<BackgroundEventCallbackProxy> EventCallbackInstance();
    static void CallStatic(const std::string& method, const std::vector<platform::ZephJavaArg>& args = {});
};

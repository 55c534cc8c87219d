/*
 * Forwards static calls to the platform object of a singleton made on first use. Each forward goes
 * through Instance(), so a setter called before Initialize already builds the platform and reaches
 * it. g_mutex guards only the making and taking away of the instance; forwarded calls run without
 * it, so platform code may come back in, as ZephSdkBase::ApplyPreferences does.
 */
#include "sdk/zeph/ZephSdk.h"

#include <mutex>

#include "platform/CorvaneBrumeAnalytics.h"
#include "sdk/zeph/ZephSdkAndroid.h"
#include "sdk/zeph/ZephSignalsCollector.h"

namespace {

std::mutex g_mutex;
// Never destroyed: the plugin may call back while the process ends.
std::unique_ptr<ZephSdk>& g_instance = *new std::unique_ptr<ZephSdk>;

}  // namespace

// Linux takes the Android branch: the game ships there.
ZephSdk::ZephSdk() : platformSdk_(std::make_unique<ZephSdkAndroid>()) {}

// The lock is held while the constructor runs and std::mutex is not recursive, so nothing the
// platform's constructor calls may use Instance().
ZephSdk& ZephSdk::Instance() {
    std::lock_guard lock(g_mutex);
    if (!g_instance) g_instance.reset(new ZephSdk());
    return *g_instance;
}

void ZephSdk::Initialize(ZephSdkInitializationMode initializationMode, bool consent,
                         const std::optional<ZephExtraParameters>& extraParameters,
                         const ZephContextSDKConfiguration& contextSDKConfiguration) {
    ZephPublisherSignals::Initialize(consent, contextSDKConfiguration);
    if (PlatformUtils::IsAndroid()) SetSdkParameter("enable_self_attribution_tracking", "true");
    if (extraParameters)
        for (const auto& [key, value] : *extraParameters) SetSdkParameter(key, value);
    // Sent after the extra parameters, so a "tcf_mode" among them is followed by the value derived
    // from consent.
    SetSdkParameter("tcf_mode", consent ? "1" : "2");
    Instance().platformSdk_->Initialize(initializationMode);
}

void ZephSdk::SetSdkParameter(const std::string& key, const std::string& value) {
    Instance().platformSdk_->SetSdkParameter(key, value);
}
bool ZephSdk::IsSdkInitialized() { return Instance().platformSdk_->IsInitialized(); }
void ZephSdk::SetTestAdsEnabled(bool enabled) { Instance().platformSdk_->SetTestAdsEnabled(enabled); }
void ZephSdk::SetDebugModeEnabled(bool enabled) { Instance().platformSdk_->SetDebugModeEnabled(enabled); }
void ZephSdk::SetPublisherSignal(const std::string& key, const std::string& value) {
    Instance().platformSdk_->SetPublisherSignal(key, value);
}
void ZephSdk::SetPublisherSignals(const std::string& json) { Instance().platformSdk_->SetPublisherSignals(json); }
std::optional<std::string> ZephSdk::LogSdkStateSnapshot() { return Instance().platformSdk_->LogSdkDebugInfo(); }
void ZephSdk::LoadInterstitial() { Instance().platformSdk_->LoadInterstitial(); }
bool ZephSdk::IsInterstitialReady() { return Instance().platformSdk_->IsInterstitialReady(); }
void ZephSdk::ShowInterstitial() { Instance().platformSdk_->ShowInterstitial(); }
void ZephSdk::LoadRewardedAd() { Instance().platformSdk_->LoadRewardedAd(); }
bool ZephSdk::IsRewardedAdReady() { return Instance().platformSdk_->IsRewardedAdReady(); }
void ZephSdk::ShowRewardedAd() { Instance().platformSdk_->ShowRewardedAd(); }
// Not the platform's method of the same name, which is reached through LogSdkStateSnapshot.
std::optional<std::string> ZephSdk::LogSdkDebugInfo() { return ZephPublisherSignals::GetLastCollectedSignals(); }

void ZephSdk::Reset() {
    ZephPublisherSignals::Reset();
    std::unique_ptr<ZephSdk> gone;
    {
        std::lock_guard lock(g_mutex);
        gone = std::move(g_instance);
    }
    // Destroyed after the lock is released, so the platform's destructor does not run under
    // g_mutex. ZephSdkAndroid::Reset must follow, or the next platform would find the statics
    // marked as made and keep the old class handle.
    gone.reset();
    ZephSdkAndroid::Reset();
}

#include "sdk/zeph/ZephSignalsCollector.h"

#include <exception>

#include "platform/CorvaneBrumeAnalytics.h"
#include "sdk/zeph/ZephLogger.h"
#include "sdk/zeph/ZephSdk.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFs = "fs";
constexpr const char* kRv = "rv";

template <class Event, class Handler>
std::function<void()> Listen(Event& event, Handler handler) {
    const int id = event.Subscribe(std::move(handler), "ZephSignalsCollector");
    return [&event, id] { event.Unsubscribe(id); };
}

}  // namespace

ZephSignalsCollector::~ZephSignalsCollector() {
    for (auto& unsubscribe : unsubscribe_) unsubscribe();
}

bool ZephSignalsCollector::isInitialized() const {
    std::lock_guard lock(mutex_);
    return isInitialized_;
}

void ZephSignalsCollector::Initialize(bool consent, const ZephContextSDKConfiguration& contextSDKConfiguration,
                                      std::unique_ptr<IZephContextSDK> contextPlatform) {
    {
        std::lock_guard lock(mutex_);
        if (isInitialized_) return;
        isInitialized_ = true;
        _canCollectSignals = consent;
    }
    try {
        if (consent) {
            _appSignalsCollector = ZephAppSignalsCollector::Create();
            _adsSignalsCollector = ZephAdsSignalsCollector::Create();
            _contextSDKSignalsCollector =
                std::make_unique<ZephContextSDKSignalsCollector>(contextSDKConfiguration, std::move(contextPlatform));
            RegisterHandlers();
        }
        SendSignals();
    } catch (const std::exception& e) {
        ZephLogger::LogError(std::string("Zeph publisher signals: initialization error: ") + e.what());
    }
}

void ZephSignalsCollector::RegisterHandlers() {
    auto* app = _appSignalsCollector.get();
    auto* ads = _adsSignalsCollector.get();
    auto* context = _contextSDKSignalsCollector.get();
    using M = AnalyticsManager;
    using F = ZephAdFormat;
    auto& u = unsubscribe_;
    u.push_back(Listen(M::OnGameFinishedEvent, [app](const GameFinishedParameters& p) { app->UpdateInfo(p); }));
    u.push_back(Listen(M::OnImpressionTrackedEvent,
                       [ads](const ImpressionAnalyticsInfo& i) { ads->UpdateAdImpressionInfo(i); }));
    u.push_back(Listen(M::OnInterstitialLoadRequestEvent, [this, ads, context](const AdAnalyticsInfo& i) {
        context->OnAdLoadRequestEvent(i.ImpressionId, F::Interstitial);
        ads->UpdateLoadRequestInfo(kFs, i);
        SendSignals();
    }));
    u.push_back(Listen(M::OnInterstitialLoadedEvent, [this, ads, context](const AdLoadedEventAnalyticsInfo& i) {
        context->OnAdLoadedEvent(i.ImpressionId, F::Interstitial);
        ads->UpdateAdLoadedInfo(kFs, i);
        SendSignals();
    }));
    u.push_back(Listen(M::OnInterstitialShownEvent, [ads, context](const AdShownEventAnalyticsInfo& i) {
        context->OnAdShownEvent(i.ImpressionId, F::Interstitial);
        ads->ResetLastAdsInfo(kFs);
    }));
    u.push_back(Listen(M::OnInterstitialShowFailedEvent, [context](const AdShowFailedEventAnalyticsInfo& i) {
        context->OnAdShowFailedEvent(i.ImpressionId, F::Interstitial);
    }));
    u.push_back(Listen(M::OnInterstitialClickedEvent, [ads, context](const AdClickEventAnalyticsInfo& i) {
        context->OnAdClickedEvent(i.ImpressionId, F::Interstitial);
        ads->UpdateAdClickInfo(kFs, i);
    }));
    u.push_back(Listen(M::OnInterstitialDismissedEvent, [ads, context](const AdClosedEventAnalyticsInfo& i) {
        context->OnAdClosedEvent(i.ImpressionId, F::Interstitial);
        ads->UpdateAdCloseInfo(kFs, i);
    }));
    u.push_back(Listen(M::OnRewardedVideoShownEvent, [ads, context](const AdShownEventAnalyticsInfo& i) {
        context->OnAdShownEvent(i.ImpressionId, F::RewardedVideo);
        ads->ResetLastAdsInfo(kRv);
    }));
    u.push_back(Listen(M::OnRewardedVideoShowFailedEvent, [context](const AdShowFailedEventAnalyticsInfo& i) {
        context->OnAdShowFailedEvent(i.ImpressionId, F::RewardedVideo);
    }));
    u.push_back(Listen(M::OnRewardedVideoClickedEvent, [ads, context](const AdClickEventAnalyticsInfo& i) {
        context->OnAdClickedEvent(i.ImpressionId, F::RewardedVideo);
        ads->UpdateAdClickInfo(kRv, i);
    }));
    u.push_back(Listen(M::OnRewardedVideoClosedEvent, [ads, context](const AdClosedEventAnalyticsInfo& i) {
        context->OnAdClosedEvent(i.ImpressionId, F::RewardedVideo);
        ads->UpdateAdCloseInfo(kRv, i);
    }));
    u.push_back(Listen(M::OnTrackPerformanceMetricsEvent,
                       [app](const PerformanceMetricsAnalyticsInfo& i) { app->UpdateInfo(i); }));
    u.push_back(Listen(M::OnRewardedVideoLoadRequestEvent, [this, ads, context](const AdAnalyticsInfo& i) {
        context->OnAdLoadRequestEvent(i.ImpressionId, F::RewardedVideo);
        ads->UpdateLoadRequestInfo(kRv, i);
        SendSignals();
    }));
    u.push_back(Listen(M::OnRewardedVideoLoadedEvent, [this, ads, context](const AdLoadedEventAnalyticsInfo& i) {
        context->OnAdLoadedEvent(i.ImpressionId, F::RewardedVideo);
        ads->UpdateAdLoadedInfo(kRv, i);
        SendSignals();
    }));
    u.push_back(Listen(M::OnAttributionChangedEvent,
                       [app](const AttributionAnalyticsInfo& i) { app->UpdateAttributionInfo(i); }));
    u.push_back(Listen(M::OnInterstitialAdReviewEvent,
                       [ads](const AdReviewAnalyticsInfo& i) { ads->UpdateAdReviewInfo(kFs, i); }));
    u.push_back(Listen(M::OnRewardedVideoAdReviewEvent,
                       [ads](const AdReviewAnalyticsInfo& i) { ads->UpdateAdReviewInfo(kRv, i); }));
    u.push_back(Listen(M::OnAdIncident, [ads](const AdIncidentAnalyticsInfo& i) { ads->UpdateAdIncidentInfo(i); }));
}

Json ZephSignalsCollector::BuildSignals() {
    Json signals = Json::object();
    if (!_canCollectSignals) {
        signals["unity_version"] = CorvaneBrumeSdkInfo::Version;
        return signals;
    }
    _appSignalsCollector->WriteSignals(signals);
    _adsSignalsCollector->WriteSignals(signals);
    signals["contextsdk_signals"] = _contextSDKSignalsCollector->GetLatestSignals();
    return signals;
}

void ZephSignalsCollector::SendSignals() {
    std::string text;
    try {
        text = BuildSignals().dump(-1, ' ', false, Json::error_handler_t::replace);
        std::lock_guard lock(mutex_);
        lastCollectedSignals_ = text;
    } catch (const std::exception& e) {
        ZephLogger::LogError(std::string("Send Publisher Signals error: ") + e.what());
        return;
    }
    try {
        ZephSdk::SetPublisherSignals(text);
    } catch (const std::exception& e) {
        ZephLogger::LogError(std::string("Send Publisher Signals error: ") + e.what());
    }
}

std::optional<std::string> ZephSignalsCollector::LastCollectedSignals() const {
    std::lock_guard lock(mutex_);
    return lastCollectedSignals_;
}

// --- ZephPublisherSignals -------------------------------------------------------------------------

namespace {

std::mutex g_instanceMutex;
// Never destroyed: its handlers stay subscribed to the SDK's events to the end of the process.
std::unique_ptr<ZephPublisherSignals>& g_instance = *new std::unique_ptr<ZephPublisherSignals>;

}  // namespace

ZephPublisherSignals& ZephPublisherSignals::Instance() {
    std::lock_guard lock(g_instanceMutex);
    if (!g_instance) g_instance = std::make_unique<ZephPublisherSignals>();
    return *g_instance;
}

void ZephPublisherSignals::Initialize(bool consent, const ZephContextSDKConfiguration& contextSDKConfiguration) {
    Instance().signalsCollector.Initialize(consent, contextSDKConfiguration);
}

std::optional<std::string> ZephPublisherSignals::GetLastCollectedSignals() {
    std::lock_guard lock(g_instanceMutex);
    return g_instance ? g_instance->signalsCollector.LastCollectedSignals() : std::nullopt;
}

void ZephPublisherSignals::Reset() {
    std::unique_ptr<ZephPublisherSignals> gone;
    std::lock_guard lock(g_instanceMutex);
    gone = std::move(g_instance);
}

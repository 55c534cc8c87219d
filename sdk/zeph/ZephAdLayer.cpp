/*
 * Starts the ad network's client once and remembers what its start-up event answered.
 * StartWhenSdkReady waits for the publisher SDK, makes sure a bridge exists, gathers consent and
 * the remote item, and hands them to Start. Start installs the logger, makes sure there is an
 * analytics session, subscribes to the start-up event and initializes the client. The started flag
 * and the answer are atomics shared by the whole process until Reset clears them.
 */
#include "sdk/zeph/ZephAdLayer.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/Files.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "platform/CorvaneBrume.h"
#include "platform/CorvaneBrumeAnalytics.h"
#include "platform/ZephFakePlugin.h"
#include "sdk/zeph/ZephDebuggerScreen.h"
#include "sdk/zeph/ZephLogger.h"
#include "sdk/zeph/ZephSdkAndroid.h"
#include "sdk/zeph/ZephSdkCallbacks.h"

namespace {

constexpr std::size_t kMaxAdsFileBytes = 64 * 1024;

std::atomic<bool> g_started{false};
std::atomic<int> g_networkStarted{-1};  // -1 no answer yet, 0 failed, 1 started
int g_initSubscription = 0;

// The client's lines join the SDK's own log.
class SdkLogger : public ZephLogger::ICustomLogger {
public:
    void Log(const std::string& tag, const std::string& message, ZephLogger::LogLevel level) override {
        const std::string line = "CorvaneBrume: " + tag + " " + message;
        switch (level) {
            case ZephLogger::LogLevel::Error: engine::Log::Error(line); break;
            case ZephLogger::LogLevel::Warning: engine::Log::Warning(line); break;
            default: engine::Log::Info(line); break;
        }
    }
};

}  // namespace

// Overwrites only what the item carries with the right kind; anything else, an empty licence key
// included, leaves the member's default.
void from_json(const nlohmann::json& j, ContextSDKConfiguration& c) {
    if (!j.is_object()) return;
    if (auto it = j.find("enabled"); it != j.end() && it->is_boolean()) c.enabled = it->get<bool>();
    // Clamped as a double before the cast, since converting a negative or too large double to an
    // unsigned integer is undefined: -5 gives 0, 25000 gives 10000.
    if (auto it = j.find("delay"); it != j.end() && it->is_number())
        c.delay = static_cast<uint32_t>(std::clamp<double>(it->get<double>(), 0, ContextSDKConfiguration::MaxDelay));
    if (auto it = j.find("licenseKey"); it != j.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
        c.licenseKey = it->get<std::string>();
}

// Only a boolean false refuses consent. A missing or oversized file, a value that is no object and
// a "consent" of another kind, such as 0, all read as true.
bool ZephAdLayer::ReadConsent() {
    const auto text = engine::Files::ReadAllText(engine::Files::PathInData("CorvaneBrume/ads.json"));
    if (!text || text->size() > kMaxAdsFileBytes) return true;
    const auto ads = engine::ParseJsonWithinLimit(*text);
    if (!ads.is_object()) return true;
    auto it = ads.find("consent");
    return it == ads.end() || !it->is_boolean() || it->get<bool>();
}

void ZephAdLayer::StartWhenSdkReady(std::function<void(const std::string&)> note) {
    CorvaneBrume::SubscribeOnInitFinishedEvent([note = std::move(note)](const InitResult&) {
        // A bridge installed earlier is kept. Otherwise the lambda holds one plugin and hands out
        // that same one on each call.
        if (!ZephSdkAndroid::Bridge) {
            auto plugin = platform::ZephFakePlugin::Make();
            ZephSdkAndroid::Bridge = [plugin] { return plugin; };
        }
        ZephAdLayerOptions options;
        options.consent = ReadConsent();
        options.contextSDKConfiguration = CorvaneBrume::GetItemOrDefault<ContextSDKConfiguration>().ToZeph();
        Start(options);
        if (note)
            note(std::string("ad network client started (standalone, consent ") + (options.consent ? "1" : "0") +
                 ", native SDK " + (ZephSdk::IsSdkInitialized() ? "running" : "missing") + ")");
    });
}

void ZephAdLayer::Start(const ZephAdLayerOptions& options) {
    // The exchange lets one caller through even when two threads arrive together; later calls do
    // nothing until Reset.
    if (g_started.exchange(true)) return;
    ZephLogger::SetCustomLogger(std::make_shared<SdkLogger>());
    // The SDK's own start of the run, when its stand-in has not made one.
    if (!AnalyticsSessionManager::HasSession()) {
        AnalyticsStorageHelper::Instance().RecordAppLaunch();
        AnalyticsSessionManager::StartSession();
    }
    if (options.mode == ZephSdkInitializationMode::Standalone) {
        // Subscribed before Initialize, so an answer raised during that call is not missed.
        g_initSubscription = ZephSdkCallbacks::OnSdkInitialized.Subscribe(
            [](const bool& success) {
                g_networkStarted = success ? 1 : 0;
                engine::Log::Info(std::string("CorvaneBrume: ad network ") + (success ? "started" : "failed to start"));
            },
            "ZephAdLayer::OnSdkInitialized");
    }
    // Outside standalone mode the options' consent and extra parameters are not passed on; true
    // and none go in their place.
    ZephSdk::Initialize(options.mode, options.mode == ZephSdkInitializationMode::Standalone ? options.consent : true,
                        options.mode == ZephSdkInitializationMode::Standalone ? options.extraParameters : std::nullopt,
                        options.contextSDKConfiguration);
    ZephDebugScreens::Register();
}

bool ZephAdLayer::Started() { return g_started; }

std::optional<bool> ZephAdLayer::NetworkStarted() {
    // Read once, so both tests below judge the same answer even if the event arrives in between.
    const int answer = g_networkStarted;
    if (answer < 0) return std::nullopt;
    return answer == 1;
}

void ZephAdLayer::Reset() {
    // Zero means no subscription was made, as after a start in the other mode.
    if (g_initSubscription) ZephSdkCallbacks::OnSdkInitialized.Unsubscribe(g_initSubscription);
    g_initSubscription = 0;
    g_started = false;
    g_networkStarted = -1;
    ZephLogger::Reset();
}

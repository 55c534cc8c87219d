// The wrapper of the outside context SDK, which, started with a licence key, reports signals (named
// values) at named moments of an ad's life. On Android it is unsupported: the wrapper's platform
// does nothing and the signals stay empty. The latest signals and placement are shared by every
// wrapper and read as copies under their lock, since the outside SDK may write them on a thread of
// its own while an ad event's thread or the debug screen reads them.
//
// The licence key comes from the configuration the ad layer hands over, whose default is the
// application's setting (the environment variable KEEPLINE_CONTEXT_SDK_LICENSE_KEY, empty when
// unset); it is never built in, logged or shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// Named values in the order they came.
using ZephSignalMap = nlohmann::ordered_json;

struct ZephContextSDKConfiguration {
    static constexpr uint32_t DefaultDelay = 150;
    bool enabled = true;
    std::string licenseKey = DefaultLicenseKey();
    uint32_t delay = DefaultDelay;  // milliseconds

    // The application's setting of the key; empty when unset.
    static std::string DefaultLicenseKey();
};

struct ZephContextSDKTriggerNames {
    static constexpr const char* TriggerBeforeBidRequest = "before_bid_request";
    static constexpr const char* TriggerADLoadRequest = "ad_load_request";
    static constexpr const char* TriggerADLoaded = "ad_loaded";
    static constexpr const char* TriggerADShown = "ad_shown";
    static constexpr const char* TriggerADShowFailed = "ad_show_failed";
    static constexpr const char* TriggerADClicked = "ad_clicked";
    static constexpr const char* TriggerADClosed = "ad_closed";
    static constexpr const char* Unknown = "unknown";
};

class IZephContextSDK {
public:
    virtual ~IZephContextSDK() = default;
    virtual void Initialize(const std::string& licenseKey, uint32_t delay) = 0;
    virtual void GetSignals(const std::string& trigger, const std::string& adId,
                            const std::optional<std::string>& placement,
                            std::function<void(const ZephSignalMap&)> callback) = 0;
    virtual ZephSignalMap GetLatestSignals() = 0;
};

// The only platform of the context SDK on Android: it does nothing.
class ZephContextSDKUnsupportedPlatform : public IZephContextSDK {
public:
    static constexpr bool IsInitialized = false;
    static inline const std::string ContextSDKLicenseKey;
    static inline const std::string ContextSDKVersion;

    void Initialize(const std::string&, uint32_t) override {}
    void GetSignals(const std::string&, const std::string&, const std::optional<std::string>&,
                    std::function<void(const ZephSignalMap&)>) override {}
    ZephSignalMap GetLatestSignals() override { return ZephSignalMap::object(); }
};

class ZephContextSDK {
public:
    ZephContextSDK();
    // Over another platform of the outside SDK (tests).
    explicit ZephContextSDK(std::unique_ptr<IZephContextSDK> platformSdk);

    // Starts the outside SDK once, with an enabled configuration and a key; refused otherwise
    // (with a warning), and may then be asked again.
    void Initialize(const ZephContextSDKConfiguration& config);
    void RefreshSignal(const std::string& trigger, const std::string& id, const std::optional<std::string>& placement);
    // The outside SDK's latest signals; empty while it is not started.
    ZephSignalMap GetLatestSignals();
    bool initialized() const { return _isInitialized; }

    // Shared by every wrapper; copies taken under the lock.
    static ZephContextSDKConfiguration LoadedContextSDKConfiguration();
    static ZephSignalMap LatestSignals();
    static std::optional<std::string> LatestPlacement();
    static void SaveSignals(const ZephSignalMap& signals);
    static void SavePlacement(const std::optional<std::string>& placement);

    // What the platform says of itself (on Android: not started, no key, no version).
    static bool IsSdkInitialized() { return ZephContextSDKUnsupportedPlatform::IsInitialized; }
    static std::string SDKLicenseKey() { return ZephContextSDKUnsupportedPlatform::ContextSDKLicenseKey; }
    static std::string SDKVersion() { return ZephContextSDKUnsupportedPlatform::ContextSDKVersion; }

    // Tests: the shared state back to its start.
    static void Reset();

private:
    bool _isInitialized = false;
    std::unique_ptr<IZephContextSDK> _platformSdk;
};

class ZephContextSdkUtils {
public:
    // Each text becomes a boolean, a 32-bit integer or a float when it reads as one (in that order),
    // else stays text; keys keep their order.
    static ZephSignalMap ConvertToTypedValues(const std::vector<std::pair<std::string, std::string>>& input);
};

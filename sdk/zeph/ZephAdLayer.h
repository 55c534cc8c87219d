// The publisher SDK's ad layer, as far as it drives the ad network's client: it installs its
// logger, builds the context-signals configuration from its remote item, listens for the
// network's start-up and starts the client in standalone mode with the player's consent. The
// running game starts it once the SDK's own start-up has finished (GameBoot); where the native
// plugin is not built in, the in-process plugin stands in for it.
//
// The player's consent is the stand-in's privacy setting: "consent" in
// "<data dir>/CorvaneBrume/ads.json" (true when absent).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ZephAndroidBridge.h"
#include "sdk/zeph/IZephSdk.h"
#include "sdk/zeph/ZephContextSDK.h"
#include "sdk/zeph/ZephSdk.h"

// The publisher SDK's remote item for the context SDK; a key it does not carry comes from the
// application's setting.
struct ContextSDKConfiguration {
    static constexpr const char* TypeName = "ContextSDKConfiguration";
    static constexpr uint32_t MaxDelay = 10'000;  // milliseconds; longer is clamped
    bool enabled = true;
    uint32_t delay = ZephContextSDKConfiguration::DefaultDelay;
    std::string licenseKey = ZephContextSDKConfiguration::DefaultLicenseKey();

    ZephContextSDKConfiguration ToZeph() const { return {enabled, licenseKey, delay}; }
    friend void from_json(const nlohmann::json& j, ContextSDKConfiguration& c);
};

struct ZephAdLayerOptions {
    bool consent = true;
    ZephSdkInitializationMode mode = ZephSdkInitializationMode::Standalone;
    std::optional<ZephExtraParameters> extraParameters;
    ZephContextSDKConfiguration contextSDKConfiguration;
};

class ZephAdLayer {
public:
    // Once the publisher SDK has started: installs the in-process plugin when no bridge is
    // installed, then Start with the consent and the remote item, and tells `note` what started.
    // Called by the game's boot.
    static void StartWhenSdkReady(std::function<void(const std::string&)> note = {});
    static void Start(const ZephAdLayerOptions& options);
    static bool Started();
    // What the network's start-up event said; none before it came.
    static std::optional<bool> NetworkStarted();
    // The stand-in's privacy setting.
    static bool ReadConsent();

    // Tests: not started, no start-up answer (the client itself is reset with ZephSdk::Reset).
    static void Reset();
};

// The context-signals wrapper and its collector: starting it (refused without a key or when
// disabled), the triggers each ad event refreshes, the typed values, and the latest signals and
// placement read as copies while other threads write them.
#include <cstdlib>
#include <thread>

#include "sdk/zeph/ZephContextSDKSignalsCollector.h"
#include "tests/sdk/zeph/ZephFixture.h"

namespace {

using namespace zephtest;
using engine::LogLevel;

// An outside context SDK that answers every refresh with its trigger.
struct RecordingContextSDK : IZephContextSDK {
    std::vector<std::string>* refreshes;
    explicit RecordingContextSDK(std::vector<std::string>* r) : refreshes(r) {}
    void Initialize(const std::string&, uint32_t delay) override {
        refreshes->push_back("init " + std::to_string(delay));
    }
    void GetSignals(const std::string& trigger, const std::string& adId, const std::optional<std::string>& placement,
                    std::function<void(const ZephSignalMap&)> callback) override {
        refreshes->push_back(trigger + " " + adId + " " + placement.value_or("<none>"));
        callback(ZephSignalMap{{"trigger", trigger}});
    }
    ZephSignalMap GetLatestSignals() override { return ZephContextSDK::LatestSignals(); }
};

class ZephContext : public ZephTest {};

TEST_F(ZephContext, AStartIsRefusedWhenDisabledOrWithoutAKeyAndTheKeyIsNeverLogged) {
    ZephContextSDK off;
    off.Initialize({false, "secret-key-1", 300});
    EXPECT_FALSE(off.initialized());
    EXPECT_FALSE(ZephContextSDK::LoadedContextSDKConfiguration().enabled);  // kept for the debug screen
    EXPECT_EQ(Logged(LogLevel::Warning, "ContextSDK could not be initialized because the configuration is disabled."),
              1u);
    ZephContextSDK keyless;
    keyless.Initialize({true, "", 150});
    EXPECT_EQ(Logged(LogLevel::Warning, "ContextSDK could not be initialized because the license key is empty."), 1u);
    keyless.RefreshSignal("ad_loaded", "x", "rv");
    EXPECT_FALSE(ZephContextSDK::LatestPlacement());
    EXPECT_TRUE(keyless.GetLatestSignals().empty());

    ZephContextSDK on;
    on.Initialize({true, "secret-key-1", 200});
    EXPECT_TRUE(on.initialized());
    EXPECT_FALSE(ZephContextSDK::LatestPlacement());  // the first refresh has none
    EXPECT_EQ(ZephContextSDK::LatestSignals(), ZephSignalMap::object());
    on.RefreshSignal("ad_loaded", "x", "rv");
    EXPECT_EQ(ZephContextSDK::LatestPlacement(), "rv");
    EXPECT_TRUE(on.GetLatestSignals().empty());  // unsupported here: no signals
    for (const auto& line : logs->Lines()) EXPECT_EQ(line.text.find("secret-key-1"), std::string::npos) << line.text;
}

TEST_F(ZephContext, TheKeyDefaultsToTheApplicationsSettingAndIsEmptyWithoutOne) {
    unsetenv("KEEPLINE_CONTEXT_SDK_LICENSE_KEY");
    EXPECT_EQ(ZephContextSDKConfiguration{}.licenseKey, "");
    setenv("KEEPLINE_CONTEXT_SDK_LICENSE_KEY", "from-env", 1);
    EXPECT_EQ(ZephContextSDKConfiguration{}.licenseKey, "from-env");
    ContextSDKConfiguration remote;
    from_json(nlohmann::json{{"enabled", false}, {"delay", -5}}, remote);
    EXPECT_EQ(remote.ToZeph().licenseKey, "from-env");
    EXPECT_EQ(remote.ToZeph().delay, 0u);
    from_json(nlohmann::json{{"delay", 1e12}, {"licenseKey", "remote"}}, remote);
    EXPECT_EQ(remote.ToZeph().delay, ContextSDKConfiguration::MaxDelay);
    EXPECT_EQ(remote.ToZeph().licenseKey, "remote");
    unsetenv("KEEPLINE_CONTEXT_SDK_LICENSE_KEY");
}

TEST_F(ZephContext, EachAdEventRefreshesWithItsTriggerAndPlacementWord) {
    std::vector<std::string> refreshes;
    ZephContextSDKSignalsCollector collector({true, "k", 150}, std::make_unique<RecordingContextSDK>(&refreshes));
    collector.OnAdLoadRequestEvent("i1", ZephAdFormat::Interstitial);
    collector.OnAdLoadedEvent("i1", ZephAdFormat::Interstitial);
    collector.OnAdShownEvent("r1", ZephAdFormat::RewardedVideo);
    collector.OnAdShowFailedEvent("r1", ZephAdFormat::RewardedVideo);
    collector.OnAdClickedEvent("r1", ZephAdFormat::RewardedVideo);
    collector.OnAdClosedEvent("r1", ZephAdFormat::RewardedVideo);
    EXPECT_EQ(refreshes, (std::vector<std::string>{"init 150", "before_bid_request unknown <none>",
                                                   "ad_load_request i1 interstitial", "ad_loaded i1 interstitial",
                                                   "ad_shown r1 rv", "ad_show_failed r1 rv", "ad_clicked r1 rv",
                                                   "ad_closed r1 rv", "before_bid_request unknown <none>"}));
    EXPECT_EQ(collector.GetLatestSignals(), (ZephSignalMap{{"trigger", "before_bid_request"}}));
    EXPECT_FALSE(ZephContextSDK::LatestPlacement());
    EXPECT_FALSE(ZephContextSDKSignalsCollector::ToContextSDKPlacement(static_cast<ZephAdFormat>(7)));
}

TEST(ZephContextSdkUtils, TextsBecomeTheFirstKindTheyReadAs) {
    const ZephSignalMap typed = ZephContextSdkUtils::ConvertToTypedValues({{"a", "TRUE"},
                                                                           {"b", " false "},
                                                                           {"c", "1"},
                                                                           {"d", "-42"},
                                                                           {"e", "2.5"},
                                                                           {"f", "1e3"},
                                                                           {"g", "yes"},
                                                                           {"h", "2147483648"},
                                                                           {"i", "0x1A"},
                                                                           {"j", ""}});
    EXPECT_EQ(typed.dump(),
              R"({"a":true,"b":false,"c":1,"d":-42,"e":2.5,"f":1000.0,"g":"yes","h":2147483648.0,"i":"0x1A","j":""})");
}

// The outside SDK writes from a thread of its own while ad events and the debug screen read.
TEST_F(ZephContext, LatestSignalsAndPlacementAreReadAsCopiesWhileWritten) {
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; !stop.load(); ++i) {
            ZephContextSDK::SaveSignals(ZephSignalMap{{"n", i}, {"text", std::string(64, 'x')}});
            ZephContextSDK::SavePlacement(i % 2 ? std::optional<std::string>("rv") : std::nullopt);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        const ZephSignalMap signals = ZephContextSDK::LatestSignals();
        ASSERT_TRUE(signals.is_object());
        if (!signals.empty()) {
            ASSERT_EQ(signals.at("text").get<std::string>().size(), 64u);
        }
        const auto placement = ZephContextSDK::LatestPlacement();
        EXPECT_TRUE(!placement || *placement == "rv");
    }
    stop = true;
    writer.join();
}

}  // namespace

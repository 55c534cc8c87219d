// The ad-network client's start and its native bridge: what reaches the plugin, in which order,
// with consent, debug mode and extra parameters; the no-op paths of a missing plugin or callback;
// the debug switches and the logger.
#include <stdexcept>

#include "sdk/zeph/ZephPreferences.h"
#include "tests/sdk/zeph/ZephFixture.h"

namespace {

using namespace zephtest;
using Call = platform::ZephFakePlugin::Call;
using engine::LogLevel;

class ZephStart : public ZephTest {
protected:
    // The calls after the first publisher signals (whose text other tests check).
    std::vector<Call> CallsAfterSignals() {
        // The first call is checked by name and then dropped, so index 0 of the result is the
        // first parameter sent. The second empty check is needed because EXPECT_FALSE does not
        // stop the function, and front() or erase() on an empty vector is undefined. ASSERT_FALSE
        // cannot be used here, as it returns void.
        auto calls = plugin->Calls();
        EXPECT_FALSE(calls.empty());
        if (!calls.empty()) {
            EXPECT_EQ(calls.front().method, "setPublisherSignals");
            calls.erase(calls.begin());
        }
        return calls;
    }
};

TEST_F(ZephStart, ThePluginGetsItsParametersInOrderWithConsentAndDebugMode) {
    const struct {
        bool consent;
        bool debugMode;
        bool testAds;
        std::vector<Call> calls;
    } cases[] = {
        {false,
         false,
         false,
         {{"setSdkParameter", {"enable_self_attribution_tracking", "true"}},
          {"setSdkParameter", {"tcf_mode", "2"}},
          {"setTestMode", {"false"}},
          {"setVerboseLogging", {"false"}},
          {"initialize", {"<callback>"}}}},
        {true,
         false,
         false,
         {{"setSdkParameter", {"enable_self_attribution_tracking", "true"}},
          {"setSdkParameter", {"tcf_mode", "1"}},
          {"setTestMode", {"false"}},
          {"setVerboseLogging", {"false"}},
          {"initialize", {"<callback>"}}}},
        {true,
         true,
         true,
         {{"setSdkParameter", {"enable_self_attribution_tracking", "true"}},
          {"setSdkParameter", {"tcf_mode", "1"}},
          {"setTestMode", {"true"}},
          {"setVerboseLogging", {"true"}},
          {"setSdkParameter", {"diagnostic_sampling_percentage", "100"}},
          {"initialize", {"<callback>"}}}},
    };
    for (const auto& c : cases) {
        // A start takes effect once per reset, so each case clears the client and the stored
        // preferences first. ResetAll also clears the bridge, so InstallPlugin has to follow it.
        ResetAll();
        engine::PlayerPrefs::DeleteAll();
        // The start reads both switches from the preferences, so they are stored before it. In the
        // third case they turn up as setTestMode "true", setVerboseLogging "true" and the extra
        // sampling parameter ahead of initialize.
        ZephPreferences::SetDebugModeEnabled(c.debugMode);
        ZephPreferences::SetTestAdsEnabled(c.testAds);
        InstallPlugin();
        StartStandalone(c.consent);
        EXPECT_EQ(CallsAfterSignals(), c.calls) << "consent " << c.consent << ", debug " << c.debugMode;
        EXPECT_TRUE(ZephSdk::IsSdkInitialized());
    }
}

TEST_F(ZephStart, ExtraParametersGoBetweenTheClientsOwnInTheirOrder) {
    InstallPlugin();
    ZephSdk::Initialize(ZephSdkInitializationMode::Standalone, true,
                        ZephExtraParameters{{"tcf_mode", "9"}, {"enable_self_attribution_tracking", "false"}}, {});
    const auto calls = CallsAfterSignals();
    // This has to be an ASSERT, because a shorter list would make the indexing below read past its
    // end.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], (Call{"setSdkParameter", {"enable_self_attribution_tracking", "true"}}));
    // The extra parameters go in after the client's first parameter and before its last. An extra
    // can therefore replace enable_self_attribution_tracking ("true", then "false"), but not
    // tcf_mode: its "9" is followed by the client's "1" for given consent, and the last value sent
    // is the one the plugin holds.
    EXPECT_EQ(calls[1], (Call{"setSdkParameter", {"tcf_mode", "9"}}));
    EXPECT_EQ(calls[2], (Call{"setSdkParameter", {"enable_self_attribution_tracking", "false"}}));
    EXPECT_EQ(calls[3], (Call{"setSdkParameter", {"tcf_mode", "1"}}));
    EXPECT_EQ(plugin->SdkParameters().at("tcf_mode"), "1");
}

TEST_F(ZephStart, ASecondStartResendsTheParametersButStartsNothingAgain) {
    InstallPlugin();
    StartStandalone(true);
    const std::string signals = plugin->PublisherSignals();
    // The signals text is kept before the calls are cleared, so that what follows is due to the
    // second start alone.
    plugin->ClearCalls();
    StartStandalone(false);
    // Two parameters and nothing else: no signals, no test mode, no logging switch and no
    // initialize. The new consent does reach tcf_mode, which goes from "1" to "2".
    EXPECT_EQ(plugin->CalledMethods(), (std::vector<std::string>{"setSdkParameter", "setSdkParameter"}));
    EXPECT_EQ(plugin->SdkParameters().at("tcf_mode"), "2");
    EXPECT_EQ(plugin->PublisherSignals(), signals);  // the signals keep their first consent
}

TEST_F(ZephStart, WithMediationThePreferencesApplyButNothingStarts) {
    InstallPlugin();
    ZephPreferences::SetTestAdsEnabled(true);
    ZephSdk::Initialize(ZephSdkInitializationMode::WithMediation, true, std::nullopt, {});
    const auto calls = CallsAfterSignals();
    // The four calls are the two parameters and the two switches, so initialize is not among them.
    // The main-thread executor is not created in this mode either.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2], (Call{"setTestMode", {"true"}}));
    EXPECT_EQ(calls[3], (Call{"setVerboseLogging", {"false"}}));
    EXPECT_FALSE(ZephMainThreadExecutor::Exists());
    EXPECT_FALSE(ZephSdk::IsSdkInitialized());
}

TEST_F(ZephStart, AMissingPluginMakesEveryCallANoOp) {
    using Mode = platform::ZephFakePluginOptions::Mode;
    // The two passes are a bridge that cannot find the plugin class, and an empty optional for no
    // bridge. For the second, ResetAll has already cleared the bridge, and only the first pass's
    // plugin is left to drop.
    for (std::optional<Mode> mode : {std::optional<Mode>(Mode::PluginMissing), std::optional<Mode>()}) {
        ResetAll();
        logs->Clear();
        if (mode)
            InstallPlugin({.mode = *mode});
        else
            plugin.reset();  // no bridge at all
        StartStandalone();
        EXPECT_FALSE(ZephSdk::IsSdkInitialized());
        EXPECT_FALSE(ZephSdk::IsInterstitialReady());
        EXPECT_FALSE(ZephSdk::IsRewardedAdReady());
        EXPECT_FALSE(ZephSdk::LogSdkStateSnapshot());
        ZephSdk::LoadInterstitial();
        ZephSdk::ShowRewardedAd();
        // The pointer is null in the pass without a bridge, so there is no call list to look at
        // there.
        if (plugin) {
            EXPECT_TRUE(plugin->Calls().empty());
        }
        // The log was cleared at the top of the pass, so the count of one covers the start and all
        // the calls after it: the failure is not logged again for each call.
        EXPECT_EQ(Logged(LogLevel::Error, std::string("[ZephSdk] ") +
                                              (mode ? "java.lang.ClassNotFoundException: " : "no Android bridge for ") +
                                              platform::kZephPluginClassName),
                  1u);
        // Its publisher signals are made all the same.
        EXPECT_TRUE(ZephSdk::LogSdkDebugInfo());
    }
}

TEST_F(ZephStart, AMissingCallbackLeavesTheNativeSdkUnstartedWhileOtherCallsGoThrough) {
    InstallPlugin({.mode = platform::ZephFakePluginOptions::Mode::CallbackMissing});
    StartStandalone();
    // The parameters still arrive, which shows that the plugin class was found and that only
    // initialize, the call needing the callback, is left out.
    const auto methods = plugin->CalledMethods();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "initialize"), 0);
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "setSdkParameter"), 2);
    EXPECT_FALSE(ZephSdk::IsSdkInitialized());
    EXPECT_EQ(Logged(LogLevel::Error,
                     std::string("java.lang.ClassNotFoundException: ") + platform::kZephCallbackInterfaceName),
              1u);
}

// A bridge whose class lacks the test-mode method: the start fails once, is logged and never retried.
struct LackingClass : platform::IZephJavaClass,
                      platform::IZephAndroidBridge,
                      std::enable_shared_from_this<LackingClass> {
    int calls = 0;
    // One object is both the bridge and the class it finds. shared_from_this throws unless a
    // shared_ptr already owns the object, so the test must create it with make_shared.
    std::shared_ptr<IZephJavaClass> FindClass(const std::string&) override { return shared_from_this(); }
    void BindProxy(const std::string&, const std::shared_ptr<platform::ZephJavaProxy>&) override {}
    void CallStatic(const std::string& method, const std::vector<platform::ZephJavaArg>&) override {
        ++calls;
        // The start sends its parameters before the test mode, so those calls pass and the throw
        // comes halfway through the start.
        if (method == "setTestMode") throw std::runtime_error("java.lang.NoSuchMethodError: setTestMode");
    }
    bool CallStaticBool(const std::string&) override { return false; }
    std::optional<std::string> CallStaticString(const std::string&) override { return std::nullopt; }
};

TEST_F(ZephStart, AFailedStartIsLoggedAndNotRetried) {
    auto lacking = std::make_shared<LackingClass>();
    ZephSdkAndroid::Bridge = [lacking] { return lacking; };
    StartStandalone();
    EXPECT_EQ(Logged(LogLevel::Error,
                     "[ZephSdk] ZephSdkInitializer initialization failed: java.lang.NoSuchMethodError: setTestMode"),
              1u);
    // The exception is caught inside the start, and the steps after it do not run, so no executor
    // exists.
    EXPECT_FALSE(ZephMainThreadExecutor::Exists());
    StartStandalone();
    // The shorter fragment would match a failure from either start, so a count of one proves that
    // the second did not try again.
    EXPECT_EQ(Logged(LogLevel::Error, "initialization failed"), 1u);
    // Outside the start a bridge failure reaches the caller.
    EXPECT_THROW(ZephSdk::SetTestAdsEnabled(true), std::runtime_error);
}

TEST_F(ZephStart, DebugModeSwitchedOnSendsTheSamplingParameterAndOffOnlyTheLog) {
    InstallPlugin();
    StartStandalone();
    // The start has already sent a setVerboseLogging of its own, which would otherwise head the
    // list compared below.
    plugin->ClearCalls();
    ZephSdk::SetDebugModeEnabled(true);
    ZephSdk::SetDebugModeEnabled(false);
    EXPECT_EQ(plugin->Calls(), (std::vector<Call>{{"setVerboseLogging", {"true"}},
                                                  {"setSdkParameter", {"diagnostic_sampling_percentage", "100"}},
                                                  {"setVerboseLogging", {"false"}}}));
    EXPECT_TRUE(ZephSdk::LogSdkStateSnapshot()->find("\"verboseLogging\":false") != std::string::npos);
}

TEST(ZephPreferences, OnlyAStoredOneReadsAsOn) {
    // This test has no fixture, so it sets up its own folder. Discard drops the preferences held
    // in memory, which could come from an earlier test.
    TempDir dir;
    const auto previous = engine::Files::persistentDataPath();
    engine::Files::SetPersistentDataPath(dir.path());
    engine::PlayerPrefs::Discard();
    EXPECT_FALSE(ZephPreferences::IsTestAdsEnabled());
    // The stored number must equal 1. Other non-zero values such as 2 and -1 read as off, unlike a
    // plain conversion to bool.
    for (const auto& [stored, on] : std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {0, false}, {-1, false}}) {
        engine::PlayerPrefs::SetInt(ZephPreferences::TEST_ADS_KEY, stored);
        EXPECT_EQ(ZephPreferences::IsTestAdsEnabled(), on) << stored;
    }
    // A "1" stored as a string is not taken for the integer 1, so the switch still reads as off.
    engine::PlayerPrefs::SetString(ZephPreferences::DEBUG_MODE_KEY, "1");
    EXPECT_FALSE(ZephPreferences::IsDebugModeEnabled());
    ZephPreferences::SetDebugModeEnabled(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ZephPreferences::DEBUG_MODE_KEY), 1);
    ZephPreferences::SetDebugModeEnabled(false);
    // The default of 7 tells a stored 0 from a missing key: had switching off deleted the key,
    // this would read 7.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ZephPreferences::DEBUG_MODE_KEY, 7), 0);
    // The values are discarded before the old path returns, the order the fixture's TearDown uses,
    // so nothing set here stays in memory for a later test.
    engine::PlayerPrefs::Discard();
    engine::Files::SetPersistentDataPath(previous);
}

struct Recorder : ZephLogger::ICustomLogger {
    std::vector<std::string> lines;
    void Log(const std::string& tag, const std::string& message, ZephLogger::LogLevel level) override {
        lines.push_back(tag + " " + std::to_string(static_cast<int>(level)) + " " + message);
    }
};

TEST(ZephLogger, LinesBelowTheLevelAreDroppedAndTheRestGoToTheCustomLogger) {
    const struct {
        ZephLogger::LogLevel level;
        std::vector<std::string> lines;
    } cases[] = {
        {ZephLogger::LogLevel::Debug, {"[ZephSdk] 1 e", "[ZephSdk] 2 w", "[ZephSdk] 3 d"}},
        {ZephLogger::LogLevel::Warning, {"[ZephSdk] 1 e", "[ZephSdk] 2 w"}},
        {ZephLogger::LogLevel::Error, {"[ZephSdk] 1 e"}},
        {ZephLogger::LogLevel::None, {}},
    };
    for (const auto& c : cases) {
        // A new recorder for each case starts with no lines, so nothing carries over from the case
        // before.
        auto recorder = std::make_shared<Recorder>();
        ZephLogger::SetCustomLogger(recorder);
        ZephLogger::SetCurrentLogLevel(c.level);
        ZephLogger::LogError(std::runtime_error("e"));
        ZephLogger::LogWarning("w");
        ZephLogger::LogDebug("d");
        EXPECT_EQ(recorder->lines, c.lines);
    }
    // The last case left the level at None, which would drop the warning below. Reset brings back
    // a level that lets warnings through and removes the custom logger, so the line goes to the
    // engine's log.
    ZephLogger::Reset();
    engine::LogCapture capture;
    ZephLogger::LogWarning("to the engine");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "[ZephSdk] to the engine"), 1u);
}

}  // namespace

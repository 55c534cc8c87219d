// The ad network's two debug tabs as the panel sees them: their widgets in order with the values
// read when shown, the switches that reach the plugin and the preferences, the copy buttons, and
// the tabs existing only in debug builds or with the developer switch.
#include <cstdlib>

#include "engine/SystemServices.h"
#include "platform/DeveloperTools.h"
#include "sdk/zeph/ZephContextSDKDebuggerScreen.h"
#include "sdk/zeph/ZephDebuggerScreen.h"
#include "sdk/zeph/ZephPreferences.h"
#include "tests/sdk/zeph/ZephFixture.h"

namespace {

using namespace zephtest;
using Kind = DebugWidget::Kind;
using Call = platform::ZephFakePlugin::Call;

// One line per widget: "Label Status", "Label ZEPH Initialized = No", "Toggle Enable Test Ads = off".
std::vector<std::string> Lines(const Screen& screen) {
    std::vector<std::string> lines;
    for (const auto& w : screen.widgets()) {
        switch (w.kind) {
            case Kind::Label: lines.push_back("Label " + w.label + (w.value.empty() ? "" : " = " + w.value)); break;
            case Kind::Toggle: lines.push_back("Toggle " + w.label + (w.on ? " = on" : " = off")); break;
            case Kind::Button: lines.push_back("Button " + w.label); break;
            default: lines.push_back("other " + w.label); break;
        }
    }
    return lines;
}

const DebugWidget& Widget(const Screen& screen, const std::string& label) {
    for (const auto& w : screen.widgets())
        if (w.label == label && w.kind != Kind::Label) return w;
    throw std::runtime_error("no widget " + label);
}

class ZephDebugScreensTest : public ZephTest {
protected:
    void SetUp() override {
        ZephTest::SetUp();
        engine::Clipboard::SetText("before");
    }
};

TEST_F(ZephDebugScreensTest, WithoutAPluginTheNetworkTabSaysNoAndCopiesNothing) {
    ZephDebuggerScreen tab;
    EXPECT_TRUE(tab.ReSetupScreenOnShown());
    EXPECT_EQ(tab.GetTitle(), "ZEPH Debugger");
    EXPECT_EQ(tab.GetOrderIndex(), 0);
    Screen screen;
    tab.SetupScreen(screen);
    EXPECT_EQ(Lines(screen), (std::vector<std::string>{"Label Status", "Label ZEPH Initialized = No",
                                                       "Label Debug Settings", "Toggle Enable Test Ads = off",
                                                       "Toggle Enable Debug Mode = off", "Button Copy SDK Info"}));
    Widget(screen, "Copy SDK Info").onClick();
    EXPECT_EQ(engine::Clipboard::GetText(), "before");
}

TEST_F(ZephDebugScreensTest, TheSwitchesReachThePluginAndStaySwitchedWhenShownAgain) {
    InstallPlugin();
    StartStandalone();
    ZephDebuggerScreen tab;
    Screen screen;
    tab.SetupScreen(screen);
    EXPECT_EQ(Lines(screen)[1], "Label ZEPH Initialized = Yes");
    plugin->ClearCalls();
    Widget(screen, "Enable Debug Mode").onToggle(true);
    Widget(screen, "Enable Test Ads").onToggle(true);
    Widget(screen, "Enable Debug Mode").onToggle(false);
    EXPECT_EQ(plugin->Calls(), (std::vector<Call>{{"setVerboseLogging", {"true"}},
                                                  {"setSdkParameter", {"diagnostic_sampling_percentage", "100"}},
                                                  {"setTestMode", {"true"}},
                                                  {"setVerboseLogging", {"false"}}}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ZephPreferences::TEST_ADS_KEY), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ZephPreferences::DEBUG_MODE_KEY), 0);
    Screen again;
    tab.SetupScreen(again);
    EXPECT_EQ(Lines(again)[3], "Toggle Enable Test Ads = on");
    EXPECT_EQ(Lines(again)[4], "Toggle Enable Debug Mode = off");
    Widget(again, "Copy SDK Info").onClick();
    EXPECT_NE(engine::Clipboard::GetText().find("\"testMode\":true"), std::string::npos);
}

TEST_F(ZephDebugScreensTest, TheContextTabShowsTheLastConfigurationAndNeverTheKey) {
    ZephContextSDKDebuggerScreen tab;
    EXPECT_EQ(tab.GetTitle(), "ContextSDK Debugger");
    const std::vector<std::string> before{
        "Label Status",        "Label Initialized = No",    "Label License Key = No",    "Label Marlune Settings",
        "Label Enabled = Yes", "Label Delay = 150 ms",      "Label License Key = No",    "Label Infos",
        "Label SDK Version",   "Label Golden Signals = {}", "Button Copy Golden Signals"};
    Screen screen;
    unsetenv("KEEPLINE_CONTEXT_SDK_LICENSE_KEY");
    ZephContextSDK::Reset();
    tab.SetupScreen(screen);
    EXPECT_EQ(Lines(screen), before);
    Widget(screen, "Copy Golden Signals").onClick();
    EXPECT_EQ(engine::Clipboard::GetText(), "{}");

    ZephContextSDK wrapper;
    wrapper.Initialize({false, "very-secret", 420});
    Screen after;
    tab.SetupScreen(after);
    EXPECT_EQ(Lines(after)[4], "Label Enabled = No");
    EXPECT_EQ(Lines(after)[5], "Label Delay = 420 ms");
    EXPECT_EQ(Lines(after)[6], "Label License Key = Yes");
    for (const auto& line : Lines(after)) EXPECT_EQ(line.find("very-secret"), std::string::npos);
}

TEST_F(ZephDebugScreensTest, TheTabsExistOnlyInBuildsWithTheDeveloperTools) {
    CustomDebuggerRegistry::Clear();
    EXPECT_EQ(ZephDebugScreens::Register(), platform::DeveloperTools);
    ZephDebugScreens::Register();  // once each
    const auto tabs = CustomDebuggerRegistry::CreateAll();
    ASSERT_EQ(tabs.size(), platform::DeveloperTools ? 2u : 0u);
    if (platform::DeveloperTools) {
        EXPECT_EQ(tabs[0]->GetTitle(), "ZEPH Debugger");
        EXPECT_EQ(tabs[1]->GetTitle(), "ContextSDK Debugger");
    }
    CustomDebuggerRegistry::Clear();
}

}  // namespace

/*
 * Builds the tab's rows from the saved preferences and the state of ZephSdk, and writes changes
 * back to both. Register adds this tab and the context one to the panel, and does nothing in
 * builds without the developer tools.
 */
#include "sdk/zeph/ZephDebuggerScreen.h"

#include "engine/Product.h"
#include "engine/SystemServices.h"
#include "platform/DeveloperTools.h"
#include "sdk/zeph/ZephContextSDKDebuggerScreen.h"
#include "sdk/zeph/ZephPreferences.h"
#include "sdk/zeph/ZephSdk.h"

namespace {
const char* YesNo(bool yes) { return yes ? "Yes" : "No"; }
}  // namespace

void ZephDebuggerScreen::SetupScreen(Screen& screen) {
    _isTestAdsEnabled = ZephPreferences::IsTestAdsEnabled();
    _isDebugModeEnabled = ZephPreferences::IsDebugModeEnabled();
    screen.Label("Status");
    screen.Label("ZEPH Initialized", YesNo(ZephSdk::IsSdkInitialized()));
    screen.Label("Debug Settings");
    // The callback keeps this, so the screen object must outlive its rows. It saves the choice for
    // later runs and hands it to the SDK now.
    screen.Toggle("Enable Test Ads", _isTestAdsEnabled, [this](bool on) {
        _isTestAdsEnabled = on;
        ZephPreferences::SetTestAdsEnabled(on);
        ZephSdk::SetTestAdsEnabled(on);
    });
    screen.Toggle("Enable Debug Mode", _isDebugModeEnabled, [this](bool on) {
        _isDebugModeEnabled = on;
        ZephPreferences::SetDebugModeEnabled(on);
        ZephSdk::SetDebugModeEnabled(on);
    });
    screen.Button("Copy SDK Info", [] {
        // Without a snapshot the clipboard keeps its content.
        if (auto info = ZephSdk::LogSdkStateSnapshot()) engine::Clipboard::SetText(*info);
    });
}

bool ZephDebugScreens::Allowed() { return platform::DeveloperTools; }

bool ZephDebugScreens::Register() {
    if (!Allowed()) return false;
    CustomDebuggerRegistry::Register<ZephDebuggerScreen>();
    CustomDebuggerRegistry::Register<ZephContextSDKDebuggerScreen>();
    return true;
}

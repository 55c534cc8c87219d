// The ad network's tab of the publisher SDK's debug panel: whether the native SDK runs, the test
// ads and debug mode switches (kept across restarts), and a copy of the native SDK's state text.
#pragma once

#include "platform/CustomDebugger.h"

class ZephDebuggerScreen : public CustomDebugger {
public:
    bool ReSetupScreenOnShown() override { return true; }
    std::string GetTitle() override { return "ZEPH Debugger"; }
    int GetOrderIndex() override { return 0; }
    void SetupScreen(Screen& screen) override;

private:
    bool _isTestAdsEnabled = false;
    bool _isDebugModeEnabled = false;
};

struct ZephDebugScreens {
    // The two tabs exist in builds with the developer tools (platform/DeveloperTools.h), as the panel does.
    static bool Allowed();
    // Registers them with the panel when allowed; true when it did.
    static bool Register();
};

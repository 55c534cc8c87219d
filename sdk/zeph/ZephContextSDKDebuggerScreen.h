// The ad network's second tab of the debug panel: the context-signals wrapper's state, the
// configuration it was last given and its latest signals. The licence key is only said to be
// there or not, never shown.
#pragma once

#include <string>

#include "platform/CustomDebugger.h"

class ZephContextSDKDebuggerScreen : public CustomDebugger {
public:
    bool ReSetupScreenOnShown() override { return true; }
    std::string GetTitle() override { return "ContextSDK Debugger"; }
    int GetOrderIndex() override { return 0; }
    void SetupScreen(Screen& screen) override;
    static std::string SerializeSignals(bool indented);
};

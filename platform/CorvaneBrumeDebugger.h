// The SDK stand-in's own tab of the debug panel, "SDK": how the next rewarded videos,
// interstitials and purchases end and after how many frames, the store open or closed, the
// purchases waiting for approval and the non-consumables the store's ledger holds.
#pragma once

#include "platform/CustomDebugger.h"

class CorvaneBrumeDebugger : public CustomDebugger {
public:
    // Refilled at each opening, so it shows the policies of the moment.
    bool ReSetupScreenOnShown() override { return true; }
    std::string GetTitle() override { return "SDK"; }
    int GetOrderIndex() override { return 10; }
    void SetupScreen(Screen& screen) override;
};

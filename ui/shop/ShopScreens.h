// Registers the shop's screens by name: the store tab with its boxes and gem packs, the box odds,
// the pack shop, the no-ads page, the level pass, the event fund and the pass purchase popup.
#pragma once

class ShopScreens {
public:
    static void Register();
};

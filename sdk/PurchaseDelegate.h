// The game's purchase listener: every purchase the publisher SDK completes, and every one it
// restores, is delivered here by product id, from the first configuration sheet that sells it,
// into the player's data; the player then sees the reward screen or a tip, and the waiting screen
// "UIWaiting" closes. A failed, deferred or undeliverable purchase closes the waiting screen too.
//
// Design note: goods are granted only for purchases the SDK reports as completed, which is where
// a store's receipt is verified: a store build checks the receipt (on the game server, or with
// the store's validator passed to CorvaneBrume::Purchase) before the SDK reports completion, and
// reports a failure otherwise. The offline stand-in store is trusted by construction. Restoring
// delivers non-consumables only: a consumable was used up when it was bought, so a store that
// replays one gets a tip and nothing more.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/CorvaneBrume.h"

class PurchaseDelegate : public engine::Component, public IPurchaseListener {
public:
    static constexpr const char* LiteralSpeedUp = "com.pellix.bag.speedup";
    // Closes a screen by name; unset: the screen manager's. Screens open through the player's data.
    std::function<void(const std::string&)> closeUI;

    // True when a sheet holds the id and it was delivered.
    bool OnPurchaseComplete(const ProductReceivedInfo& info) override;
    void OnPurchaseFailure(int reason, const ProductReceivedInfo& info, const std::string& description) override;
    void OnPurchaseDeferred(const ProductReceivedInfo& info) override;
    void OnInitializeSuccess();
    void OnInitializeFailure(int reason);
    void OnIAPProductsListChanged(const std::vector<std::string>& productIds);

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

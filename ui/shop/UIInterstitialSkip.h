// The interstitial-skip offer, opened by the hub's no-interstitial button: the privilege card
// that ends interstitials, its store price and a buy button (no waiting screen: the purchase
// road delivers the card). Showing it counts as the day's ad break; it closes once the player
// holds the card, and its closing lets the hub show its next queued popup. Also here: the
// explanation of interstitials that the hint of the ad breaks opens.
#pragma once

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace QuickType {
struct VipCard;
}

class UIInterstitialSkip : public UIBase {
public:
    static constexpr const char* Key = "UIInterstitialSkip";
    engine::Handle<engine::Text> txt_price;
    const QuickType::VipCard* card = nullptr;

    // No arguments.
    void UpdateData(const ParamArray& param) override;
    void OnBuyClick();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCardChange();
};

// While it is up, countdowns that wait for the player stand still (it raises the waiting events).
class UIInterstitialSkipInfo : public UIBase {
public:
    static constexpr const char* Key = "UIInterstitialSkipInfo";
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Two elements of the ad screens: the hint under an ad break that opens the explanation of
// interstitials (CommonFsTips; hidden for a player who bought anything or never saw an
// interstitial), and the mark on a rewarded-video button that tells the ad rules each time the
// button shows (AdShow).
#pragma once

#include "config/Constants.h"
#include "engine/Component.h"
#include "engine/ui/UIBuilder.h"

class CommonFsTips : public engine::Component {
public:
    void OnBuyClick();
    // The hint row under `parent`.
    static engine::UINode Build(engine::UINode parent);

protected:
    void Start() override;
};

class AdShow : public engine::Component {
public:
    RewardVideoType type = RewardVideoType::ChooseReroll;
    bool DefaultStatus = true;

    // Puts the mark on a video button: its placement and whether it starts shown.
    static AdShow* Add(engine::GameObject* button, RewardVideoType type, bool defaultStatus);

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool started_ = false;
};

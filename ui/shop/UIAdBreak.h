// The ad break: before the first triggered interstitial of the day the player sees the ad-free
// and month card offers and goes on to the ad with the show button. The caller's road goes on as
// soon as the player leaves the break, whichever way: the show button calls back and then shows
// the ad; buying an ad-free card, or closing, calls back (on the next frame) without an ad.
// Either way the day's count of ad breaks rises, so the next trigger goes straight to the ad.
#pragma once

#include <functional>
#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "sdk/SDKManager.h"

class UIVipCardItem;

class UIAdBreak : public UIBase {
public:
    static constexpr const char* Key = "UIAdBreak";
    std::vector<engine::Handle<UIVipCardItem>> items;
    InterstitialType type = InterstitialType::EndGame;

    // [0] the caller's callback (std::function<void(bool)>), [1] the InterstitialType. An open
    // break asked again keeps the earlier callback too: each is called once.
    void UpdateData(const ParamArray& param) override;
    void OnShowBtnClick();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCardChange();
    // Calls every waiting callback once, with true.
    void GoOn();
    std::vector<std::function<void(bool)>> callbacks_;
};

// The countdown variant: the same offers, and after five seconds of fixed steps it goes on to
// the ad by itself. The count stands still while a purchase's waiting screen or the
// interstitial explanation is up.
class UIAdLoading : public UIBase {
public:
    static constexpr const char* Key = "UIAdLoading";
    std::vector<engine::Handle<UIVipCardItem>> items;
    engine::Handle<engine::GameObject> slider_pro;
    InterstitialType type = InterstitialType::EndGame;
    float cur = 0;
    float max = 5;
    bool show = false;
    bool waiting = false;

    // [0] the caller's callback, [1] the InterstitialType.
    void UpdateData(const ParamArray& param) override;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnWaitingOpen();
    void OnWaitingClose();
    void GoOn();
    std::vector<std::function<void(bool)>> callbacks_;
};

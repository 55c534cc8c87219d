/*
 * Runs the two screens that come before an interstitial ad and offer the cards meanwhile: one
 * waits for a tap, the other fills a bar and goes on by itself. UpdateData collects the callers'
 * callbacks and the ad type. When the ad is due, GoOn runs the callbacks at once, then the ad is
 * requested and the screen closes. On any other way out OnDisable posts the callbacks still
 * waiting to the main thread, so the callers go on in both cases.
 */
#include "ui/shop/UIAdBreak.h"

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UIVipCard.h"
#include "ui/shop/AdElements.h"
#include "ui/shop/AdPopups.h"

namespace {

// Reads [callback, type]; a callback arriving while others wait joins them.
void ReadArguments(const ParamArray& param, std::vector<std::function<void(bool)>>& callbacks, InterstitialType& type) {
    // An absent or empty callback is skipped, and without a type argument the earlier type stays.
    if (const auto* cb = ParamAt<std::function<void(bool)>>(param, 0); cb && *cb) callbacks.push_back(*cb);
    if (const auto* t = ParamAt<InterstitialType>(param, 1)) type = *t;
}

void GoOnLater(std::vector<std::function<void(bool)>> callbacks) {
    // Empty when GoOn has already run the callbacks, so nothing is posted a second time.
    if (callbacks.empty()) return;
    // The list moves into the posted task, which therefore doesn't need the screen to exist any
    // more.
    engine::MainThread::Post([callbacks = std::move(callbacks)] {
        for (const auto& cb : callbacks) cb(true);
    });
}

void RaiseSkipCount() {
    if (UserData* user = Home::User()) user->InterstitialSkipShowCount(user->InterstitialSkipShowCount() + 1);
}

// The shared frame of both screens: the dimmed back, the panel, its title and line, the offers.
engine::UINode Frame(engine::UINode root, UIBase* screen, std::vector<engine::Handle<UIVipCardItem>>& items) {
    Home::Backdrop(root, {0, 0, 0, 190});
    engine::UINode panel =
        root.Panel("Panel", {40, 44, 66, 250}).Size(1000, 1640).Sprite("Assets/Texture/UI/Common/box.png").Sliced();
    panel.Text("title", "", 64)
        .Key("UIAdBreak1")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -40)
        .Size(-120, 90)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    panel.Text("desc", "", 36)
        .Key("UIAdBreak2")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -140)
        .Size(-100, 110)
        .Align(engine::TextAnchor::MiddleCenter)
        .Wrap(true);
    engine::UINode scroll = panel.ScrollView("offers").Stretch(30, 330, 30, 270);
    engine::UINode content = scroll.Child("Viewport/Content");
    auto* column = content.go()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(20);
    content.ControlChildSize(true, true).ExpandChildren(true, false).FitContent(false, true);
    // `items` is the screen's own list, passed by reference; UpdateData later fills these offers
    // through it.
    items = AdPopups::BuildCardOffers(content);
    CommonFsTips::Build(panel).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 200);
    (void)screen;
    return panel;
}

}  // namespace

// ---- UIAdBreak ----

void UIAdBreak::UpdateData(const ParamArray& param) {
    // May run again while the screen is open: the new callback is added to those waiting, and a
    // new type replaces the old one.
    ReadArguments(param, callbacks_, type);
    AdPopups::ShowCardOffers(items);
}

void UIAdBreak::OnEnable() {
    if (auto* events = Home::Events()) events->CardChange += EventHandler<>::Bind(this, &UIAdBreak::OnCardChange);
}

void UIAdBreak::OnDisable() {
    // Counted however the screen ends, including after the ad button.
    RaiseSkipCount();
    if (auto* events = Home::Events()) events->CardChange -= EventHandler<>::Bind(this, &UIAdBreak::OnCardChange);
    // Bought out of ads or closed: the caller's road goes on, without an ad, on the next frame
    // (a screen torn down with its scene calls back into a scene that is gone: the callers hold
    // their screens by handle, so nothing runs then).
    GoOnLater(std::move(callbacks_));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the screen
    // can be used again.
    callbacks_.clear();
}

void UIAdBreak::OnCardChange() {
    // A card that doesn't remove ads leaves the screen open. When it does, Close leads to
    // OnDisable, which lets the callers go on.
    if (SDKManager::CheckSkipAd()) Close();
}

void UIAdBreak::GoOn() {
    // The list is taken out before the first call. A callback that opens this screen again then
    // adds to a fresh list instead of changing the one being walked, and the later OnDisable finds
    // nothing to repeat.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) cb(true);
}

void UIAdBreak::OnShowBtnClick() {
    GoOn();
    // The ad gets an empty callback because the callers have already gone on. Closing comes last,
    // since `type` is still read here.
    SDKManager::ShowInterstitial({}, type);
    Close();
}

engine::GameObject* UIAdBreak::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Kept inactive while it is put together, so that OnEnable runs with the layer and the offers
    // already set.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIAdBreak>();
    screen->layer = 2;
    engine::UINode panel = Frame(root, screen, screen->items);
    // Closing here shows no ad; the callbacks go out through OnDisable.
    Home::CloseButton(panel, screen);
    engine::Handle<UIAdBreak> self(screen);
    Home::Button(panel, "btn_show", "UIAdBreak3", {60, 160, 80, 255})
        .Anchors({0.5f, 0}, {0.5f, 0})
        .Pivot({0.5f, 0})
        .Pos(0, 50)
        .Size(520, 130)
        .OnClick([self] {
            if (auto* s = self.Get()) s->OnShowBtnClick();
        });
    root.Active(true);
    return root.go();
}

// ---- UIAdLoading ----

void UIAdLoading::UpdateData(const ParamArray& param) {
    ReadArguments(param, callbacks_, type);
    AdPopups::ShowCardOffers(items);
}

void UIAdLoading::OnEnable() {
    if (auto* events = Home::Events()) {
        events->OnWaitingOpen += EventHandler<>::Bind(this, &UIAdLoading::OnWaitingOpen);
        events->OnWaitingClose += EventHandler<>::Bind(this, &UIAdLoading::OnWaitingClose);
    }
}

// Unlike UIAdBreak, leaving this screen does not raise the skip count.
void UIAdLoading::OnDisable() {
    if (auto* events = Home::Events()) {
        events->OnWaitingOpen -= EventHandler<>::Bind(this, &UIAdLoading::OnWaitingOpen);
        events->OnWaitingClose -= EventHandler<>::Bind(this, &UIAdLoading::OnWaitingClose);
    }
    GoOnLater(std::move(callbacks_));
    callbacks_.clear();
}

void UIAdLoading::OnWaitingOpen() { waiting = true; }
void UIAdLoading::OnWaitingClose() { waiting = false; }

void UIAdLoading::GoOn() {
    // Emptied before the calls for the same reason as in UIAdBreak::GoOn.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) cb(true);
}

void UIAdLoading::Update() {
    // While a waiting screen is open the bar stands still, and the ad can't start behind it.
    if (waiting) return;
    // Adds one step a frame until `cur` passes `max`. If max were 3 and the step 0.02, that would
    // take about 150 frames: 5 seconds at 30 frames a second, 2.5 at 60.
    if (cur <= max) {
        // Fixed steps, not frame time: the wait follows the frame rate, as the design has it.
        cur += engine::Time::fixedDeltaTime();
        if (auto* go = slider_pro.Get())
            if (auto* slider = go->GetComponent<engine::Slider>()) slider->SetValueWithoutNotify(cur / max);
    }
    if (cur > max && !show) {
        // Set before the callbacks run, so the ad is requested once even if Update is called again
        // before the screen has closed.
        show = true;
        GoOn();
        SDKManager::ShowInterstitial({}, type);
        Close();
    }
}

engine::GameObject* UIAdLoading::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIAdLoading>();
    screen->layer = 2;
    engine::UINode panel = Frame(root, screen, screen->items);
    panel.Text("loading", "", 36)
        .Key("UIAdLoading1")
        .Anchors({0.5f, 0}, {0.5f, 0})
        .Pivot({0.5f, 0})
        .Pos(0, 120)
        .Size(900, 60)
        .Align(engine::TextAnchor::MiddleCenter);
    // The range is 0 to 1 because Update writes the share cur / max. Not interactable, so the
    // player can't drag the bar.
    engine::UINode bar =
        panel.Slider("slider_pro", 0, 1, 0).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 60).Size(800, 40);
    bar.Interactable(false);
    // The handle is to the bar's object, not its slider, so Update looks the component up and
    // skips the display if either is gone; the wait itself goes on.
    screen->slider_pro = bar.go()->handle();
    root.Active(true);
    return root.go();
}

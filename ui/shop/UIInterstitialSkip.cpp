/*
 * Builds two popups in code and runs them through enable, disable and card events. In the first,
 * UpdateData looks up the card row and shows its price, and OnBuyClick later buys from that stored
 * row. The purchase reports nothing back here; the popup closes when CardChange fires and the user
 * turns out to hold the card. The second has no data step and just brackets its time on screen
 * with a pair of events.
 */
#include "ui/shop/UIInterstitialSkip.h"

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"

// ---- UIInterstitialSkip ----

void UIInterstitialSkip::OnEnable() {
    // The overload without an argument reads the count and the one with an argument stores it.
    // Enabling the same object again adds another one.
    if (UserData* user = Home::User()) user->InterstitialSkipShowCount(user->InterstitialSkipShowCount() + 1);
    if (auto* events = Home::Events())
        events->CardChange += EventHandler<>::Bind(this, &UIInterstitialSkip::OnCardChange);
}

void UIInterstitialSkip::OnDisable() {
    if (auto* events = Home::Events()) {
        events->CardChange -= EventHandler<>::Bind(this, &UIInterstitialSkip::OnCardChange);
        // Sent from OnDisable rather than from the purchase, so leaving by the close button sends
        // it too.
        events->EmitContinuePop();
    }
}

void UIInterstitialSkip::OnCardChange() {
    const UserData* user = Home::User();
    // CardChange does not say which card changed, so the handler asks for this one; gaining
    // another card leaves the popup open.
    if (user && user->CheckCardOpened(PrivilegeCardType::InterstitialSkip)) Close();
}

void UIInterstitialSkip::UpdateData(const ParamArray&) {
    const ConfigManager* config = Home::Config();
    // Without a config the pointer is null, which blanks the price and makes OnBuyClick return
    // early.
    card = config ? config->GetVipCard(static_cast<int>(PrivilegeCardType::InterstitialSkip)) : nullptr;
    Home::SetText(txt_price, card ? CorvaneBrume::GetLocalizedProductPrice(card->ProductId.str()) : std::string());
}

void UIInterstitialSkip::OnBuyClick() {
    if (!card || !CorvaneBrume::IsIAPEnabled()) return;
    CorvaneBrume::Purchase(card->ProductId.str(), nullptr, nullptr);
}

engine::GameObject* UIInterstitialSkip::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Inactive until the widgets are in place, so that OnEnable, which counts a showing, waits for
    // the final Active(true).
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIInterstitialSkip>();
    screen->layer = 2;
    Home::Backdrop(root, {0, 0, 0, 180});
    engine::UINode panel =
        root.Panel("Panel", {255, 255, 255, 255}).Size(900, 1000).Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    Home::CloseButton(panel, screen);
    Shop::PopupRibbon(panel, "UIInterstitialSkip1", 660, 52);
    panel.Image("icon", "Assets/Texture/UI/Main/noAdBtn.png").Pos(0, 170).Size(300, 300).RaycastTarget(false);
    panel.Text("desc", "", 40, {62, 39, 25, 255})
        .Key("UIInterstitialSkip2")
        .Pos(0, -90)
        .Size(780, 200)
        .Align(engine::TextAnchor::MiddleCenter)
        .Wrap(true);
    // The click handler holds a handle and resolves it on each click, so a click after the screen
    // is gone does nothing.
    engine::Handle<UIInterstitialSkip> self(screen);
    engine::UINode buy = Home::Button(panel, "btn_buy", "", {230, 150, 40, 255})
                             .Anchors({0.5f, 0}, {0.5f, 0})
                             .Pivot({0.5f, 0})
                             .Pos(0, 90)
                             .Size(460, 130)
                             .OnClick([self] {
                                 if (auto* s = self.Get()) s->OnBuyClick();
                             });
    screen->txt_price = engine::Handle<engine::Text>(buy.Child("Label").Get<engine::Text>());
    root.Active(true);
    return root.go();
}

// ---- UIInterstitialSkipInfo ----

void UIInterstitialSkipInfo::OnEnable() {
    if (auto* events = Home::Events()) events->EmitOnWaitingOpen();
}

void UIInterstitialSkipInfo::OnDisable() {
    if (auto* events = Home::Events()) events->EmitOnWaitingClose();
}

engine::GameObject* UIInterstitialSkipInfo::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIInterstitialSkipInfo>();
    screen->layer = 3;
    Home::Backdrop(root, {0, 0, 0, 160});
    engine::UINode panel =
        root.Panel("Panel", {40, 44, 66, 250}).Size(880, 720).Sprite("Assets/Texture/UI/Common/box.png").Sliced();
    Home::CloseButton(panel, screen);
    panel.Text("title", "", 52)
        .Key("UIInterstitialSkipInfo1")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -30)
        .Size(-160, 130)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    // The top inset of 160 is the title's offset of 30 plus its height of 130, so the text begins
    // right under it.
    panel.Text("desc", "", 38)
        .Key("UIInterstitialSkipInfo2")
        .Stretch(60, 60, 60, 160)
        .Align(engine::TextAnchor::UpperLeft)
        .Wrap(true);
    root.Active(true);
    return root.go();
}

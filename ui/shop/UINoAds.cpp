/*
 * Builds a scrolling page of card panels and decides on each data update which of them show. Build
 * creates a panel for every offer type it lists, whether or not it is on offer, and UpdateData
 * then asks Shown about the panel's current type. Shown answers two questions at once, whether the
 * panel is visible and whether it should be initialised.
 */
#include "ui/shop/UINoAds.h"

#include "core/GameLanuch.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "ui/home/HomeUtils.h"

bool UINoAds::Shown(PrivilegeCardType type, bool& setUp) {
    // Month and lifetime cards keep this value, so they are initialised even while the switch
    // hides them. For the three types tied to an Id, both answers are the same.
    setUp = true;
    switch (type) {
        case PrivilegeCardType::Month:
        case PrivilegeCardType::LifeTime: return GameLanuch::samcConfig.SweepAndMonthCard;
        // The three cases test one Id against different values, so at most one type passes. An Id
        // of 5 shows AvoidAd1 alone, and an Id other than 2, 5 or 6 shows none of them.
        case PrivilegeCardType::AvoidAd: setUp = GameLanuch::acardConfig.Id == 2; return setUp;
        case PrivilegeCardType::AvoidAd1: setUp = GameLanuch::acardConfig.Id == 5; return setUp;
        case PrivilegeCardType::AvoidAd2499: setUp = GameLanuch::acardConfig.Id == 6; return setUp;
        default: return true;
    }
}

void UINoAds::UpdateData(const ParamArray&) {
    if (auto* e = every.Get()) e->Init();
    for (auto& h : items) {
        UIVipCardItem* item = h.Get();
        if (!item) continue;
        // By the panel's type at this moment (a held no-ads card may have taken the 2499 panel's).
        bool setUp = true;
        item->gameObject()->SetActive(Shown(item->type, setUp));
        if (setUp) item->Init();
    }
}

void UINoAds::OnEnable() {
    if (auto* top = goTop.Get()) top->Init({6, 2, 14}, false);
}

engine::GameObject* UINoAds::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UINoAds>();
    screen->layer = 2;
    root.Panel("Background", {26, 40, 60, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    engine::UINode panel = root.Empty("Panel").Stretch(30, 30, 30, 170);
    Home::CloseButton(panel, screen);
    panel.Text("title", "", 56)
        .Key("UIMainScript13")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -20)
        .Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    engine::UINode scroll = panel.ScrollView("scroll").Stretch(0, 0, 0, 130);
    engine::UINode content = scroll.Child("Viewport/Content");
    auto* column = content.go()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(24);
    // The content takes its height from its children, so the scroll range follows the panels.
    content.ControlChildSize(true, true).ExpandChildren(true, false).FitContent(false, true);
    screen->every = engine::Handle<UIVipCardEveryDay>(UIVipCardEveryDay::Build(content, PrivilegeCardType::EveryDay));
    // This order is also the order down the page, below the daily card.
    for (PrivilegeCardType type :
         {PrivilegeCardType::AvoidAd, PrivilegeCardType::AvoidAd1, PrivilegeCardType::AvoidAd2499,
          PrivilegeCardType::Month, PrivilegeCardType::LifeTime})
        screen->items.emplace_back(UIVipCardItem::Build(content, type));
    screen->goTop = engine::Handle<UITop>(UITop::Build(root));
    // Comes last because OnEnable uses goTop, which is set just above.
    root.Active(true);
    return root.go();
}

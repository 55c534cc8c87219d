/*
 * Holds two small components that decide in Start whether they show. The hint row checks the
 * player's purchases and ad count and then leads to an explanation screen. The video mark shows or
 * hides its button and asks the SDK to preload the matching video whenever the button appears.
 */
#include "ui/shop/AdElements.h"

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/home/HomeUtils.h"

// Decided once: a purchase made while the row is on screen does not hide it from here. Without
// player data it is hidden too.
void CommonFsTips::Start() {
    const UserData* user = Home::User();
    if (!user || user->AnyIAP() || user->ViewInterstitialCount() <= 0) gameObject()->SetActive(false);
}

void CommonFsTips::OnBuyClick() { Home::OpenUI("UIInterstitialSkipInfo", {}); }

engine::UINode CommonFsTips::Build(engine::UINode parent) {
    engine::UINode row = parent.Panel("CommonFsTips", {20, 24, 40, 200}).Size(820, 100);
    auto* tips = row.go()->AddComponent<CommonFsTips>();
    row.Text("txt", "", 34).Key("CommonFsTips1").Stretch(30, 0, 150, 0).Align(engine::TextAnchor::MiddleLeft);
    engine::Handle<CommonFsTips> self(tips);
    Home::Button(row, "btn_info", "CommonFsTips2", {70, 110, 200, 255})
        .Anchors({1, 0.5f}, {1, 0.5f})
        .Pivot({1, 0.5f})
        .Pos(-12, 0)
        .Size(120, 80)
        .OnClick([self] {
            if (auto* t = self.Get()) t->OnBuyClick();
        });
    return row;
}

AdShow* AdShow::Add(engine::GameObject* button, RewardVideoType type, bool defaultStatus) {
    auto* mark = button->AddComponent<AdShow>();
    mark->type = type;
    mark->DefaultStatus = defaultStatus;
    return mark;
}

void AdShow::Start() {
    // The fields are set after the mark is added, so its first showing is told from here.
    started_ = true;
    gameObject()->SetActive(DefaultStatus);
    if (DefaultStatus) SDKManager::PreLoadVideoReward(type);
}

// Before Start the type may still be the default, so preloading then could request the wrong
// placement. A button that starts hidden preloads when it is first shown.
void AdShow::OnEnable() {
    if (started_) SDKManager::PreLoadVideoReward(type);
}

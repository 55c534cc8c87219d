/*
 * Draws one reward sign on a bar and switches its content between three kinds. Build makes the
 * sign once, with three hidden groups for money, card and manor level, and keeps handles to their
 * widgets. Set then stores the row and turns on the group that fits it, and OnClick reads that
 * stored row to pick the information screen. The row is held by pointer, so it has to stay alive
 * for as long as the sign can be tapped.
 */
#include "ui/progression/UITalentReward.h"

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/FacilityTalentUtils.h"

// Can be called again with another row. Null leaves a bare post whose tap does nothing.
void UITalentReward::Set(const QuickType::TalentReward* row) {
    reward = row;
    // Hidden first because the sign is reused: a sign that showed money and now gets a card would
    // otherwise show both groups.
    Home::SetActive(rewardMoney, false);
    Home::SetActive(rewardChoose, false);
    Home::SetActive(rewardBuliding, false);
    if (!row) return;
    // The first match wins: money, then card, then manor level. A row with MoneyId 2 and MoneyNum
    // 50 reads "x50" even if it also names a card. A row that matches none shows no group.
    if (row->MoneyId > 0) {
        Home::SetText(txt_coinNum, "x" + std::to_string(row->MoneyNum));
        FacilityTalentUi::SetIcon(img_coinIcon.Get(), FacilityTalentUi::MoneyIcon(row->MoneyId));
        Home::SetActive(rewardMoney, true);
    } else if (!row->Choose.empty()) {
        FacilityTalentUi::SetIcon(img_chooseIcon.Get(), row->Icon.str());
        Home::SetText(txt_name, Utils::GetLanguage(row->Name.str()));
        Home::SetActive(rewardChoose, true);
    } else if (row->ManorLevel > 0) {
        FacilityTalentUi::SetIcon(img_manorIcon.Get(), ManorIcon);
        Home::SetText(txt_manorLv, Utils::FormatLanguage("UITalentRewardScript1", row->ManorLevel));
        Home::SetActive(rewardBuliding, true);
    }
}

// Tests the money id alone, so a manor-level row opens the common information screen just as a
// card does.
void UITalentReward::OnClick() {
    if (!reward) return;
    if (reward->MoneyId <= 0)
        Home::OpenUI("UICommonInfo", {Utils::GetLanguage(reward->Name.str()), reward->Icon.str(), reward->GetDesc()});
    else
        Home::OpenUI("UIMoneyInfo", {static_cast<int>(reward->MoneyId)});
}

UITalentReward* UITalentReward::Build(engine::UINode parent, const std::string& name) {
    engine::UINode marker = parent.Empty(name).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0.5f, 0}).Pos(0, 20).Size(170, 150);
    auto* view = marker.go()->AddComponent<UITalentReward>();
    // The click callback holds a handle, not the raw pointer, so a late call finds null once the
    // view is gone.
    engine::Handle<UITalentReward> self(view);
    // Fully transparent: it serves as the tap area of the whole 170 x 150 sign, since the post,
    // group panels and icons have their raycasts turned off.
    marker.go()->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0};
    marker.go()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->OnClick();
    });
    // A small sign on a post above its place on the bar.
    marker.Panel("post", {120, 78, 46, 255})
        .Anchors({0.5f, 0}, {0.5f, 0})
        .Pivot({0.5f, 0})
        .Size(8, 40)
        .RaycastTarget(false);
    // Each group fills the top 112 of the sign's 150 units. The post is 40 high, so it reaches 2
    // units behind the group and leaves no gap. Groups start inactive until Set chooses one.
    const auto group = [&](const char* n) {
        engine::UINode g = marker.Panel(n, {250, 240, 215, 255}).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 112);
        g.Sprite("Assets/Texture/UI/Common/panel.png").Sliced().RaycastTarget(false).Active(false);
        return g;
    };
    engine::UINode money = group("rewardMoney");
    view->rewardMoney = engine::Handle<engine::GameObject>(money.go());
    engine::UINode coin =
        money.Image("img_coinIcon").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -6).Size(64, 64);
    view->img_coinIcon = engine::Handle<engine::UIImage>(coin.RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode num =
        money.Text("txt_coinNum", "", 26, {62, 39, 25, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 4);
    view->txt_coinNum = engine::Handle<engine::Text>(
        num.Size(0, 36).Align(engine::TextAnchor::MiddleCenter).Wrap(false).Get<engine::Text>());
    engine::UINode card = group("rewardChoose");
    view->rewardChoose = engine::Handle<engine::GameObject>(card.go());
    engine::UINode cardIcon =
        card.Image("img_chooseIcon").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -6).Size(64, 64);
    view->img_chooseIcon = engine::Handle<engine::UIImage>(cardIcon.RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode cardName =
        card.Text("txt_name", "", 22, {62, 39, 25, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 4);
    view->txt_name = engine::Handle<engine::Text>(
        cardName.Size(-8, 36).Align(engine::TextAnchor::MiddleCenter).Wrap(false).Get<engine::Text>());
    engine::UINode building = group("rewardBuliding");
    view->rewardBuliding = engine::Handle<engine::GameObject>(building.go());
    engine::UINode manor =
        building.Image("img_manorIcon").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -6).Size(64, 64);
    view->img_manorIcon = engine::Handle<engine::UIImage>(manor.RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode manorLv =
        building.Text("txt_manorLv", "", 22, {62, 39, 25, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0});
    view->txt_manorLv = engine::Handle<engine::Text>(
        manorLv.Pos(0, 4).Size(-8, 36).Align(engine::TextAnchor::MiddleCenter).Wrap(false).Get<engine::Text>());
    return view;
}

/*
 * Shows one talent track as a card and sells its next level. RefreshTalent rebuilds the texts and
 * the state of the button from the player's data; it runs when the card is enabled and on money or
 * level events. A tap goes through OnTalentTypeClick, which checks the purchase, plays an effect
 * and asks UserData for the level. It does not touch the texts itself, so the card depends on its
 * event subscriptions to show the result.
 */
#include "ui/progression/UITalentTypeItem.h"

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"
#include "engine/Tween.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/FacilityTalentUtils.h"

namespace {

// The money calls take a plain integer id, so the enum value is converted once here.
constexpr int32_t kGold = static_cast<int32_t>(MoneyType::Gold);

// Text key of the track's title. A value outside the three tracks gives an empty key.
const char* NameKey(TalentType type) {
    switch (type) {
        case TalentType::WallHp: return "UITalent3";
        case TalentType::Atk: return "UITalent4";
        case TalentType::Hp: return "UITalent5";
    }
    return "";
}

}  // namespace

// The wall bonus is a plain amount, hence the empty format; the other tracks are shown as
// percentages with one decimal.
std::string UITalentTypeItem::BonusText(TalentType type, float value) {
    return "+" + Utils::FormatNumber(value, type == TalentType::WallHp ? "" : "P1");
}

// The argument is ignored; it is there to fit the callers. Everything is read anew from the
// player's data, so repeated calls do no harm, and without a player the card keeps its old texts.
void UITalentTypeItem::RefreshTalent(bool) {
    const UserData* user = Home::User();
    if (!user) return;
    Home::SetText(txt_lv, Utils::FormatLanguage("UIFacilityItemScript1", user->GetTalentLv(type)));
    const QuickType::TalentLevel* row = user->GetTalentLevelConfig(type);
    // A level without a configuration row counts as price 0.
    const int32_t price = row ? row->Cost : 0;
    // Strictly less: with a price of 500, holding 499 turns the cost red and shades the button,
    // while holding exactly 500 does not.
    const bool short_ = user->GetMoneyNum(kGold) < price;
    const std::string cost = Utils::FormatNumber(price);
    Home::SetText(txt_cost, short_ ? "<color=#FF0000>" + cost + "</color>" : cost);
    Home::SetActive(go_notEnough, short_);
    Home::SetText(txt_content, BonusText(type, user->GetTalentLevelContent(type)));
    const bool top = user->TalentMaxLevel(type);
    Home::SetActive(go_max, top);
    Home::SetActive(go_cost, !top);
    // Has to come after the level number is written above, because it replaces that text with the
    // maximum label.
    if (top) Home::SetText(txt_lv, Utils::GetLanguage("UIFacilityItemScript2"));
}

// Works on the track passed in, not on the type field; Build binds the card's own id, so the two
// agree for its button. The checks come first, so a refused tap starts no effect and adds no
// level.
void UITalentTypeItem::OnTalentTypeClick(int talentType) {
    UserData* user = Home::User();
    if (!user) return;
    const auto track = static_cast<TalentType>(talentType);
    if (!user->TalentCanUpgrade(track)) {
        Home::PlaySound("ui_error");
        // Sorts out the reason for the refusal: a track at its maximum gets its own tip, and
        // whatever else blocks the upgrade is reported as too little gold.
        if (user->CheckTalentMaxLevel(track))
            Home::Tip(Utils::GetLanguage("UITipScript27"));
        else
            Home::Tip(Utils::FormatLanguage("UITipScript5", FacilityTalentUi::MoneyName(kGold)));
        return;
    }
    if (engine::GameObject* templ = go_effect.Get()) {
        // A copy is played and the hidden template stays as it is, so quick taps in a row can
        // overlap, each with its own effect.
        engine::GameObject* effect = engine::Instantiate(templ, gameObject());
        effect->SetActive(true);
        engine::Handle<engine::GameObject> handle(effect);
        // Removes the copy after EffectTime, one second. Unscaled time lets this run while the
        // game's time scale is 0, and the handle covers a copy that went away earlier together
        // with the card.
        engine::Tweens::Delay(EffectTime,
                              [handle] {
                                  if (auto* e = handle.Get()) engine::Object::Destroy(e);
                              })
            .SetUnscaled()
            .SetTarget(effect);
    }
    Home::PlaySound("ui_levleFac");
    user->AddTalentLevel(track);
}

// The flag keeps a second enable from subscribing twice, which would run each refresh twice. The
// refresh at the end is needed because changes made while the card was disabled were not heard.
void UITalentTypeItem::OnEnable() {
    EventManager* events = Home::Events();
    if (events && !listening_) {
        listening_ = true;
        events->MoneyChanged += EventHandler<>::Bind(this, &UITalentTypeItem::Refresh);
        events->TalentLevelUp += EventHandler<bool>::Bind(this, &UITalentTypeItem::OnLevelUp);
    }
    RefreshTalent(false);
}

// Removal binds the same object and methods as OnEnable did; a method changed in one place has to
// be changed in the other.
void UITalentTypeItem::OnDisable() {
    EventManager* events = Home::Events();
    if (!events || !listening_) return;
    listening_ = false;
    events->MoneyChanged -= EventHandler<>::Bind(this, &UITalentTypeItem::Refresh);
    events->TalentLevelUp -= EventHandler<bool>::Bind(this, &UITalentTypeItem::OnLevelUp);
}

// Builds the card for one track. The numeric type id names the object, picks the icon file ("type"
// plus the id) and is what the button hands to OnTalentTypeClick.
UITalentTypeItem* UITalentTypeItem::Build(engine::UINode parent, TalentType type) {
    const int id = static_cast<int>(type);
    engine::UINode card = parent.Panel("item" + std::to_string(id), {255, 255, 255, 255}).Size(320, 460);
    card.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    // Inactive while it is put together: adding the component to an active object would run
    // OnEnable, and with it the first refresh, before type and the widget handles are set.
    card.go()->SetActive(false);
    auto* item = card.go()->AddComponent<UITalentTypeItem>();
    item->type = type;
    engine::Handle<UITalentTypeItem> self(item);
    card.Text("name", "", 34, {62, 39, 25, 255})
        .Key(NameKey(type))
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -14)
        .Size(-20, 50)
        .Align(engine::TextAnchor::MiddleCenter)
        .Wrap(false);
    card.Image("icon", "Assets/Texture/Talent/type" + std::to_string(id) + ".png")
        .Anchors({0.5f, 1}, {0.5f, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -70)
        .Size(140, 140)
        .RaycastTarget(false);
    engine::UINode lv =
        card.Text("txt_lv", "", 32, {120, 70, 30, 255}).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -214);
    lv.Size(-20, 46).Align(engine::TextAnchor::MiddleCenter).Wrap(false);
    item->txt_lv = engine::Handle<engine::Text>(lv.Get<engine::Text>());
    engine::UINode content =
        card.Text("txt_content", "", 40, {40, 130, 50, 255}).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    content.Pos(0, -262).Size(-20, 56).Align(engine::TextAnchor::MiddleCenter).Wrap(false);
    item->txt_content = engine::Handle<engine::Text>(content.Get<engine::Text>());
    engine::UINode button = Home::Button(card, "btn_upgrade", "", {255, 255, 255, 255})
                                .Anchors({0.5f, 0}, {0.5f, 0})
                                .Pivot({0.5f, 0})
                                .Pos(0, 16)
                                .Size(280, 110);
    // The button's own label is hidden because the price group or the maximum text takes its
    // place.
    button.Sprite("Assets/Texture/UI/Common/button_green.png").Child("Label").Active(false);
    button.OnClick([self, id] {
        if (auto* s = self.Get()) s->OnTalentTypeClick(id);
    });
    item->btn_upgrade = engine::Handle<engine::Button>(button.Get<engine::Button>());
    // Icon and price share one parent, so RefreshTalent can hide both with a single switch at the
    // top level.
    engine::UINode cost = button.Empty("cost").Stretch();
    cost.Image("gold", "Assets/Texture/Icon/Money/2.png")
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({0, 0.5f})
        .Pos(18, 0)
        .Size(64, 64)
        .RaycastTarget(false);
    engine::UINode price = cost.Text("txt_cost", "", 40).Stretch(86, 0, 12, 0).Align(engine::TextAnchor::MiddleCenter);
    price.Preset("Outline").Wrap(false);
    item->txt_cost = engine::Handle<engine::Text>(price.Get<engine::Text>());
    item->go_cost = engine::Handle<engine::GameObject>(cost.go());
    // The shade lets taps through, so a tap without enough gold still reaches the button and gets
    // its tip.
    engine::UINode short_ = button.Panel("go_notEnough", {0, 0, 0, 90}).Stretch(4, 4, 4, 4).RaycastTarget(false);
    short_.Sprite("Assets/Texture/UI/Common/button.png").Sliced();
    item->go_notEnough = engine::Handle<engine::GameObject>(short_.go());
    engine::UINode max = button.Text("go_max", "", 46, {255, 230, 130, 255}).Key("UIFacilityItemScript2").Stretch();
    max.Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    item->go_max = engine::Handle<engine::GameObject>(max.go());
    engine::UINode effect =
        card.Image("go_effect", "Assets/Texture/Effect/ui_getEquip.png").Stretch(-30, -30, -30, -30);
    // Stays hidden as the template for OnTalentTypeClick. The negative margins let it reach 30
    // units past the card on each side.
    effect.RaycastTarget(false).Active(false);
    item->go_effect = engine::Handle<engine::GameObject>(effect.go());
    // Activated last, now that the type and handles are in place for OnEnable.
    card.go()->SetActive(true);
    return item;
}

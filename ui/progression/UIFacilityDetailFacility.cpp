/*
 * Draws the upgrade side of one facility and runs its upgrade. UpdateFacilityData stores the
 * facility without drawing, so ShowFacility must follow it. ShowFacility reads the user's level
 * and the config afresh and leaves the row of the current level in propUpgrade, which the tip, the
 * milestone scroll's caller and the card popup rely on afterwards. A tap on the upgrade button
 * pays through UserData, redraws, and then starts the effects for the new level. While the
 * component is enabled a money change updates the shard count, but the buttons wait for the next
 * ShowFacility.
 */
#include "ui/progression/UIFacilityDetailFacility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/FacilityTalentUtils.h"
#include "ui/progression/UIPropertyShow.h"

namespace {

// Gap between milestone rows. Build gives it to the layout group and ScrollToReached adds it to
// the row height, so both must use this one value or the scroll lands off the row.
constexpr float kMilestoneSpacing = 10;
constexpr int32_t kUniversalShard = static_cast<int32_t>(MoneyType::UniversalShard);

// Replaces every occurrence of `from` in place. The search resumes after the inserted text, so a
// replacement that contains `from` is not expanded again: "a{cd}b" with "10" is matched at 1,
// becomes "a10b", and the search goes on at 3. `from` must not be empty, since an empty string is
// found at every position and the loop would not end.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// The switch is set without notifying because OnToggleChanged would write the setting back and
// redraw before the caller asks for it. A null facility is accepted here; ShowFacility and the
// upgrade tap then return early.
void UIFacilityDetailFacility::UpdateFacilityData(const QuickType::Prop* facility) {
    prop = facility;
    const UserData* user = Home::User();
    if (auto* t = tog_uniShard.Get()) t->SetIsOnWithoutNotify(user && user->FacilityUpgradeUseUniShard());
}

// Reads the switch as it stands on screen, not the saved setting. A missing toggle counts as off.
bool UIFacilityDetailFacility::UseShards() const { return tog_uniShard && tog_uniShard->isOn(); }

// Redraws the whole tab from the current user data, so it can be called again after a purchase, a
// refusal or a change of the switch. The order matters: propUpgrade is renewed first, and the cost
// block comes last because the top level returns before it.
void UIFacilityDetailFacility::ShowFacility() {
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!prop || !user || !config) return;
    // The two backgrounds exclude each other: Type 1 shows obj_mainbg, Type 0 shows obj_otherbg.
    Home::SetActive(obj_mainbg, prop->Type > 0);
    Home::SetActive(obj_otherbg, prop->Type < 1);
    const int32_t level = user->GetFacilityLevel(prop->Id);
    // The level 1 row supplies the icon and the numbers in the description, so these do not change
    // as the facility is upgraded.
    const QuickType::PropLevel* lv1 = config->GetPropLevel(prop->Id, 1);
    // The row of the current level holds the prices for leaving it. It is null when the sheet has
    // no such row, and the code below treats that as the top level.
    propUpgrade = config->GetPropUpgrades(prop->Id, level);
    const QuickType::PropUpgrades* next = config->GetPropUpgrades(prop->Id, level + 1);

    // Stat rows, rebuilt; the description stays.
    if (engine::GameObject* parent = propertyShowParent.Get()) {
        for (engine::GameObject* child : parent->children())
            if (child->name() != "TextDesc") {
                // Hidden before it is destroyed, so an old row does not show next to its
                // replacement should the removal take effect later.
                child->SetActive(false);
                engine::Object::Destroy(child);
            }
        // Both rows are needed to build the stats; without either one the old stats are gone and
        // none replace them.
        if (propUpgrade && lv1) {
            engine::UINode rows = engine::UIBuilder::Wrap(parent);
            for (size_t i = 0; i < propUpgrade->Property.size(); ++i)
                UIPropertyShow::Build(rows, "property" + std::to_string(i))
                    ->Show(propUpgrade, next, prop, lv1, propUpgrade->Property[i]);
        }
    }

    // Progress towards the first price; shards never count here.
    const int32_t held = propUpgrade ? user->GetMoneyNum(propUpgrade->Money1) : 0;
    const int32_t price = propUpgrade ? propUpgrade->Money1Num() : 0;
    Home::SetText(txt_slider,
                  propUpgrade ? FacilityTalentUi::HeldOf(held, price) : Utils::GetLanguage("UIFacilityItemScript2"));
    if (auto* s = sld_progress.Get()) s->SetValueWithoutNotify(FacilityTalentUi::Progress(held, price));
    Home::SetText(txt_lv, Utils::FormatLanguage("UIFacilityItemScript1", level));

    // Two or more stat rows need the room, so the description appears with one stat, with none, or
    // when there is no price row.
    const bool showDesc = !propUpgrade || propUpgrade->Property.size() <= 1;
    if (auto* desc = txt_desc.Get()) {
        desc->gameObject()->SetActive(showDesc);
        if (showDesc && lv1) {
            std::string text = Utils::GetLanguage(prop->Desc.str());
            // The closing brace is part of each placeholder, so "{num}" does not match inside
            // "{num2}" or "{numMax}" and the order of these calls is free.
            Replace(text, "{cd}", FacilityTalentUi::General(lv1->Cd));
            Replace(text, "{num}", FacilityTalentUi::General(lv1->Effect));
            // A fraction is shown as a percentage without its sign: an Effect of -0.25 gives 25,
            // so the sentence itself has to say whether it is a gain or a cut.
            Replace(text, "{pct}", FacilityTalentUi::General(std::fabs(lv1->Effect * 100)));
            Replace(text, "{num2}", std::to_string(lv1->Num));
            Replace(text, "{numMax}", std::to_string(lv1->NumMax));
            desc->SetText(text);
        }
    }
    if (propUpgrade) {
        // Red while the second price is not held.
        const std::string price2 = std::to_string(propUpgrade->Money2Num);
        const bool short2 = user->GetMoneyNum(propUpgrade->Money2) < propUpgrade->Money2Num;
        Home::SetText(txt_money2, short2 ? "<color=#FF6060>" + price2 + "</color>" : price2);
    }
    if (lv1) FacilityTalentUi::SetIcon(img_icon.Get(), lv1->Icon.str());

    // Milestones: the rows with a description, made once and then reused by position.
    propertyItemList.clear();
    // The handles are collected again on each redraw, in row order, because ScrollToReached counts
    // from the first one.
    if (engine::GameObject* list = trans_propertyItemParent.Get()) {
        const auto rows = config->GetPropUpgradesPropertyList(prop->Id);
        // Read once before the loop: the first Build adds a child, and testing the list again
        // would then take the second row for an existing one.
        const bool fresh = list->children().empty();
        for (size_t i = 0; i < rows.size(); ++i) {
            UIPropertyItem* item = nullptr;
            if (fresh) {
                item = UIPropertyItem::Build(engine::UIBuilder::Wrap(list), "item" + std::to_string(i));
            } else if (i < list->children().size()) {
                item = list->children()[i]->GetComponent<UIPropertyItem>();
            }
            if (!item) continue;
            item->Show(level, prop, rows[i]);
            propertyItemList.emplace_back(item);
        }
    }

    // Done before the top-level return so the count is right whether or not the cost block is
    // shown.
    RefreshShard();
    const int32_t top = config->GetMaxPropUpgradeLevel(prop->Id);
    // Either sign is enough: no price row for this level, or a level at or above the highest one
    // in the config. Past the return below propUpgrade is therefore not null.
    const bool atTop = !propUpgrade || level >= top;
    Home::SetActive(go_max, atTop);
    if (atTop) {
        Home::SetActive(go_upgradeContent, false);
        return;
    }
    Home::SetActive(go_upgradeContent, true);
    const std::string money2Icon = FacilityTalentUi::MoneyIcon(propUpgrade->Money2);
    // A second price of 0, or a money without an icon, hides the whole box instead of showing an
    // empty one.
    Home::SetActive(go_money2, propUpgrade->Money2Num > 0 && !money2Icon.empty());
    FacilityTalentUi::SetIcon(img_money2.Get(), money2Icon);
    // The switch decides whether shards count, which is why changing it has to redraw the tab.
    const bool affordable = user->FacilityUpgradeAffordable(prop->Id, UseShards());
    if (auto* tips = btn_tips.Get()) {
        // The tips button lies over the upgrade button and takes the taps while it is grey.
        tips->SetInteractable(!affordable);
        tips->gameObject()->SetActive(!affordable);
    }
    Home::SetUsable(go_upgrade.Get(), affordable);
    // Offers the facility tutorial when an upgrade can be paid, the tutorial check is still false
    // and the user's level is above the unlock level, not equal to it. The second price goes along
    // as money id and amount.
    if (affordable && !user->CheckTutorial(static_cast<int32_t>(TutorialType::Facility)) &&
        user->FacilityCanUpgrade(101) && user->level() > Constants::PropUpgradeUnlockLevel)
        Home::OpenUI("Tutorial5_2", {propUpgrade->Money2, propUpgrade->Money2Num});
}

// Saves the choice first and then redraws, since the upgrade button may turn usable or grey with
// it.
void UIFacilityDetailFacility::OnToggleChanged(bool on) {
    if (UserData* user = Home::User()) user->SetFacilityUpgradeUseUniShardOpen(on);
    ShowFacility();
}

// Buys one level. BuyFacilityUpgrade reports whether the purchase went through, and the effects
// run only on success. ShowFacility comes before them because it moves propUpgrade to the level
// just reached, whose cards OpenUnlockedCards shows, and refills the milestones that MoveProperty
// scrolls to.
void UIFacilityDetailFacility::OnUpgradeBtnClick() {
    UserData* user = Home::User();
    if (!prop || !user) return;
    if (!user->BuyFacilityUpgrade(prop->Id, UseShards())) {
        // Drawn before the money changed: show what is true now and say what is missing.
        ShowFacility();
        OnTipsBtnClick();
        return;
    }
    ShowFacility();
    // Stops the routines of a previous upgrade before new ones start. Without this, on two quick
    // upgrades the end callback of the first animation would hide the effect while the second is
    // still playing. It has to stand before PlayLevelUp and MoveProperty, which start routines of
    // their own.
    StopAllRoutines();
    PlayLevelUp();
    MoveProperty();
    OpenUnlockedCards();
}

// Plays the effect over the picture from its beginning. Switching the object off and on and
// playing at time 0 restarts it even if it is still running.
void UIFacilityDetailFacility::PlayLevelUp() {
    engine::Animator* a = anim_lvup.Get();
    if (!a) return;
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    a->Play("idle", 0, 0);
    engine::Handle<UIFacilityDetailFacility> self(this);
    // When the animation ends, the level text gets a short punch and the effect is hidden again.
    // The callback goes through a Handle, so it does nothing if the panel is gone by then.
    StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(a), "idle", [self] {
        auto* s = self.Get();
        if (!s) return;
        if (auto* lv = s->txt_lv.Get())
            engine::Tweens::PunchScale(lv->transform(), {0.5f, 0.5f, 0.5f}, 0.5f, 0, 0.2f).SetTarget(lv);
        if (auto* effect = s->anim_lvup.Get()) effect->gameObject()->SetActive(false);
    }));
}

// Opens the popup for the cards of the level just reached, or plays the plain upgrade sound when
// there is nothing to show. An empty UnlockChoose ends it here, whatever the other two lists hold.
void UIFacilityDetailFacility::OpenUnlockedCards() {
    const ConfigManager* config = Home::Config();
    if (!propUpgrade || !config || propUpgrade->UnlockChoose.empty()) {
        Home::PlaySound("ui_levleFac");
        return;
    }
    // Keeps the ids that have a row in the config, in their order: of {1, 2} with a row for 2
    // alone, {2} is left.
    const auto known = [config](const QuickType::List<int32_t>& ids) {
        std::vector<int> out;
        for (int32_t id : ids)
            if (config->GetChoose(id)) out.push_back(id);
        return out;
    };
    std::vector<int> unlocked = known(propUpgrade->UnlockChoose), extended = known(propUpgrade->UnlockChoose2),
                     related = known(propUpgrade->UnlockChoose3);
    // The lists can become empty through the filter, and a popup without cards must not open.
    if (unlocked.empty() && extended.empty() && related.empty()) {
        Home::PlaySound("ui_levleFac");
        return;
    }
    Home::OpenUI("UIFacilityUnlockChoose", {unlocked, extended, related});
    Home::PlaySound("ui_talentShow");
}

// Names one missing money, the first price before the second. With a price of 100, 60 held and 30
// shards counted, 90 is too little and Money1 is named; with 50 shards 110 is enough and the
// second price is checked, for which shards do not count.
void UIFacilityDetailFacility::OnTipsBtnClick() {
    const UserData* user = Home::User();
    if (!user || !propUpgrade) return;
    // With the switch on, shards count towards the first price, so the tip names what is
    // really missing.
    const int32_t shards = UseShards() ? user->GetMoneyNum(kUniversalShard) : 0;
    int32_t missing = 0;
    // The sum is made in 64 bits, as two large int32_t amounts could overflow.
    if (int64_t{user->GetMoneyNum(propUpgrade->Money1)} + shards < propUpgrade->Money1Num()) {
        missing = propUpgrade->Money1;
    } else if (user->GetMoneyNum(propUpgrade->Money2) < propUpgrade->Money2Num) {
        missing = propUpgrade->Money2;
    }
    // Stays 0 when both prices are covered, for instance because money came in after the button
    // was drawn; then no tip appears.
    if (missing != 0) FacilityTalentUi::RefuseWant(missing);
}

// Also the MoneyChanged handler, so it touches just the number and stays cheap to call often.
// Without a user it shows 0.
void UIFacilityDetailFacility::RefreshShard() {
    const UserData* user = Home::User();
    Home::SetText(txt_shard, std::to_string(user ? user->GetMoneyNum(kUniversalShard) : 0));
}

void UIFacilityDetailFacility::MoveProperty() { StartRoutine(ScrollToReached()); }

// Waits for the end of the frame so that rows filled in this frame have been laid out before the
// scroll position is computed.
engine::Routine UIFacilityDetailFacility::ScrollToReached() {
    co_await engine::WaitForEndOfFrame();
    int32_t reached = 0;
    // Counts the unlocked rows from the top and stops at the first locked one: unlocked, unlocked,
    // locked gives 2.
    for (const auto& row : propertyItemList) {
        if (!row || row->IsLock()) break;
        ++reached;
    }
    FacilityTalentUi::ScrollToReached(trans_propertyItemParent.Get(), transPropertySize.Get(), reached,
                                      PROPERTY_PADDING_TOP, UIPropertyItem::Height + kMilestoneSpacing);
}

// The flag keeps the subscription single, and it is set only when there is an event manager to
// subscribe to.
void UIFacilityDetailFacility::OnEnable() {
    if (EventManager* events = Home::Events(); events && !listening_) {
        listening_ = true;
        events->MoneyChanged += EventHandler<>::Bind(this, &UIFacilityDetailFacility::RefreshShard);
    }
}

// Removes the same binding that OnEnable added, so a hidden tab is not called for money changes.
void UIFacilityDetailFacility::OnDisable() {
    if (EventManager* events = Home::Events(); events && listening_) {
        listening_ = false;
        events->MoneyChanged -= EventHandler<>::Bind(this, &UIFacilityDetailFacility::RefreshShard);
    }
}

// Creates the widgets in code and stores handles to those that the other methods change. The texts
// start empty; UpdateFacilityData and ShowFacility fill them.
UIFacilityDetailFacility* UIFacilityDetailFacility::Build(engine::UINode parent) {
    engine::UINode root = parent.Empty("goFacility").Stretch();
    auto* panel = root.go()->AddComponent<UIFacilityDetailFacility>();
    engine::Handle<UIFacilityDetailFacility> self(panel);
    // Turns a method into a click handler that holds a Handle, so a click that comes after the
    // panel is destroyed does nothing.
    const auto on = [self](void (UIFacilityDetailFacility::*fn)()) {
        return [self, fn] {
            if (auto* s = self.Get()) (s->*fn)();
        };
    };

    // The facility and its stats.
    engine::UINode head = root.Empty("head").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 470);
    engine::UINode box = head.Empty("iconBox").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(24, -10).Size(290, 290);
    const auto bg = [&](const char* n, engine::Color c) {
        engine::UINode b = box.Panel(n, c).Stretch().Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
        b.RaycastTarget(false);
        return engine::Handle<engine::GameObject>(b.go());
    };
    panel->obj_mainbg = bg("obj_mainbg", {196, 128, 70, 255});
    panel->obj_otherbg = bg("obj_otherbg", {70, 118, 170, 255});
    engine::UINode effect = box.Image("anim_lvup", "Assets/Texture/Effect/ui_getEquip.png").Stretch(-40, -40, -40, -40);
    effect.RaycastTarget(false);
    // The clip name must match the one PlayLevelUp plays and waits for.
    panel->anim_lvup = engine::Handle<engine::Animator>(Home::AddAnimator(effect.go(), {"idle"}, 0.6f));
    effect.Active(false);
    engine::UINode icon = box.Image("img_icon").Stretch(28, 28, 28, 28).RaycastTarget(false);
    panel->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode lv = head.Text("txt_lv", "", 46, {255, 236, 160, 255}).Anchors({0, 1}, {0, 1}).Pivot({0.5f, 1});
    // Centres the level under the picture box: its left edge at 24 plus half its width of 290. The
    // box ends at 10 + 290 = 300 below the top, so the text starts 12 lower.
    lv.Pos(24 + 145, -312).Size(290, 64).Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    panel->txt_lv = engine::Handle<engine::Text>(lv.Get<engine::Text>());
    engine::UINode stats = head.Column("propertyShowParent", 8).Stretch(340, 10, 24, 10);
    stats.ControlChildSize(true, true).ExpandChildren(true, false).ChildAlignment(engine::TextAnchor::UpperLeft);
    panel->propertyShowParent = engine::Handle<engine::GameObject>(stats.go());
    // ShowFacility spares the child with this name when it clears the stat rows; under another
    // name the description would be destroyed with them.
    engine::UINode desc =
        stats.Text("TextDesc", "", 30).Layout(-1, 190).Align(engine::TextAnchor::UpperLeft).Wrap(true);
    desc.Preset("Outline");
    panel->txt_desc = engine::Handle<engine::Text>(desc.Get<engine::Text>());

    // The progress of the first price, also at the top level.
    engine::UINode progressRow =
        head.Empty("progress").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 10).Size(-48, 70);
    progressRow.Image("money1", "Assets/Texture/Icon/Money/2.png")
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({0, 0.5f})
        .Size(68, 68)
        .RaycastTarget(false);
    engine::UINode bar = progressRow.Slider("sld_progress", 0, 1, 0).Stretch(80, 8, 0, 8);
    // The slider serves as a display: it takes no input and its handle is hidden.
    bar.Interactable(false).Sprite("Assets/Texture/UI/Common/bar_back.png").Sliced().Color({255, 255, 255, 255});
    bar.Child("Fill Area/Fill").Sprite("Assets/Texture/UI/Common/bar_fill.png").Sliced().Color({255, 255, 255, 255});
    bar.Child("Handle Slide Area").Active(false);
    panel->sld_progress = engine::Handle<engine::Slider>(bar.Get<engine::Slider>());
    engine::UINode sliderText =
        bar.Text("txt_slider", "", 32).Stretch().Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    panel->txt_slider = engine::Handle<engine::Text>(sliderText.Get<engine::Text>());

    // The milestones.
    engine::UINode title =
        root.Text("milestoneTitle", "", 36).Key("UIFacilityDetail3").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    title.Pos(0, -480).Size(-48, 56).Align(engine::TextAnchor::MiddleLeft).Preset("Outline");
    // The insets keep clear of the neighbours: 400 at the bottom for the cost block of 390, 540 at
    // the top for the title, which ends at 480 + 56 = 536.
    engine::UINode scroll = root.ScrollView("transPropertySize").Stretch(24, 400, 24, 540);
    scroll.Color({0, 0, 0, 70});
    panel->transPropertySize = scroll.rect();
    engine::UINode content = scroll.Child("Viewport/Content");
    content.go()->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(kMilestoneSpacing);
    // The top padding is the same constant that ScrollToReached passes on, so the computed offset
    // agrees with the layout.
    content.Padding(10, 10, static_cast<int>(PROPERTY_PADDING_TOP), 15)
        .ControlChildSize(true, true)
        .ExpandChildren(true, false);
    content.FitContent(false, true);
    panel->trans_propertyItemParent = engine::Handle<engine::GameObject>(content.go());

    // The top level.
    engine::UINode max = root.Text("go_max", "", 56, {255, 220, 120, 255}).Key("UIFacilityItemScript2");
    // Lies in the area of the cost block; ShowFacility shows one of the two.
    max.Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Pos(0, 150)
        .Size(0, 100)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    panel->go_max = engine::Handle<engine::GameObject>(max.go());

    // The cost block.
    engine::UINode cost =
        root.Empty("go_upgradeContent").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 0).Size(0, 390);
    panel->go_upgradeContent = engine::Handle<engine::GameObject>(cost.go());
    engine::UINode shard =
        cost.Toggle("tog_uniShard", "").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(24, -10).Size(600, 80);
    shard.Child("Background").Size(64, 64);
    // The right inset of 190 leaves room for the icon and the count, which reach 110 + 64 = 174 in
    // from the right edge.
    shard.Child("Label").Key("UIFacilityDetail4").Stretch(76, 0, 190, 0).FontSize(30).Preset("Outline");
    shard.Image("shardIcon", "Assets/Texture/Icon/Money/16.png")
        .Anchors({1, 0.5f}, {1, 0.5f})
        .Pivot({1, 0.5f})
        .Pos(-110, 0)
        .Size(64, 64)
        .RaycastTarget(false);
    engine::UINode shardNum =
        shard.Text("txt_shard", "", 32).Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f}).Pos(0, 0).Size(104, 60);
    shardNum.Align(engine::TextAnchor::MiddleLeft).Preset("Outline").Wrap(false);
    panel->txt_shard = engine::Handle<engine::Text>(shardNum.Get<engine::Text>());
    shard.OnToggle([self](bool v) {
        if (auto* s = self.Get()) s->OnToggleChanged(v);
    });
    panel->tog_uniShard = engine::Handle<engine::Toggle>(shard.Get<engine::Toggle>());
    engine::UINode money2 =
        cost.Panel("go_money2", {28, 34, 52, 200}).Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-24, -10);
    money2.Size(300, 80).Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced();
    panel->go_money2 = engine::Handle<engine::GameObject>(money2.go());
    engine::UINode money2Icon =
        money2.Image("img_money2").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(10, 0).Size(64, 64);
    money2Icon.RaycastTarget(false);
    panel->img_money2 = engine::Handle<engine::UIImage>(money2Icon.Get<engine::UIImage>());
    engine::UINode money2Num =
        money2.Text("txt_money2", "", 34).Stretch(86, 0, 12, 0).Align(engine::TextAnchor::MiddleLeft);
    money2Num.Preset("Outline");
    panel->txt_money2 = engine::Handle<engine::Text>(money2Num.Get<engine::Text>());
    engine::UINode upgrade = Home::Button(cost, "go_upgrade", "UIFacilityDetail5", {255, 255, 255, 255})
                                 .Anchors({0.5f, 0}, {0.5f, 0})
                                 .Pivot({0.5f, 0})
                                 .Pos(0, 130)
                                 .Size(520, 140);
    upgrade.Sprite("Assets/Texture/UI/Common/button_orange.png").Child("Label").FontSize(52);
    upgrade.OnClick(on(&UIFacilityDetailFacility::OnUpgradeBtnClick));
    panel->go_upgrade = engine::Handle<engine::Button>(upgrade.Get<engine::Button>());
    // Transparent, with the anchors, position and size of the upgrade button, and created after it
    // so that it lies on top. If one of them is moved or resized, the other must follow.
    engine::UINode tips =
        cost.Button("btn_tips", "", {0, 0, 0, 0}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 130);
    tips.Size(520, 140).Child("Label").Active(false);
    tips.OnClick(on(&UIFacilityDetailFacility::OnTipsBtnClick));
    panel->btn_tips = engine::Handle<engine::Button>(tips.Get<engine::Button>());
    return panel;
}

/*
 * Shows one facility as a tappable cell with its level, upgrade progress, lock and a hint arrow,
 * and opens the detail page on a tap. ShowProp stores the facility and paints it through Refresh,
 * which rereads the player's data and config each time and so can run as often as needed. While
 * enabled, the cell listens for facility and skin events and answers each with a full Refresh.
 * Build wires the widgets and leaves the cell without a facility, so ShowProp has to follow.
 */
#include "ui/progression/UIFacilityItem.h"

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/FacilityTalentUtils.h"

namespace {

constexpr engine::Color kMainBg{196, 128, 70, 255};
constexpr engine::Color kOtherBg{70, 118, 170, 255};

}  // namespace

// The facility is kept by pointer for later refreshes and for the detail page, so it must stay
// valid. hintOff is stored first because Refresh reads it.
void UIFacilityItem::ShowProp(const QuickType::Prop* facility, bool hintOff) {
    prop = facility;
    noLevelUp = hintOff;
    Refresh();
}

// Also puts out the tap effect that OnPropClick lit, and does so before the early return, even
// when there is nothing to paint.
void UIFacilityItem::Refresh() {
    Home::SetActive(clickAnimator, false);
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!prop || !user || !config) return;
    const int32_t level = user->GetFacilityLevel(prop->Id);
    Home::SetText(txt_lv, Utils::FormatLanguage("UIFacilityItemScript1", level));
    Home::SetText(txt_name, Utils::GetLanguage(prop->Name.str()));
    // The price of the level held; a level the sheet has no row for reads as the top.
    const QuickType::PropUpgrades* row = config->GetPropUpgrades(prop->Id, level);
    // The upgrade price is on the row of the current level, unlike skin stars, whose price is on
    // the next level's row. Without a row both numbers are 0.
    const int32_t held = row ? user->GetMoneyNum(row->Money1) : 0;
    const int32_t price = row ? row->Money1Num() : 0;
    Home::SetText(txt_progress, FacilityTalentUi::HeldOf(held, price));
    if (auto* s = slider_progress.Get()) s->SetValueWithoutNotify(FacilityTalentUi::Progress(held, price));

    const QuickType::PropLevel* first = config->GetPropLevel(prop->Id, 1);
    // Unlocking is judged by the level 1 row whatever the level held; a facility without that row
    // counts as locked and keeps its previous icon.
    const bool unlocked = first && user->CheckUnlock(*first);
    if (first) FacilityTalentUi::SetIcon(img_icon.Get(), first->Icon.str());
    // A locked kind shows its picture greyed under the lock.
    if (auto* icon = img_icon.Get()) icon->greyScale = !unlocked;
    // The sign of Type picks the background, with 0 going to the other one, so exactly one of the
    // two is on.
    Home::SetActive(go_mainbg, prop->Type > 0);
    Home::SetActive(go_otherbg, prop->Type <= 0);
    Home::SetActive(go_unlock, unlocked);
    Home::SetActive(go_lock, !unlocked);

    // With noLevelUp set, the whole block is skipped, including the text for the top level, and
    // the arrow speaks for skins alone.
    if (!noLevelUp) {
        // top has to be tested before the money: without a row, held and price are both 0, and 0
        // >= 0 would pass as affordable.
        const bool top = !row || level >= config->GetMaxPropUpgradeLevel(prop->Id);
        // A locked kind cannot be upgraded yet: no hint for it.
        if (!top && held >= price) {
            // With 800 held and a price of 500 the arrow is settled here and skins are not
            // checked. With 300 held, control falls through to the skin test at the end.
            Home::SetActive(go_arrow, unlocked);
            return;
        }
        if (top) {
            // Replaces the amount and bar value written above; 1 is the end of the slider's range,
            // so the bar reads full.
            Home::SetText(txt_progress, Utils::GetLanguage("UIFacilityItemScript2"));
            if (auto* s = slider_progress.Get()) s->SetValueWithoutNotify(1);
        }
    }
    Home::SetActive(go_arrow, unlocked && user->CanFacilitySkinUpgrade(prop->Id));
}

// Repeats the unlock test of Refresh on current data, so a locked cell ignores the tap. The effect
// stays lit until the next Refresh.
void UIFacilityItem::OnPropClick() {
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    const QuickType::PropLevel* first = prop && config ? config->GetPropLevel(prop->Id, 1) : nullptr;
    if (!first || !user || !user->CheckUnlock(*first)) return;
    Home::SetActive(clickAnimator, true);
    Home::OpenUI("UIFacilityDetail", {prop});
}

// The event's argument is ignored: the cell repaints whichever facility levelled up. This wrapper
// exists to match the handler's int parameter.
void UIFacilityItem::OnFacilityLevelUp(int) { Refresh(); }

// listening_ keeps a repeated enable from subscribing twice, which would repaint twice for each
// event.
void UIFacilityItem::OnEnable() {
    EventManager* events = Home::Events();
    if (!events || listening_) return;
    listening_ = true;
    events->OnFacilityLevelUp += EventHandler<int>::Bind(this, &UIFacilityItem::OnFacilityLevelUp);
    events->OnFacilitySkinUnlock += EventHandler<>::Bind(this, &UIFacilityItem::Refresh);
    events->OnFacilitySkinLevelUp += EventHandler<>::Bind(this, &UIFacilityItem::Refresh);
    // Catches up on changes made while the cell was disabled and not listening; on the first
    // enable there is no facility yet.
    if (prop) Refresh();
}

// Must mirror the list in OnEnable: a handler added there needs its removal here.
void UIFacilityItem::OnDisable() {
    EventManager* events = Home::Events();
    if (!events || !listening_) return;
    listening_ = false;
    events->OnFacilityLevelUp -= EventHandler<int>::Bind(this, &UIFacilityItem::OnFacilityLevelUp);
    events->OnFacilitySkinUnlock -= EventHandler<>::Bind(this, &UIFacilityItem::Refresh);
    events->OnFacilitySkinLevelUp -= EventHandler<>::Bind(this, &UIFacilityItem::Refresh);
}

UIFacilityItem* UIFacilityItem::Build(engine::UINode parent, const std::string& name) {
    engine::UINode cell = parent.Empty(name).Size(Width, Height);
    // Kept inactive until the end of Build, so the cell becomes active only once its widgets are
    // assigned.
    cell.Active(false);
    auto* item = cell.go()->AddComponent<UIFacilityItem>();
    engine::Handle<UIFacilityItem> self(item);
    // The cell takes the tap over its whole face.
    cell.go()->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0};
    cell.go()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->OnPropClick();
    });
    const auto bg = [&](const char* n, engine::Color c) {
        engine::UINode b = cell.Panel(n, c).Stretch().Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
        b.RaycastTarget(false);
        return engine::Handle<engine::GameObject>(b.go());
    };
    item->go_mainbg = bg("go_mainbg", kMainBg);
    item->go_otherbg = bg("go_otherbg", kOtherBg);
    item->go_otherbg->SetActive(false);
    // The well spans 14 to 164 from the top and the icon 22 to 156, which leaves 8 above and below
    // it; the name starts at 168, just under the well.
    engine::UINode well =
        cell.Panel("well", {30, 24, 20, 90}).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -14);
    well.Size(Width - 36, 150).Sprite("Assets/Texture/UI/Common/panel.png").Sliced().RaycastTarget(false);
    engine::UINode icon =
        cell.Image("img_icon").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -22).Size(134, 134);
    icon.RaycastTarget(false);
    item->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode name_ =
        cell.Text("txt_name", "", 26).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -168).Size(-16, 40);
    name_.Align(engine::TextAnchor::MiddleCenter).Preset("Outline").Wrap(false);
    item->txt_name = engine::Handle<engine::Text>(name_.Get<engine::Text>());

    // Holds the level text, so switching this object off hides the level of a locked facility.
    engine::UINode unlock = cell.Empty("go_unlock").Stretch();
    item->go_unlock = engine::Handle<engine::GameObject>(unlock.go());
    engine::UINode lv = unlock.Text("txt_lv", "", 28, {255, 240, 170, 255}).Anchors({0, 1}, {0, 1}).Pivot({0, 1});
    lv.Pos(14, -12).Size(110, 40).Align(engine::TextAnchor::MiddleLeft).Preset("Outline");
    item->txt_lv = engine::Handle<engine::Text>(lv.Get<engine::Text>());

    // A slider serves as a plain progress bar: it takes no input and its handle is hidden.
    engine::UINode bar =
        cell.Slider("slider_progress", 0, 1, 0).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 22).Size(-36, 54);
    bar.Interactable(false).Sprite("Assets/Texture/UI/Common/bar_back.png").Sliced().Color({255, 255, 255, 255});
    bar.Child("Fill Area/Fill").Sprite("Assets/Texture/UI/Common/bar_fill.png").Sliced().Color({255, 255, 255, 255});
    bar.Child("Handle Slide Area").Active(false);
    item->slider_progress = engine::Handle<engine::Slider>(bar.Get<engine::Slider>());
    engine::UINode progress =
        bar.Text("txt_progress", "", 26).Stretch().Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    progress.Wrap(false);
    item->txt_progress = engine::Handle<engine::Text>(progress.Get<engine::Text>());
    // Money 1 of every upgrade is gold: its icon leads the bar.
    bar.Image("money", "Assets/Texture/Icon/Money/2.png")
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pos(-4, 0)
        .Size(50, 50)
        .RaycastTarget(false);

    engine::UINode arrow =
        cell.Image("go_arrow", "Assets/Texture/UI/Main/Facility/arrow_up.png").Anchors({1, 1}, {1, 1});
    arrow.Pivot({1, 1}).Pos(-8, -8).Size(62, 62).RaycastTarget(false);
    item->go_arrow = engine::Handle<engine::GameObject>(arrow.go());
    // Covers the cell but lets taps through to the button, so it is OnPropClick that refuses a
    // locked facility.
    engine::UINode lock = cell.Panel("go_lock", {10, 10, 16, 150}).Stretch(6, 6, 6, 6).RaycastTarget(false);
    lock.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    lock.Image("lock", "Assets/Texture/UI/lock.png").Pos(0, 50).Size(90, 90).RaycastTarget(false);
    item->go_lock = engine::Handle<engine::GameObject>(lock.go());
    engine::UINode tap =
        cell.Image("clickAnimator", "Assets/Texture/Effect/ui_getEquip.png").Stretch().RaycastTarget(false);
    tap.Active(false);
    item->clickAnimator = engine::Handle<engine::GameObject>(tap.go());
    cell.Active(true);
    return item;
}

/*
 * Shows the skins of one facility and lets the user select, unlock, use and upgrade them.
 * UpdateSkinData rebuilds the list of cells and selects the skin in use; RefreshShow must follow
 * it to draw the selected skin, its stars, its level rows and the buttons that apply. Selecting a
 * cell changes selectSkin, from which RefreshShow derives propSkin, level and maxLevel for the
 * click handlers. Unlock and upgrade taps pass a request to UserData, and the redraw happens in
 * the handlers of the two skin events, which are subscribed while the component is enabled.
 */
#include "ui/progression/UIFacilityDetailSkin.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"
#include "engine/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UITweens.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/FacilityTalentUtils.h"

namespace {

// Gap between level rows, shared by the layout in Build and the row step in ScrollToLevel; the two
// must agree.
constexpr float kPropertySpacing = 8;

// Used for the transparent tip buttons. An inactive one lets the tap through to the real button
// below it, so it has to be switched off when the price can be paid.
void SetButton(engine::Button* button, bool on) {
    if (!button) return;
    button->SetInteractable(on);
    button->gameObject()->SetActive(on);
}

}  // namespace

// Stores the facility and rebuilds the cells, without drawing the preview or the buttons. The old
// cells are removed before the null checks, so a null facility leaves an empty list and not the
// skins of the previous one.
void UIFacilityDetailSkin::UpdateSkinData(const QuickType::Prop* facility) {
    prop = facility;
    if (auto* star = goStar.Get()) {
        // goStar is the template that RefreshStars copies. It stays hidden with its highlight off,
        // so that new copies start in that state.
        star->SetActive(false);
        if (engine::GameObject* glow = star->FindChild("highlight")) glow->SetActive(false);
    }
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    for (auto& cell : skinItemList)
        if (auto* c = cell.Get()) engine::Object::Destroy(c->gameObject());
    skinItemList.clear();
    if (!prop || !user || !config) return;
    // The selection starts at the skin in use. From here on selectSkin is what the user looks at
    // and may differ from it.
    selectSkin = user->GetFacilitySelectSkin(prop->Id);
    engine::Handle<UIFacilityDetailSkin> self(this);
    engine::GameObject* content = transSkinItemContent.Get();
    if (!content) return;
    for (const QuickType::PropSkin* skin : config->GetAllPropSkinByPropId(prop->Id)) {
        UIFacilityDetailSkinItem* cell =
            UIFacilityDetailSkinItem::Build(engine::UIBuilder::Wrap(content), std::to_string(skin->SkinId));
        // The cell reports its skin id through a Handle, so a late tap does nothing once the tab
        // is gone.
        cell->SetData(skin, [self](int32_t id) {
            if (auto* s = self.Get()) s->OnSkinSelect(id);
        });
        cell->SetSelect(skin->SkinId == selectSkin);
        skinItemList.emplace_back(cell);
    }
}

// Draws the selected skin. `isInit` is true when a skin has just been selected and false after a
// star was gained; it is handed through to the level rows. If the config does not know the skin,
// propSkin becomes null and the method returns, and the unlock, upgrade and tip taps then do
// nothing.
void UIFacilityDetailSkin::RefreshShow(bool isInit) {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    propSkin = config ? config->GetPropSkin(selectSkin) : nullptr;
    if (!propSkin || !user || !prop) return;
    // Both values are stored in members before the stars and rows are drawn, because RefreshStars,
    // RefreshProperties, ScrollToLevel and the upgrade tap read them from there.
    level = user->GetFacilitySkinLevel(selectSkin);
    maxLevel = config->GetPropSkinMaxLevel(selectSkin);
    // The preview: the skin's own picture in its quality frame.
    FacilityTalentUi::SetIcon(rawSkin.Get(), propSkin->Icon.str());
    // A quality without an entry clears the frame, so the one of the previously shown skin does
    // not remain.
    const auto frame = Constants::MoneyQuality.find(propSkin->Quality);
    if (auto* q = imgQuality.Get()) q->SetSpriteKey(frame != Constants::MoneyQuality.end() ? frame->second : "");
    Home::SetText(txtName, Utils::GetLanguage(propSkin->Name.str()));

    const bool unlocked = user->IsFacilitySkinUnlock(selectSkin);
    // Stars and description share one place on the tab: an owned skin shows its stars, a locked
    // one its description. goUnlock and goLock hold the matching sets of buttons and are switched
    // in the same way.
    if (unlocked) {
        if (auto* d = txtDesc.Get()) d->gameObject()->SetActive(false);
        Home::SetActive(transStarRoot, true);
        RefreshStars();
        Home::SetActive(goLock, false);
        Home::SetActive(goUnlock, true);
        const bool inUse = user->GetFacilitySelectSkin(prop->Id) == selectSkin;
        Home::SetActive(goUsing, inUse);
        Home::SetActive(goCanUse, !inUse);
        // The next star's row holds its price. With maxLevel 5, level 4 looks up row 5, while
        // level 5 gives null; a row absent from the config also gives null, and both cases show
        // the max button.
        const QuickType::PropSkinLevel* next =
            level < maxLevel ? config->GetPropSkinLevel(selectSkin, level + 1) : nullptr;
        if (next) {
            if (auto* b = btnMax.Get()) b->gameObject()->SetActive(false);
            if (auto* b = btnUpgrade.Get()) b->gameObject()->SetActive(true);
            FacilityTalentUi::SetIcon(imgUpgradeMoney.Get(), FacilityTalentUi::MoneyIcon(next->MoneyId));
            const int32_t held = user->GetMoneyNum(next->MoneyId);
            Home::SetText(txtUpgradeMoney, FacilityTalentUi::HeldOf(held, next->MoneyNum));
            // Holding exactly the price is enough: 30 of 30 can be paid, 29 of 30 greys the button
            // and puts the tip button over it.
            const bool affordable = held >= next->MoneyNum;
            Home::SetUsable(btnUpgrade.Get(), affordable);
            SetButton(btnUpgradeTips.Get(), !affordable);
        } else {
            if (auto* b = btnMax.Get()) b->gameObject()->SetActive(true);
            if (auto* b = btnUpgrade.Get()) b->gameObject()->SetActive(false);
            // The tip button must go too, as it lies on the same spot as the max button and would
            // take its taps.
            SetButton(btnUpgradeTips.Get(), false);
        }
    } else {
        if (auto* d = txtDesc.Get()) {
            d->gameObject()->SetActive(true);
            d->SetText(Utils::GetLanguage(propSkin->Desc.str()));
        }
        Home::SetActive(transStarRoot, false);
        Home::SetActive(goLock, true);
        Home::SetActive(goUnlock, false);
        // UnlockType 2 is sold as a store product: the button shows the localized price and stays
        // usable, since no held amount has to be compared. Other types are paid with a money from
        // the user's account and use the same grey button and tip as an upgrade.
        if (propSkin->UnlockType == 2) {
            Home::SetUsable(btnUnlock.Get(), true);
            SetButton(btnUnlockTips.Get(), false);
            Home::SetActive(goUnlockBuy, true);
            Home::SetText(txtPurchase, CorvaneBrume::GetLocalizedProductPrice(propSkin->ProductId.str()));
            Home::SetActive(goUnlockMoney, false);
        } else {
            FacilityTalentUi::SetIcon(imgUnlockMoney.Get(), FacilityTalentUi::MoneyIcon(propSkin->MoneyId));
            const int32_t held = user->GetMoneyNum(propSkin->MoneyId);
            Home::SetText(txtUnlockMoney, FacilityTalentUi::HeldOf(held, propSkin->MoneyNum));
            Home::SetActive(goUnlockBuy, false);
            Home::SetActive(goUnlockMoney, true);
            const bool affordable = held >= propSkin->MoneyNum;
            Home::SetUsable(btnUnlock.Get(), affordable);
            SetButton(btnUnlockTips.Get(), !affordable);
        }
    }
    // Runs for locked skins as well, so their star levels can be read before unlocking.
    RefreshProperties(isInit);
}

// Keeps one row of star objects for all the skins. Copies are added until there are maxLevel of
// them and are not removed again; those beyond the current skin's maximum are hidden.
void UIFacilityDetailSkin::RefreshStars() {
    engine::GameObject* root = transStarRoot.Get();
    engine::GameObject* templ = goStar.Get();
    if (!root || !templ) return;
    while (static_cast<int32_t>(starList.size()) < maxLevel) starList.emplace_back(engine::Instantiate(templ, root));
    // After a skin with 5 stars, one with maxLevel 3 and level 2 hides indexes 3 and 4, shows 0 to
    // 2 and lights 0 and 1.
    for (size_t i = 0; i < starList.size(); ++i) {
        engine::GameObject* star = starList[i].Get();
        if (!star) continue;
        star->SetActive(static_cast<int32_t>(i) < maxLevel);
        if (engine::GameObject* on = star->FindChild("on")) on->SetActive(static_cast<int32_t>(i) < level);
    }
}

// The star objects are shared between skins, so a highlight has to be cleared when another skin is
// selected or it would show on the wrong one.
void UIFacilityDetailSkin::HideHighlights() {
    for (auto& star : starList)
        if (auto* s = star.Get())
            if (engine::GameObject* glow = s->FindChild("highlight")) glow->SetActive(false);
}

// `star` counts from 1, like the level: star 3 is starList[2]. A value of 0 or beyond the list is
// ignored.
void UIFacilityDetailSkin::ShowHighlight(int32_t star) {
    if (star < 1 || star > static_cast<int32_t>(starList.size())) return;
    if (auto* s = starList[static_cast<size_t>(star - 1)].Get())
        if (engine::GameObject* glow = s->FindChild("highlight")) glow->SetActive(true);
}

// Fills one row per level of the selected skin. Rows are created when the list is too short and
// reused by position, so selecting another skin does not rebuild them.
void UIFacilityDetailSkin::RefreshProperties(bool isInit) {
    const ConfigManager* config = Home::Config();
    engine::GameObject* content = transPropertyContent.Get();
    if (!config || !content) return;
    const auto rows = config->GetPropSkinLevels(selectSkin);
    // Starts at the number of rows already there: with 3 present and 5 needed, "level4" and
    // "level5" are added.
    for (size_t i = propertyItemList.size(); i < rows.size(); ++i)
        propertyItemList.emplace_back(
            UIFacilityDetailSkinProperty::Build(engine::UIBuilder::Wrap(content), "level" + std::to_string(i + 1)));
    for (size_t i = 0; i < propertyItemList.size(); ++i) {
        UIFacilityDetailSkinProperty* view = propertyItemList[i].Get();
        if (!view) continue;
        // Rows left over from a skin with more levels are hidden and get no data, as rows[i] would
        // be out of range for them.
        const bool used = i < rows.size();
        view->gameObject()->SetActive(used);
        if (used) view->RefreshData(rows[i], level, isInit);
    }
}

void UIFacilityDetailSkin::RefreshUsingMarks() {
    for (auto& cell : skinItemList)
        if (auto* c = cell.Get()) c->RefreshUsing();
}

void UIFacilityDetailSkin::MoveProperty() { StartRoutine(ScrollToLevel()); }

// Waits for the end of the frame so that rows shown or added in this frame have been laid out. The
// level itself serves as the number of rows reached, and it is read after the wait.
engine::Routine UIFacilityDetailSkin::ScrollToLevel() {
    co_await engine::WaitForEndOfFrame();
    FacilityTalentUi::ScrollToReached(transPropertyContent.Get(), transPropertySize.Get(), level, PROPERTY_PADDING_TOP,
                                      UIFacilityDetailSkinProperty::Height + kPropertySpacing);
}

// Selects a skin to look at; the skin in use stays as it is until OnClickUse. selectSkin has to be
// set before RefreshShow, which reads everything from it. OnSkinUnlock calls this too, to redraw
// the same skin as an owned one.
void UIFacilityDetailSkin::OnSkinSelect(int32_t skinId) {
    for (auto& cell : skinItemList)
        if (auto* c = cell.Get()) c->SetSelect(c->SkinId() == skinId);
    selectSkin = skinId;
    RefreshShow(true);
    HideHighlights();
    MoveProperty();
    Home::PlaySound("ui_select");
}

// Puts the selected skin into use, provided it is unlocked. The choice is stored before the cells
// are told to refresh their marks. A full RefreshShow is not needed, because just the mark and the
// use button change places.
void UIFacilityDetailSkin::OnClickUse() {
    UserData* user = Home::User();
    if (!user || !prop || !user->IsFacilitySkinUnlock(selectSkin)) return;
    user->SetFacilitySelectSkin(prop->Id, selectSkin);
    RefreshUsingMarks();
    Home::SetActive(goUsing, true);
    Home::SetActive(goCanUse, false);
    Home::PlaySound("ui_skin");
}

// Passes the request on for both kinds of unlocking and changes nothing on screen. The tab is
// redrawn by OnSkinUnlock when the event arrives.
void UIFacilityDetailSkin::OnClickUnlock() {
    if (UserData* user = Home::User(); user && propSkin) user->TryFacilitySkinUnlock(propSkin->SkinId);
}

// Compares the money again at the time of the tap, because the tab does not listen for money
// changes and the button may be older than the amount. If the price can be paid by now, no tip
// appears.
void UIFacilityDetailSkin::OnClickUnlockTips() {
    const UserData* user = Home::User();
    if (!user || !propSkin || propSkin->UnlockType != 1 || user->GetMoneyNum(propSkin->MoneyId) >= propSkin->MoneyNum)
        return;
    FacilityTalentUi::RefuseWant(propSkin->MoneyId);
}

// Hands over the level the tab was drawn with, and does nothing at the top level. The new star
// appears through OnLevelUp, not here.
void UIFacilityDetailSkin::OnClickUpgrade() {
    UserData* user = Home::User();
    if (user && propSkin && level < maxLevel) user->FacilitySkinLevelUp(propSkin->SkinId, level);
}

// Looks up the price of the next star again. With no such row, or with enough money by now, the
// tap has no effect.
void UIFacilityDetailSkin::OnClickUpgradeTips() {
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    const QuickType::PropSkinLevel* next =
        config && propSkin ? config->GetPropSkinLevel(propSkin->SkinId, level + 1) : nullptr;
    if (!user || !next || user->GetMoneyNum(next->MoneyId) >= next->MoneyNum) return;
    FacilityTalentUi::RefuseWant(next->MoneyId);
}

// Nothing is left to buy at the top level, so the tap just shows a text.
void UIFacilityDetailSkin::OnClickMax() { Home::Tip(Utils::GetLanguage("UIFacilitySkin2")); }

// Handler of the unlock event. The event brings no skin id, so the selected skin is the one
// redrawn.
void UIFacilityDetailSkin::OnSkinUnlock() {
    OnSkinSelect(selectSkin);
    RefreshUsingMarks();
    if (UserData* user = Home::User(); user && prop) {
        const bool inUse = user->GetFacilitySelectSkin(prop->Id) == selectSkin;
        Home::SetActive(goUsing, inUse);
        Home::SetActive(goCanUse, !inUse);
    }
    Home::PlaySound("ui_skin");
    // The unlock may have spent money, so the costs on all cells are refreshed, not just those of
    // the new skin.
    for (auto& cell : skinItemList)
        if (auto* c = cell.Get()) c->RefreshCost();
    Home::PlaySound("ui_reward");
}

// Handler of the star event. RefreshShow comes first because it reloads `level`: going from 2 to 3
// stars, ShowHighlight then gets 3 and lights the star just gained, where the old value would
// light the one before it. The scroll needs the new level as well.
void UIFacilityDetailSkin::OnLevelUp() {
    RefreshShow(false);
    ShowHighlight(level);
    for (auto& cell : skinItemList)
        if (auto* c = cell.Get()) c->RefreshCost();
    MoveProperty();
    Home::PlaySound("ui_starUp");
}

// The flag prevents a second subscription, which would run each handler twice per event.
void UIFacilityDetailSkin::OnEnable() {
    EventManager* events = Home::Events();
    if (!events || listening_) return;
    listening_ = true;
    events->OnFacilitySkinUnlock += EventHandler<>::Bind(this, &UIFacilityDetailSkin::OnSkinUnlock);
    events->OnFacilitySkinLevelUp += EventHandler<>::Bind(this, &UIFacilityDetailSkin::OnLevelUp);
}

// Takes off both bindings that OnEnable added, so a hidden tab neither redraws nor plays sounds
// when a skin changes.
void UIFacilityDetailSkin::OnDisable() {
    EventManager* events = Home::Events();
    if (!events || !listening_) return;
    listening_ = false;
    events->OnFacilitySkinUnlock -= EventHandler<>::Bind(this, &UIFacilityDetailSkin::OnSkinUnlock);
    events->OnFacilitySkinLevelUp -= EventHandler<>::Bind(this, &UIFacilityDetailSkin::OnLevelUp);
}

// Creates the widgets from top to bottom and stores handles to those the other methods change.
// Several pairs share one place, and RefreshShow decides which of the two is seen.
UIFacilityDetailSkin* UIFacilityDetailSkin::Build(engine::UINode parent) {
    engine::UINode root = parent.Empty("goSkin").Stretch();
    auto* panel = root.go()->AddComponent<UIFacilityDetailSkin>();
    engine::Handle<UIFacilityDetailSkin> self(panel);
    // Wraps a method as a click handler around a Handle instead of a raw pointer, so a click after
    // the tab is destroyed is dropped.
    const auto on = [self](void (UIFacilityDetailSkin::*fn)()) {
        return [self, fn] {
            if (auto* s = self.Get()) (s->*fn)();
        };
    };

    // The selected skin.
    engine::UINode frame =
        root.Image("imgQuality").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -20).Size(330, 330);
    frame.Sliced().RaycastTarget(false);
    panel->imgQuality = engine::Handle<engine::UIImage>(frame.Get<engine::UIImage>());
    engine::UINode preview = frame.Image("rawSkin").Stretch(34, 34, 34, 34).RaycastTarget(false);
    panel->rawSkin = engine::Handle<engine::UIImage>(preview.Get<engine::UIImage>());
    engine::UINode name = root.Text("txtName", "", 44, {255, 236, 160, 255}).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    // The frame ends at 20 + 330 = 350 below the top, so the name starts just under it at 356.
    name.Pos(0, -356).Size(-40, 60).Align(engine::TextAnchor::MiddleCenter).Preset("Outline").Wrap(false);
    panel->txtName = engine::Handle<engine::Text>(name.Get<engine::Text>());
    engine::UINode stars =
        root.Row("transStarRoot", 6).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -420).Size(600, 56);
    // The row leaves the size of its children alone, so the copied stars keep the 54 x 54 of the
    // template.
    stars.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::MiddleCenter);
    panel->transStarRoot = engine::Handle<engine::GameObject>(stars.go());
    // The template hangs under the root and not under the star row, so the row holds nothing but
    // copies. Its children "on" and "highlight" are looked up by name and must keep these names.
    engine::UINode star =
        root.Image("goStar", "Assets/Texture/Game/choose/star_off.png").Size(54, 54).RaycastTarget(false);
    star.Image("on", "Assets/Texture/Game/choose/star_on.png").Stretch().RaycastTarget(false);
    star.Image("highlight", "Assets/Texture/Effect/ui_getEquip.png")
        .Stretch(-16, -16, -16, -16)
        .RaycastTarget(false)
        .Active(false);
    star.Active(false);
    panel->goStar = engine::Handle<engine::GameObject>(star.go());
    // Starts at the same height as the star row, which is hidden while this text is shown.
    engine::UINode desc =
        root.Text("txtDesc", "", 30).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -420).Size(-80, 60);
    desc.Align(engine::TextAnchor::MiddleCenter).Wrap(true).Preset("Outline");
    panel->txtDesc = engine::Handle<engine::Text>(desc.Get<engine::Text>());

    // The skins of the facility.
    engine::UINode list =
        root.ScrollView("skinList", false, true).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -490);
    // The list ends 490 + 280 = 770 below the top, which leaves 20 before the level rows that
    // start at 790.
    list.Size(-40, 280).Color({0, 0, 0, 60});
    engine::UINode cells = list.Child("Viewport/Content");
    // Anchored and pivoted at the left edge, so the content grows to the right as its width is
    // fitted to the cells.
    cells.Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f});
    cells.go()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(18);
    cells.Padding(16, 16, 14, 14).ControlChildSize(false, false).ExpandChildren(false, false).FitContent(true, false);
    cells.ChildAlignment(engine::TextAnchor::MiddleLeft);
    panel->transSkinItemContent = engine::Handle<engine::GameObject>(cells.go());

    // The star levels.
    engine::UINode levels = root.ScrollView("transPropertySize").Stretch(20, 230, 20, 790);
    // The bottom inset of 230 given above keeps the rows clear of the button blocks, which are 210
    // high.
    levels.Color({0, 0, 0, 70});
    panel->transPropertySize = levels.rect();
    engine::UINode content = levels.Child("Viewport/Content");
    content.go()->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(kPropertySpacing);
    // The top padding is the constant ScrollToLevel passes on; a different number here would shift
    // the scroll target.
    content.Padding(10, 10, static_cast<int>(PROPERTY_PADDING_TOP), 10)
        .ControlChildSize(true, true)
        .ExpandChildren(true, false);
    content.FitContent(false, true);
    panel->transPropertyContent = engine::Handle<engine::GameObject>(content.go());

    // The buttons of an owned skin.
    engine::UINode owned = root.Empty("goUnlock").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 210);
    panel->goUnlock = engine::Handle<engine::GameObject>(owned.go());
    // The name ends in an underscore because `using` is a keyword. The text takes the same place
    // as the goCanUse button, and one of them is shown at a time.
    engine::UINode using_ = owned.Text("goUsing", "", 44, {150, 235, 130, 255}).Key("UIFacilityDetailSkin1");
    using_.Pos(-250, 0).Size(440, 140).Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    panel->goUsing = engine::Handle<engine::GameObject>(using_.go());
    engine::UINode use =
        Home::Button(owned, "goCanUse", "UIFacilityDetailSkin2", {255, 255, 255, 255}).Pos(-250, 0).Size(440, 140);
    use.Sprite("Assets/Texture/UI/Common/button_blue.png").Child("Label").FontSize(46);
    use.OnClick(on(&UIFacilityDetailSkin::OnClickUse));
    panel->goCanUse = engine::Handle<engine::GameObject>(use.go());
    // The two halves of the block are 440 wide with centres 500 apart, which leaves a gap of 60
    // between them.
    engine::UINode upgrade =
        Home::Button(owned, "btnUpgrade", "UIFacilityDetailSkin3", {255, 255, 255, 255}).Pos(250, 0);
    upgrade.Size(440, 140).Sprite("Assets/Texture/UI/Common/button_orange.png");
    // The label is kept 60 above the bottom edge to leave a strip for the icon and the price.
    upgrade.Child("Label").FontSize(42).Stretch(0, 60, 0, 0);
    upgrade.OnClick(on(&UIFacilityDetailSkin::OnClickUpgrade));
    // The icon ends 50 left of the centre and the price begins 44 left of it, so they stay 6 apart
    // however long the price is.
    engine::UINode upMoney =
        upgrade.Image("imgUpgradeMoney").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({1, 0}).Pos(-50, 10).Size(52, 52);
    upMoney.RaycastTarget(false);
    panel->imgUpgradeMoney = engine::Handle<engine::UIImage>(upMoney.Get<engine::UIImage>());
    engine::UINode upPrice =
        upgrade.Text("txtUpgradeMoney", "", 32).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0, 0}).Pos(-44, 10);
    upPrice.Size(200, 52).Align(engine::TextAnchor::MiddleLeft).Preset("Outline").Wrap(false);
    panel->txtUpgradeMoney = engine::Handle<engine::Text>(upPrice.Get<engine::Text>());
    panel->btnUpgrade = engine::Handle<engine::Button>(upgrade.Get<engine::Button>());
    // Invisible and placed exactly over btnUpgrade, after which it is created; it takes the taps
    // while the next star cannot be paid. Its position and size must follow those of the button.
    engine::UINode upTips = owned.Button("btnUpgradeTips", "", {0, 0, 0, 0}).Pos(250, 0).Size(440, 140);
    upTips.Child("Label").Active(false);
    upTips.OnClick(on(&UIFacilityDetailSkin::OnClickUpgradeTips));
    panel->btnUpgradeTips = engine::Handle<engine::Button>(upTips.Get<engine::Button>());
    // Occupies the place of btnUpgrade and replaces it when there is no next star.
    engine::UINode max =
        Home::Button(owned, "btnMax", "UIFacilityItemScript2", {255, 255, 255, 255}).Pos(250, 0).Size(440, 140);
    max.Sprite("Assets/Texture/UI/Common/button_grey.png").Child("Label").FontSize(48);
    max.OnClick(on(&UIFacilityDetailSkin::OnClickMax));
    panel->btnMax = engine::Handle<engine::Button>(max.Get<engine::Button>());

    // The buttons of a skin not owned yet.
    engine::UINode locked = root.Empty("goLock").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 210);
    panel->goLock = engine::Handle<engine::GameObject>(locked.go());
    engine::UINode unlock =
        Home::Button(locked, "btnUnlock", "UIFacilityDetailSkin4", {255, 255, 255, 255}).Size(560, 150);
    unlock.Sprite("Assets/Texture/UI/Common/button_green.png").Child("Label").FontSize(44).Stretch(0, 64, 0, 0);
    unlock.OnClick(on(&UIFacilityDetailSkin::OnClickUnlock));
    panel->btnUnlock = engine::Handle<engine::Button>(unlock.Get<engine::Button>());
    // The store price and the money price use the same strip at the bottom of the unlock button;
    // UnlockType selects which is active.
    engine::UINode buy = unlock.Empty("goUnlockBuy").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 10).Size(0, 56);
    engine::UINode price =
        buy.Text("txtPurchase", "", 38).Stretch().Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    panel->txtPurchase = engine::Handle<engine::Text>(price.Get<engine::Text>());
    panel->goUnlockBuy = engine::Handle<engine::GameObject>(buy.go());
    engine::UINode money =
        unlock.Empty("goUnlockMoney").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 10).Size(0, 56);
    engine::UINode moneyIcon =
        money.Image("imgUnlockMoney").Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pivot({1, 0.5f}).Pos(-60, 0);
    moneyIcon.Size(54, 54).RaycastTarget(false);
    panel->imgUnlockMoney = engine::Handle<engine::UIImage>(moneyIcon.Get<engine::UIImage>());
    engine::UINode moneyText =
        money.Text("txtUnlockMoney", "", 34).Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pivot({0, 0.5f});
    moneyText.Pos(-52, 0).Size(260, 54).Align(engine::TextAnchor::MiddleLeft).Preset("Outline").Wrap(false);
    panel->txtUnlockMoney = engine::Handle<engine::Text>(moneyText.Get<engine::Text>());
    panel->goUnlockMoney = engine::Handle<engine::GameObject>(money.go());
    // Covers btnUnlock in the same way, with the same size of 560 x 150, and is active while the
    // money for the unlock is short.
    engine::UINode unlockTips = locked.Button("btnUnlockTips", "", {0, 0, 0, 0}).Size(560, 150);
    unlockTips.Child("Label").Active(false);
    unlockTips.OnClick(on(&UIFacilityDetailSkin::OnClickUnlockTips));
    panel->btnUnlockTips = engine::Handle<engine::Button>(unlockTips.Get<engine::Button>());
    return panel;
}

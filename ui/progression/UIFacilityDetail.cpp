/*
 * Shows one facility on an upgrade panel (tab 1) and, for some facilities, a skin panel (tab 2).
 * UpdateData hands the prop to the panels and then opens tab 1 through OnTabChanged, the same path
 * a tap takes. While the screen is enabled, level and skin events refresh the red dots on the
 * tabs. SkinsShown decides whether the tab switch and its dots matter at all.
 */
#include "ui/progression/UIFacilityDetail.h"

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"

namespace {

constexpr int32_t kBarracks = 1;

}  // namespace

// Needs a prop, an open dice activity and a prop of the barracks type. It is evaluated anew on
// each call, so the event handlers follow the activity's current state.
bool UIFacilityDetail::SkinsShown() const {
    return prop && GameLanuch::diceActivityConfig.Open && prop->Type == kBarracks;
}

void UIFacilityDetail::UpdateData(const ParamArray& param) {
    // ParamAt gives a pointer to the argument, which is itself a pointer, hence the two levels.
    // Without the argument prop becomes null, and the facility panel is told so too.
    const auto* const* facility = ParamAt<const QuickType::Prop*>(param, 0);
    prop = facility ? *facility : nullptr;
    if (auto* panel = goFacility.Get()) panel->UpdateFacilityData(prop);
    const bool skins = SkinsShown();
    Home::SetActive(swTab, skins);
    if (skins) {
        if (auto* panel = goSkin.Get()) panel->UpdateSkinData(prop);
        RefreshFacilityRedDot(prop->Id);
        RefreshSkinRedDot();
    }
    // The flag mutes the selection sound while the screen picks its first tab by itself. The
    // panels must have their data by now, because OnTabChanged has them show it.
    initialising_ = true;
    OnTabChanged(1);
    initialising_ = false;
}

void UIFacilityDetail::OnTabChanged(int id) {
    if (!initialising_) PlaySound("ui_select");
    tab = id;
    UIFacilityDetailFacility* facility = goFacility.Get();
    UIFacilityDetailSkin* skin = goSkin.Get();
    Home::SetActive(tabSelect1, id == 1);
    Home::SetActive(tabSelect2, id == 2);
    // A tab counts only if its panel exists. Any other id, or a missing panel, falls through to
    // the last branch, which hides whatever is there.
    if (id == 2 && skin) {
        if (facility) facility->gameObject()->SetActive(false);
        skin->gameObject()->SetActive(true);
        if (prop) Home::SetText(txtTitle, Utils::GetLanguage(prop->SkinTitle.str()));
        skin->RefreshShow(true);
        skin->MoveProperty();
    } else if (id == 1 && facility) {
        facility->gameObject()->SetActive(true);
        if (skin) skin->gameObject()->SetActive(false);
        if (prop) Home::SetText(txtTitle, Utils::GetLanguage(prop->Name.str()));
        facility->ShowFacility();
        facility->MoveProperty();
    } else {
        if (facility) facility->gameObject()->SetActive(false);
        if (skin) skin->gameObject()->SetActive(false);
    }
}

// The event's argument is ignored: whichever facility levelled up, the dot is worked out again for
// the one on display. SkinsShown has already ruled out a null prop, which the dereference below
// relies on.
void UIFacilityDetail::RefreshFacilityRedDot(int) {
    const UserData* user = Home::User();
    if (!SkinsShown() || !user) return;
    Home::SetActive(goFacilityRedRot, user->FacilityCanUpgrade(prop->Id, prop));
}

void UIFacilityDetail::RefreshSkinRedDot() {
    const UserData* user = Home::User();
    if (!SkinsShown() || !user) return;
    Home::SetActive(goSkinRedRot, user->CanFacilitySkinUpgrade(prop->Id));
}

void UIFacilityDetail::OnEnable() {
    PlaySound("ui_tips");
    EventManager* events = Home::Events();
    // listening_ prevents a second subscription if the screen is enabled again without having
    // unsubscribed; a doubled handler would run twice per event.
    if (!events || listening_) return;
    listening_ = true;
    events->OnFacilityLevelUp += EventHandler<int>::Bind(this, &UIFacilityDetail::RefreshFacilityRedDot);
    events->OnFacilitySkinUnlock += EventHandler<>::Bind(this, &UIFacilityDetail::RefreshSkinRedDot);
    events->OnFacilitySkinLevelUp += EventHandler<>::Bind(this, &UIFacilityDetail::RefreshSkinRedDot);
}

void UIFacilityDetail::OnDisable() {
    EventManager* events = Home::Events();
    if (!events || !listening_) return;
    listening_ = false;
    // Each removal rebuilds the same pairing of object and method that OnEnable added, so the two
    // lists have to stay in step. The handlers hold a plain this pointer, so one left behind could
    // be called after the screen is gone.
    events->OnFacilityLevelUp -= EventHandler<int>::Bind(this, &UIFacilityDetail::RefreshFacilityRedDot);
    events->OnFacilitySkinUnlock -= EventHandler<>::Bind(this, &UIFacilityDetail::RefreshSkinRedDot);
    events->OnFacilitySkinLevelUp -= EventHandler<>::Bind(this, &UIFacilityDetail::RefreshSkinRedDot);
}

engine::GameObject* UIFacilityDetail::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIFacilityDetail>();
    screen->layer = 2;
    engine::Handle<UIFacilityDetail> self(screen);
    root.Panel("Background", {48, 58, 84, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    engine::UINode header =
        root.Panel("Header", {120, 78, 46, 255}).Top(150).Sprite("Assets/Texture/UI/Common/bar.png").Sliced();
    engine::UINode title =
        header.Text("txtTitle", "", 56).Stretch(120, 0, 120, 0).Align(engine::TextAnchor::MiddleCenter);
    title.Preset("Outline").Wrap(false);
    screen->txtTitle = engine::Handle<engine::Text>(title.Get<engine::Text>());
    Home::CloseButton(header, screen).Pos(-20, -30).Size(100, 90);

    // The tab switch: upgrade (1) and skins (2).
    engine::UINode tabs = root.Empty("swTab").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -160).Size(-40, 110);
    screen->swTab = engine::Handle<engine::GameObject>(tabs.go());
    // The ids 1 and 2 are the values OnTabChanged expects. Buttons 490 wide centred at -255 and
    // 255 leave 20 between them.
    for (int id = 1; id <= 2; ++id) {
        const float x = id == 1 ? -255.0f : 255.0f;
        engine::UINode tab = Home::Button(tabs, "tab" + std::to_string(id),
                                          id == 1 ? "UIFacilityDetail1" : "UIFacilityDetail2", {90, 100, 130, 255})
                                 .Pos(x, 0)
                                 .Size(490, 100);
        tab.Child("Label").FontSize(40);
        // Captures the id by value, since the loop variable is gone by the time of a tap, and a
        // handle in case the screen is gone too.
        tab.OnClick([self, id] {
            if (auto* s = self.Get()) s->OnTabChanged(id);
        });
        engine::UINode mark =
            tab.Panel("select", {255, 210, 80, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-30, 10);
        mark.RaycastTarget(false);
        // Dots start hidden and appear only through the refresh methods, whereas the selection
        // marks are set by the first OnTabChanged.
        engine::UINode dot =
            tab.Image("redDot", "Assets/Texture/UI/red_dot.png").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-6, -6);
        dot.Size(36, 36).RaycastTarget(false).Active(false);
        (id == 1 ? screen->tabSelect1 : screen->tabSelect2) = engine::Handle<engine::GameObject>(mark.go());
        (id == 1 ? screen->goFacilityRedRot : screen->goSkinRedRot) = engine::Handle<engine::GameObject>(dot.go());
    }

    // The top inset of 280 leaves 10 below the tab strip, which ends at 160 + 110 = 270. It stays
    // the same when the strip is hidden.
    engine::UINode body = root.Panel("Body", {30, 36, 56, 150})
                              .Stretch(20, 30, 20, 280)
                              .Sprite("Assets/Texture/UI/Common/panel_dark.png");
    body.Sliced();
    screen->goFacility = engine::Handle<UIFacilityDetailFacility>(UIFacilityDetailFacility::Build(body));
    screen->goSkin = engine::Handle<UIFacilityDetailSkin>(UIFacilityDetailSkin::Build(body));
    // Both panels fill the same body, so one has to start hidden.
    screen->goSkin->gameObject()->SetActive(false);
    return root.go();
}

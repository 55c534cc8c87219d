/*
 * Runs the settings screen and the language picker. Switches write straight to the player data and
 * Refresh reads it back, so the screen holds no copy of a setting; Refresh also decides from the
 * log-in state which account buttons appear. Account work such as binding, deletion and restoring
 * purchases finishes later, so its callbacks either hold a handle to the screen or do not touch it
 * at all. The close button and the three switches are wired in Show and unwired in OnDisable, with
 * shown_ keeping the two in step, while the other buttons are wired once in Build.
 */
#include "ui/home/UISetting.h"

#include <algorithm>

#include "config/Constants.h"
#include "core/GameLanuch.h"
#include "core/LocalizationManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SystemServices.h"
#include "engine/ui/UIBuilder.h"
#include "online/NakamaManager.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "ui/common/UIMessageBox.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UILogin.h"
#include "ui/home/UIMain.h"
#include "ui/home/UIWaiting.h"

namespace {

// A missing manager counts as logged out.
bool LoggedIn() {
    auto manager = NakamaManager::Instance();
    return manager && manager->IsLoggedIn();
}

// Shows one of two child panels, "root/open" or "root/close". These names are set by the toggle
// helper in Build and must stay the same in both places.
void ShowSwitch(const engine::Handle<engine::Button>& button, bool on) {
    auto* b = button.Get();
    if (!b) return;
    if (auto* open = b->gameObject()->FindChild("root/open")) open->SetActive(on);
    if (auto* close = b->gameObject()->FindChild("root/close")) close->SetActive(!on);
}

// A free function, so the deletion callbacks can report a failure even when the settings screen no
// longer exists.
void DeleteFailed() { Home::Tip(Utils::GetLanguage("sign16")); }

}  // namespace

void UISetting::UpdateData(const ParamArray&) {
    // UpdateData may come again while the screen is open. Without this check Show would add a
    // second set of listeners, and one click on a switch would flip it twice, back to where it
    // was.
    if (shown_) return;
    Show();
}

void UISetting::Show() {
    shown_ = true;
    // Build leaves the developer row hidden; it is revealed here only when the DEBUG constant is
    // set.
    Home::SetActive(go_gm, Constants::DEBUG);
    PlaySound("ui_open");
    engine::Handle<UISetting> self(this);
    // Each listener goes through a handle, so a click after the screen is destroyed does nothing.
    auto bind = [self](engine::Button* button, void (UISetting::*fn)()) {
        if (!button) return;
        button->onClick.AddListener([self, fn] {
            if (auto* s = self.Get()) (s->*fn)();
        });
    };
    if (auto* close = btn_close.Get())
        close->onClick.AddListener([self] {
            if (auto* s = self.Get()) s->Close();
        });
    bind(sound.Get(), &UISetting::OnSoundClick);
    bind(music.Get(), &UISetting::OnMusicClick);
    bind(vibrate.Get(), &UISetting::OnVibrateClick);
    Refresh();
}

void UISetting::OnDisable() {
    // Drops every listener of these four buttons, which is why they are wired on each showing and
    // not in Build. Resetting shown_ afterwards lets the next UpdateData wire them again.
    for (const auto& button : {btn_close, sound, music, vibrate})
        if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
    shown_ = false;
}

void UISetting::Refresh() {
    auto manager = NakamaManager::Instance();
    Home::SetText(txt_pid, manager ? manager->UserId() : std::string());
    const bool signedIn = LoggedIn();
    // The numbers are the log-in types used throughout: 0 for Apple, 1 for Google, 2 for e-mail.
    // They must agree with the types passed to OnBindBtnClick from Build. A binding button needs
    // both a logged-out player and a log-in type that is offered.
    Home::SetActive(go_bindApple, !signedIn && Home::Offered(0));
    Home::SetActive(go_bindGoogle, !signedIn && Home::Offered(1));
    Home::SetActive(go_bindEmail, !signedIn && Home::Offered(2));
    Home::SetActive(go_logout, signedIn);
    Home::SetActive(go_del, signedIn);
    if (auto* t = txt_bindGoogle.Get()) t->SetKey(signedIn ? "sign12" : "sign1");
    if (auto* t = txt_bindApple.Get()) t->SetKey(signedIn ? "sign13" : "sign2");
    if (auto* t = txt_bindEmail.Get()) t->SetKey(signedIn ? "sign14" : "sign3");
    const UserData* user = Home::User();
    // With no player data the three switches are drawn as off.
    ShowSwitch(sound, user && user->soundOpen());
    ShowSwitch(music, user && user->musicOpen());
    ShowSwitch(vibrate, user && user->vibrateOpen());
}

void UISetting::OnSoundClick() {
    // The setting changes before Refresh, which draws the switch from the stored value. The music
    // and vibration handlers follow the same order.
    if (UserData* user = Home::User()) user->SetSoundOpen(!user->soundOpen());
    Refresh();
    PlaySound("ui_switch");
}

void UISetting::OnMusicClick() {
    if (UserData* user = Home::User()) user->SetMusicOpen(!user->musicOpen());
    Refresh();
    PlaySound("ui_switch");
}

void UISetting::OnVibrateClick() {
    if (UserData* user = Home::User()) user->SetVibrateOpen(!user->vibrateOpen());
    Refresh();
    PlaySound("ui_switch");
}

void UISetting::OnLanguageBtnClick() { Home::OpenUI(UILanguage::Key, {}); }

void UISetting::OnBindBtnClick(int32_t type) {
    // A player who is already logged in cannot start another binding. Forget lets the task run on
    // without anyone waiting for its result.
    if (LoggedIn()) return;
    Bind(type).Forget();
}

engine::Task<void> UISetting::Bind(int32_t type) {
    // Taken before the co_await, because this may no longer be valid once the log-in returns.
    // After that point the screen is reached only through the handle.
    engine::Handle<UISetting> self(this);
    // Both input fields are passed for every type, although their text belongs to the e-mail
    // log-in. A failure here is only logged; the success tip below appears even if the screen has
    // closed.
    const bool ok = co_await Home::SignIn(type, input_email.Get(), input_password.Get());
    if (!ok) {
        engine::Log::Warning("Bind Fail " + std::to_string(type));
        co_return;
    }
    Home::Tip(Utils::GetLanguage("UIProfile27"));
    // The screen may have closed while the log-in ran.
    if (auto* s = self.Get()) s->Refresh();
}

void UISetting::OnLogoutBtnClick() {
    // Nothing after Close touches a member of this screen, so the rest works even if closing
    // destroys it.
    Close();
    Home::CloseUI("UIMain");
    Home::CloseUI("UIBottom");
    if (auto* resources = ResourceManager::Instance()) resources->Clear();
    // Set before LogOut, so that code run by LogOut already sees the flag.
    GameLanuch::AccountLogOut = true;
    if (auto manager = NakamaManager::Instance()) manager->LogOut();
}

void UISetting::OnDeleteBtnClick() {
    // The handler captures nothing and can outlive the settings screen. It has the declared type
    // UIMessageBox::Handler, so the popup's parameter list carries that type and not that of a
    // bare lambda.
    UIMessageBox::Handler answer = [](bool yes) {
        // Declining leaves the account alone and is only logged. A missing manager, an error
        // status and an exception each write to the log and show the same failure tip.
        if (!yes) {
            engine::Log::Info("Account deletion declined");
            return;
        }
        auto manager = NakamaManager::Instance();
        if (!manager) {
            engine::Log::Error("Account deletion: no server layer");
            DeleteFailed();
            return;
        }
        manager->DeleteAccountAndRestart(
            [](int status, const std::string& message) {
                engine::Log::Error("Account deletion: " + std::to_string(status) + "|" + message);
                DeleteFailed();
            },
            [](const std::exception& error) {
                engine::Log::Error(std::string("Account deletion: ") + error.what());
                DeleteFailed();
            });
    };
    Home::OpenUI(UIMessageBox::Key, {Utils::GetLanguage("sign7"), Utils::GetLanguage("sign10"), answer});
}

void UISetting::OnRestorePurchases() {
    // Restoring is handed to the waiting overlay as an action instead of being started here. The
    // callback closes the overlay on success and on failure alike, since otherwise it would keep
    // covering the game; only success shows a tip.
    UIWaiting::Action restore = [] {
        CorvaneBrume::RestorePurchases([](bool success, const std::string& message) {
            engine::Log::Info("Restore purchases: " + message + " (" + (success ? "true" : "false") + ")");
            if (success) Home::Tip(Utils::GetLanguage("UITipScript25"));
            UIWaiting::CloseOverlay();
        });
    };
    Home::OpenUI(UIWaiting::Key, {restore});
}

void UISetting::OnShowGDPR() { CorvaneBrume::ShowGDPRSettings(); }

void UISetting::OnCopyPidBtnClick() {
    auto manager = NakamaManager::Instance();
    engine::Clipboard::SetText(manager ? manager->UserId() : std::string());
    Home::Tip(Utils::GetLanguage("UIProfile25"));
}

void UISetting::OnAddMoney2BtnClick10() {
    // Checked again here although the developer row is hidden without DEBUG, so the method grants
    // nothing however it is called.
    if (!Constants::DEBUG) return;
    if (UserData* user = Home::User()) user->AddMoney(2, 10, ItemTransactionPlacement::gm);
}

void UISetting::OnAddMoney2BtnClick100() {
    if (!Constants::DEBUG) return;
    if (UserData* user = Home::User()) user->AddMoney(2, 100, ItemTransactionPlacement::gm);
}

engine::GameObject* UISetting::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UISetting>();
    screen->layer = 2;
    engine::Handle<UISetting> self(screen);
    // Wraps a method as a click handler bound to the handle; used for buttons whose wiring lasts
    // as long as the screen.
    auto on = [self](void (UISetting::*fn)()) { return engine::Call(self, fn); };
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {40, 48, 70, 250}).Size(940, 1560);
    panel.Text("title", "", 56).Key("UISetting1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    engine::UINode close = Home::CloseButton(panel, screen);
    // Show adds its own close listener, so the one already on the button has to go first, or a
    // single click would close twice.
    close.Get<engine::Button>()->onClick.RemoveAllListeners();  // bound on show
    screen->btn_close = engine::Handle<engine::Button>(close.Get<engine::Button>());

    engine::UINode list = panel.Column("list", 18).Stretch(50, 40, 50, 150);
    list.ChildAlignment(engine::TextAnchor::UpperCenter).ControlChildSize(true, false).ExpandChildren(true, false);
    // The label stops 300 short of the right edge, leaving room for a switch or button anchored
    // there.
    auto row = [&](const char* name, const char* key) {
        engine::UINode r = list.Empty(name).Size(840, 100);
        r.Text("label", "", 38).Key(key).Stretch(0, 0, 300, 0).Align(engine::TextAnchor::MiddleLeft);
        return r;
    };
    // Builds a switch with both states stacked on top of each other; ShowSwitch later leaves one
    // of them visible. No click handler is attached here, because Show does that.
    auto toggle = [&](const char* name, const char* key) {
        engine::UINode r = row(name, key);
        engine::UINode button = r.Button("switch", "", {0, 0, 0, 0}).Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f}).Size(220, 90);
        engine::UINode inner = button.Empty("root").Stretch();
        inner.Panel("open", {70, 170, 90, 255}).Stretch().Text("t", "", 32).Key("UISetting8").Stretch().Align(engine::TextAnchor::MiddleCenter);
        inner.Panel("close", {110, 110, 120, 255}).Stretch().Text("t", "", 32).Key("UISetting9").Stretch().Align(engine::TextAnchor::MiddleCenter);
        return engine::Handle<engine::Button>(button.Get<engine::Button>());
    };
    screen->sound = toggle("sound", "UISetting2");
    screen->music = toggle("music", "UISetting3");
    screen->vibrate = toggle("vibrate", "UISetting4");
    engine::UINode language = row("language", "UISetting5");
    Home::Button(language, "btn_language", "UILanguageScript2").Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f}).Size(300, 90)
        .OnClick(on(&UISetting::OnLanguageBtnClick));

    // Hands back the button object for Refresh to show or hide, and the label through the
    // reference parameter. The type is captured by value, so each button keeps its own number.
    auto bindButton = [&](const char* name, int32_t type, engine::Color color, engine::Handle<engine::Text>& label) {
        engine::UINode b = Home::Button(list, name, "", color).Size(840, 100);
        b.OnClick([self, type] {
            if (auto* s = self.Get()) s->OnBindBtnClick(type);
        });
        label = engine::Handle<engine::Text>(b.Child("Label").Get<engine::Text>());
        return engine::Handle<engine::GameObject>(b.go());
    };
    screen->go_bindApple = bindButton("go_bindApple", 0, {20, 20, 20, 255}, screen->txt_bindApple);
    screen->go_bindGoogle = bindButton("go_bindGoogle", 1, {66, 133, 244, 255}, screen->txt_bindGoogle);
    // The e-mail binding carries its fields.
    engine::UINode email = list.Column("go_bindEmail", 12).Size(840, 330);
    email.ControlChildSize(true, false).ExpandChildren(true, false);
    // The handle is to the whole column, so hiding it in Refresh removes the two fields together
    // with the button.
    screen->go_bindEmail = engine::Handle<engine::GameObject>(email.go());
    // The language switch made from this screen reaches the hints.
    screen->input_email =
        engine::Handle<engine::InputField>(Home::HintedField(email, "input_email", "UILogin3", 840, 90));
    screen->input_password =
        engine::Handle<engine::InputField>(Home::HintedField(email, "input_password", "UILogin4", 840, 90));
    engine::UINode emailButton = Home::Button(email, "btn_bindEmail", "", {200, 120, 40, 255}).Size(840, 100);
    emailButton.OnClick([self] {
        if (auto* s = self.Get()) s->OnBindBtnClick(2);
    });
    screen->txt_bindEmail = engine::Handle<engine::Text>(emailButton.Child("Label").Get<engine::Text>());

    // The returned handle is kept only for log-out and deletion, which Refresh hides while logged
    // out. The restore and GDPR buttons stay visible in either state.
    auto action = [&](const char* name, const char* key, void (UISetting::*fn)(), engine::Color color) {
        engine::UINode b = Home::Button(list, name, key, color).Size(840, 100);
        b.OnClick(on(fn));
        return engine::Handle<engine::GameObject>(b.go());
    };
    screen->go_logout = action("go_logout", "UISetting6", &UISetting::OnLogoutBtnClick, {150, 100, 60, 255});
    screen->go_del = action("go_del", "sign7", &UISetting::OnDeleteBtnClick, {170, 50, 50, 255});
    action("btn_restore", "UISetting7", &UISetting::OnRestorePurchases, {70, 110, 200, 255});
    action("btn_gdpr", "UISetting10", &UISetting::OnShowGDPR, {70, 110, 200, 255});
    engine::UINode pid = list.Empty("pid").Size(840, 90);
    engine::UINode pidText = pid.Text("txt_pid", "", 28).Stretch(0, 0, 240, 0).Align(engine::TextAnchor::MiddleLeft);
    screen->txt_pid = engine::Handle<engine::Text>(pidText.Get<engine::Text>());
    Home::Button(pid, "btn_copy", "UIProfile3").Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f}).Size(220, 80)
        .OnClick(on(&UISetting::OnCopyPidBtnClick));

    // The developer panel: hidden unless the build is a debug configuration of the tuning.
    engine::UINode gm = list.Row("go_gm", 20).Size(840, 100);
    gm.ControlChildSize(true, true).ExpandChildren(true, true);
    Home::Button(gm, "btn_gold10", "UISetting11").OnClick(on(&UISetting::OnAddMoney2BtnClick10));
    Home::Button(gm, "btn_gold100", "UISetting12").OnClick(on(&UISetting::OnAddMoney2BtnClick100));
    // Hidden from the start, so the row does not appear before Show has checked DEBUG.
    gm.Active(false);
    screen->go_gm = engine::Handle<engine::GameObject>(gm.go());
    return root.go();
}

// ---- UILanguage ----

void UILanguage::UpdateData(const ParamArray&) {
    auto* localization = LocalizationManager::Instance();
    if (!localization) return;
    // Finds the button by name, so the language code from LocalizationManager has to equal the one
    // LanguageCode gives in Build. If no button matches, none is marked.
    if (auto* button = gameObject()->FindChild("Panel/list/btn_" + localization->GetCurrentLanguageMiniName()))
        if (auto* mark = button->FindChild("root/selected")) mark->SetActive(true);
}

void UILanguage::OnLanguageChange(LanguageType type) {
    PlaySound("ui_select");
    // The language switches first, so the hub's stage name and the tip below are already looked up
    // in the new language.
    if (auto* localization = LocalizationManager::Instance()) localization->SwitchLanguage(type);
    // Keyed labels follow the language by themselves; the hub's stage name is written by code.
    if (auto* screens = UIManager::Instance())
        if (auto* hub = dynamic_cast<UIMain*>(screens->GetUI("UIMain"))) hub->RefreshLevel();
    // The inserted name uses the same key that labels the language button in the settings.
    Home::Tip(Utils::FormatLanguage("UILanguageScript1", Utils::GetLanguage("UILanguageScript2")));
    Close();
}

engine::GameObject* UILanguage::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UILanguage>();
    screen->layer = 2;
    engine::Handle<UILanguage> self(screen);
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {40, 48, 70, 250}).Size(900, 1500);
    Home::CloseButton(panel, screen);
    engine::UINode list = panel.Grid("list", {380, 150}, {30, 30}, 2).Stretch(50, 50, 50, 150);
    list.ChildAlignment(engine::TextAnchor::UpperCenter);
    panel.Text("title", "", 56).Key("UISetting5").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    // Each language by its own name, the way a player who reads it looks for it.
    static constexpr const char* kOwnNames[LanguageCount] = {"English",  "Français", "日本語",   "简体中文",
                                                             "繁體中文", "한국어",   "Bahasa Indonesia", "Deutsch",
                                                             "Español",  "Italiano", "Português", "Русский"};
    for (int i = 0; i < LanguageCount; ++i) {
        const auto type = static_cast<LanguageType>(i);
        engine::UINode button = list.Button("btn_" + LanguageCode(type), kOwnNames[i], {60, 80, 120, 255});
        // The type is captured by value, so each button keeps the language of its own loop pass.
        button.OnClick([self, type] {
            if (auto* s = self.Get()) s->OnLanguageChange(type);
        });
        engine::UINode inner = button.Empty("root").Stretch();
        // The marker starts hidden until UpdateData picks the current language, and it ignores
        // touches so that they reach the button beneath.
        inner.Panel("selected", {255, 210, 80, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 10).RaycastTarget(false).Active(false);
    }
    return root.go();
}

/*
 * Builds the sample's user interface in code and handles its button presses. Build creates the
 * panels under one canvas, stores handles to their parts in the components and leaves only the
 * start screen active. A press then runs a small lambda that checks its target and calls a
 * component method, which works through ExampleSaveSystem, the leaderboard manager or
 * NakamaManager. Counter labels are read again in Update instead of being pushed on change.
 * Screens reach each other through the canvas Instance, so Build has to run before they can
 * switch.
 */
#include "tools/sample/ExampleScreens.h"

#include "engine/Log.h"
#include "engine/ObjectCopy.h"
#include "engine/SystemServices.h"
#include "engine/Time.h"
#include "engine/ui/UIBuilder.h"
#include "online/NakamaManager.h"
#include "tools/sample/ExampleSaveSystem.h"
#include "tools/sample/NakamaLeaderboardManager.h"

using engine::Color;
using engine::TextAnchor;
using engine::UINode;

namespace {

// Holds one canvas at a time: a second Build replaces it, and Instance gives null until the first
// Build has run.
engine::Handle<ExampleMainCanvas> g_canvas;

// Refresh and Update come through here every frame, so an unchanged string is not set again. A
// handle with no live target is ignored, which lets callers skip their own null checks.
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get(); t && t->text() != value) t->SetText(value);
}

void SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}

// A missing manager counts as signed out, so callers need no separate check for it.
bool SignedIn() {
    auto manager = NakamaManager::Instance();
    return manager && manager->IsLoggedIn();
}

}  // namespace

ExampleMainCanvas* ExampleMainCanvas::Instance() { return g_canvas.Get(); }

// --- start screen ------------------------------------------------------------------------------

void NotConnectedScreen::OnLoadClicked() {
    // The flag stays set until OnNakamaComplete clears it, so two quick taps on Connect start the
    // server once.
    if (loading) return;
    loading = true;
    SetActive(_loadingText, true);
    // The start can finish after this screen is gone, so the callback holds a handle and looks the
    // screen up again instead of capturing this.
    std::function<void()> done = [self = engine::Handle<NotConnectedScreen>(this)] {
        if (auto* s = self.Get()) s->OnNakamaComplete();
    };
    // A StartServer function that has been set replaces the manager call and gets the same
    // completion callback, so it must call it for the connected screen to appear.
    if (StartServer) {
        StartServer(done);
    } else if (auto manager = NakamaManager::Instance()) {
        manager->StartServer(std::make_shared<ExampleCloudDataConfig>(), done);
    }
}

void NotConnectedScreen::OnNakamaComplete() {
    loading = false;
    SetActive(_loadingText, false);
    if (auto* canvas = ExampleMainCanvas::Instance()) canvas->ShowConnectedScreen();
}

// --- connected screen --------------------------------------------------------------------------

void ConnectedScreen::Refresh() {
    // All three labels are derived from current state, so a button press, a finished load or a
    // sign-in shows up on the next frame without any notification.
    SetText(_loginText, SignedIn() ? "Logged in" : "Not logged in");
    SetText(_levelText, "Level " + std::to_string(ExampleSaveSystem::GetCurrentLevel()));
    SetText(_softText, "Soft " + std::to_string(ExampleSaveSystem::GetCurrentSoft()));
}

void ConnectedScreen::Update() { Refresh(); }

void ConnectedScreen::OnSoftPlus() { ExampleSaveSystem::SetCurrentSoft(ExampleSaveSystem::GetCurrentSoft() + 1); }
// The floor is applied before saving: at 0, max(0, 0 - 1) stores 0 again. While the record is
// unavailable the read also gives 0 and the write does nothing, so the label stays at "Soft 0".
void ConnectedScreen::OnSoftMinus() { ExampleSaveSystem::SetCurrentSoft(std::max(0, ExampleSaveSystem::GetCurrentSoft() - 1)); }
void ConnectedScreen::OnLevelPlus() { ExampleSaveSystem::SetCurrentLevel(ExampleSaveSystem::GetCurrentLevel() + 1); }
void ConnectedScreen::OnLevelMinus() { ExampleSaveSystem::SetCurrentLevel(std::max(0, ExampleSaveSystem::GetCurrentLevel() - 1)); }

void ConnectedScreen::OnLeaderboardClicked() {
    if (auto* canvas = ExampleMainCanvas::Instance()) canvas->ShowLeaderboard(true);
}

// --- account settings --------------------------------------------------------------------------

void CloudSettingsUI::Init() {
    // Sets the whole panel from the current sign-in state, so it has to run again after that state
    // changes; ShowConnectedScreen and a successful login both call it. Exactly one of the login
    // and logged-in groups is made active. A "Copied!" message left from before is cleared
    // together with its timer.
    gameObject()->SetActive(true);
    SetActive(_copiedText, false);
    _copiedUntil = -1;
    auto manager = NakamaManager::Instance();
    SetText(_idText, "User ID : " + (manager ? manager->UserId() : std::string()));
    const bool signedIn = SignedIn();
    SetActive(_loginRoot, !signedIn);
    SetActive(_loggedInRoot, signedIn);
    // Without a manager the list is empty, which hides the login buttons and the e-mail fields.
    const std::vector<ELoginType> offered = manager ? manager->GetSupportedPlatformLoginTypes() : std::vector<ELoginType>{};
    // The index of a button is read as its ELoginType value. If only Email is offered, the button
    // at the index equal to ELoginType::Email stays visible and the others are hidden.
    for (std::size_t i = 0; i < _loginButtons.size(); ++i) {
        const bool shown = std::find(offered.begin(), offered.end(), static_cast<ELoginType>(i)) != offered.end();
        SetActive(_loginButtons[i], shown);
    }
    const bool email = std::find(offered.begin(), offered.end(), ELoginType::Email) != offered.end();
    if (auto* f = _emailField.Get()) f->gameObject()->SetActive(email);
    if (auto* f = _passwordField.Get()) f->gameObject()->SetActive(email);
}

void CloudSettingsUI::Update() {
    // A negative _copiedUntil means that no message is showing. Unscaled time keeps the message
    // from sticking when game time is slowed or paused.
    if (_copiedUntil >= 0 && engine::Time::unscaledTime() >= _copiedUntil) {
        _copiedUntil = -1;
        SetActive(_copiedText, false);
    }
}

engine::Task<void> CloudSettingsUI::OnLoginButtonClicked(ELoginType type) {
    auto manager = NakamaManager::Instance();
    // Nothing is started for a player who is already signed in, even if the button is still on
    // screen.
    if (!manager || manager->IsLoggedIn()) co_return;
    if (type == ELoginType::Email) {
        // LogIn receives only the type, so the e-mail and password have to be handed to the
        // manager before it is called.
        manager->SetEmailCredentials(_emailField ? _emailField->text() : std::string(),
                                     _passwordField ? _passwordField->text() : std::string());
    }
    // The component may be destroyed while the login is awaited, so after co_await it is reached
    // only through the handle. A failed login leaves the panel and the typed text as they are.
    engine::Handle<CloudSettingsUI> self(this);
    const bool linked = co_await manager->LogIn(type);
    if (linked && self) self->Init();
}

void CloudSettingsUI::LogOut() {
    auto manager = NakamaManager::Instance();
    if (manager && manager->IsLoggedIn()) manager->LogOut();
}

// Both error handlers are static and use no members, so the manager can call them even when the
// settings panel no longer exists.
void CloudSettingsUI::OnDeleteError(int httpStatus, const std::string& message) {
    engine::Log::Error("Failed account deletion with code \"" + std::to_string(httpStatus) + "\" (\"" + message + "\")");
}

void CloudSettingsUI::OnGenericError(const std::exception& error) {
    engine::Log::Error(std::string("Failed account deletion (\"") + error.what() + "\")");
}

void CloudSettingsUI::DeleteAccount() {
    if (!SignedIn()) return;
    auto* canvas = ExampleMainCanvas::Instance();
    if (!canvas || !canvas->Popup()) return;
    // Nothing is deleted until Confirm is pressed; the null cancel callback means that Cancel just
    // closes the popup. The manager is fetched again inside the lambda because time passes between
    // opening the popup and confirming.
    canvas->Popup()->Show({"Delete Account", "Are you sure you want to delete your account? All data will be lost.", nullptr, [] {
                               if (auto manager = NakamaManager::Instance()) manager->DeleteAccountAndRestart(OnDeleteError, OnGenericError);
                           }});
}

void CloudSettingsUI::CopyCorvaneID() {
    auto manager = NakamaManager::Instance();
    engine::Clipboard::SetText(manager ? manager->UserId() : std::string());
    SetActive(_copiedText, true);
    // Another press moves the end time instead of adding to it: copies at 10.0 and 11.5 seconds
    // hide the message on the first frame at or after 13.5.
    _copiedUntil = engine::Time::unscaledTime() + 2.0;
}

// --- account choice ----------------------------------------------------------------------------

void CloudSaveAccountDisplay::Init(std::function<void()> callback, const std::vector<ItemData>& items) {
    _onButtonClicked = std::move(callback);
    // Handles to destroyed rows are dropped first, so that front() below is a live row and can
    // serve as the template for copies.
    std::erase_if(Visuals, [](const engine::Handle<CloudItemVisual>& v) { return !v; });
    if (Visuals.empty()) return;  // the scene gives at least one
    CloudItemVisual* first = Visuals.front().Get();
    engine::GameObject* parent = first->gameObject()->parent();
    // One row and two items make a single copy, named "Item1". Rows are never removed for being
    // surplus; they are hidden further down and used again by a later Init with more items.
    while (Visuals.size() < items.size()) {
        engine::GameObject* copy = engine::Instantiate(first->gameObject(), parent);
        copy->SetName("Item" + std::to_string(Visuals.size()));
        // CloudItemVisual::CopyTo adds a component with empty handles, so they are filled here
        // from the children named "Img" and "Text". Build must keep giving the template row those
        // names, or the copies stay blank.
        auto* visual = copy->GetComponent<CloudItemVisual>();
        if (!visual) visual = copy->AddComponent<CloudItemVisual>();
        // The copy's own parts, not the original's.
        if (auto* img = copy->FindChild("Img")) visual->Img = img;
        if (auto* text = copy->FindChild("Text")) visual->Text = text->GetComponent<engine::Text>();
        Visuals.emplace_back(visual);
    }
    for (std::size_t i = 0; i < Visuals.size(); ++i) {
        CloudItemVisual* v = Visuals[i].Get();
        if (!v) continue;
        const bool shown = i < items.size();
        v->gameObject()->SetActive(shown);
        if (!shown) continue;
        SetText(v->Text, items[i].Value);
        if (auto* img = v->Img.Get()) {
            // An item without a sprite key hides the picture object, so a row used before does not
            // keep showing an old picture.
            img->SetActive(!items[i].Sprite.empty());
            if (!items[i].Sprite.empty()) UINode(img).Sprite(items[i].Sprite);
        }
    }
}

void CloudSaveAccountDisplay::OnButtonClickedEvent() {
    if (_onButtonClicked) _onButtonClicked();
}

void CloudSaveAccountResolutionPopup::Show(const std::vector<CloudSaveAccountDisplay::ItemData>& current,
                                           const std::vector<CloudSaveAccountDisplay::ItemData>& other,
                                           std::function<void(AccountMergeOption)> onClose) {
    // Each Show replaces the waiting callback and the handlers of both displays. The rows are
    // filled before the panel is activated, so the previous choice is not seen.
    _onCloseCallback = std::move(onClose);
    engine::Handle<CloudSaveAccountResolutionPopup> self(this);
    if (auto* d = _currentAccountDisplay.Get()) d->Init([self] { if (self) self->OnKeepCurrentClicked(); }, current);
    if (auto* d = _newAccountDisplay.Get()) d->Init([self] { if (self) self->OnKeepNewClicked(); }, other);
    gameObject()->SetActive(true);
}

// Both keep buttons end here: true answers KeepCurrent and false answers KeepOther. With no
// callback waiting, the popup is just hidden.
void CloudSaveAccountResolutionPopup::OnKeepAccountButtonClicked(bool keepCurrent) {
    // Taken first: the decision may reload the scene, and a second tap must not answer again.
    auto close = std::exchange(_onCloseCallback, nullptr);
    if (close) close(keepCurrent ? AccountMergeOption::KeepCurrent : AccountMergeOption::KeepOther);
    gameObject()->SetActive(false);
}

// --- confirmation and sign-out -----------------------------------------------------------------

void GenericPopup::Show(GenericPopupConfig config) {
    // The whole config is kept because its callbacks are needed later, when one of the buttons is
    // pressed.
    _config = std::move(config);
    SetText(title, _config.title);
    SetText(message, _config.message);
    gameObject()->SetActive(true);
}

void GenericPopup::OnCancel() {
    // The callback is copied to a local because it may call Show, and that would replace the
    // function stored in _config while it is still running.
    auto callback = _config.cancelCallback;
    if (callback) callback();
    gameObject()->SetActive(false);
}

void GenericPopup::OnConfirm() {
    // Copied for the same reason as in OnCancel. The popup is hidden after the callback returns,
    // so a callback that needs a popup on screen cannot rely on this one staying open.
    auto callback = _config.confirmCallback;
    if (callback) callback();
    gameObject()->SetActive(false);
}

void LogoutButton::ShowPopup() { SetActive(popupContainer, true); }
void LogoutButton::HidePopup() { SetActive(popupContainer, false); }
void LogoutButton::OnConfirmClicked() {
    // HidePopup runs only if the component still exists once the actions are done. Empty entries
    // in the list are skipped.
    engine::Handle<LogoutButton> self(this);
    for (auto& action : onConfirmed) {
        if (action) action();
    }
    if (self) self->HidePopup();
}

// --- leaderboard -------------------------------------------------------------------------------

void LeaderboardExampleUI::Update() { SetText(_scoreText, "Score " + std::to_string(NakamaLeaderboardManager::Instance()->Score())); }

void LeaderboardExampleUI::OnScorePlus() {
    auto m = NakamaLeaderboardManager::Instance();
    m->SetScore(m->Score() + 1);
}

void LeaderboardExampleUI::OnScoreMinus() {
    auto m = NakamaLeaderboardManager::Instance();
    // The score has the same floor as the saved counters: 0 minus 1 is stored as 0.
    m->SetScore(std::max(0, m->Score() - 1));
}

void LeaderboardExampleUI::OnNameChanged() {
    if (auto* field = _playerName.Get()) NakamaLeaderboardManager::Instance()->SetDisplayName(field->text());
}

void LeaderboardExampleUI::PushToServer() {
    auto m = NakamaLeaderboardManager::Instance();
    // The profile update is requested before the score is sent, and neither call reports a result
    // back to this screen.
    m->UpdatePlayerProfile(nullptr);
    m->SendLeaderboardScore();
}

void LeaderboardExampleUI::LoadFromServer() {
    // The rows arrive later, so the text is read from the manager inside the callback and written
    // only if this screen still exists.
    engine::Handle<LeaderboardExampleUI> self(this);
    NakamaLeaderboardManager::Instance()->GatherLeaderboardTop([self] {
        if (self) SetText(self->_leaderboardText, NakamaLeaderboardManager::Instance()->LeaderboardText());
    });
}

// --- the canvas ----------------------------------------------------------------------------------

void ExampleMainCanvas::ShowConnectedScreen() {
    // Refresh fills the labels at once instead of waiting for the next Update. Init follows
    // because the panel was built before the server start, when the sign-in state and the offered
    // login types were not yet known.
    if (auto* s = NotConnected()) s->gameObject()->SetActive(false);
    if (auto* s = Connected()) {
        s->gameObject()->SetActive(true);
        s->Refresh();
        if (auto* settings = s->_settingsUI.Get()) settings->Init();
    }
}

void ExampleMainCanvas::HideConnectedScreen() {
    if (auto* s = Connected()) s->gameObject()->SetActive(false);
}

// Only the leaderboard panel is switched; the connected screen stays active underneath, so Back
// has nothing else to restore.
void ExampleMainCanvas::ShowLeaderboard(bool show) {
    if (auto* s = LeaderboardUI.Get()) s->gameObject()->SetActive(show);
}

namespace {

const Color kBackground{24, 28, 40, 255};
const Color kPanel{40, 46, 64, 255};
const Color kAccent{70, 110, 200, 255};
const Color kDanger{170, 60, 60, 255};

UINode SmallButton(UINode parent, std::string name, std::string label, std::function<void()> click, Color color = kAccent) {
    UINode b = parent.Button(std::move(name), std::move(label), color);
    b.Layout(220, 110).OnClick(std::move(click));
    b.Child("Label").FontSize(44);
    return b;
}

// The label is an output: it receives the handle of the new text, through which the owning screen
// later updates the value. The starting text, such as "Level 0", lasts until the first update. The
// widths fit the 900 row: 220 + 24 + 380 + 24 + 220 = 868.
UINode Counter(UINode parent, const std::string& name, engine::Handle<engine::Text>& label, std::function<void()> minus,
               std::function<void()> plus) {
    UINode row = parent.Row(name, 24).ChildAlignment(TextAnchor::MiddleCenter).ControlChildSize(true, true);
    row.Layout(900, 120);
    SmallButton(row, "Minus", "-", std::move(minus));
    UINode text = row.Text("Value", name + " 0", 52).Align(TextAnchor::MiddleCenter).Layout(380, 110);
    label = text.Get<engine::Text>();
    SmallButton(row, "Plus", "+", std::move(plus));
    return row;
}

UINode Column(UINode parent, std::string name) {
    UINode c = parent.Column(std::move(name), 28).ChildAlignment(TextAnchor::UpperCenter).ControlChildSize(true, true);
    return c;
}

}  // namespace

ExampleMainCanvas* ExampleMainCanvas::Build() {
    UINode root = engine::UIBuilder::Canvas("SampleCanvas", {1080, 1920}, 0);
    auto* canvas = root.go()->AddComponent<ExampleMainCanvas>();
    // The handlers built below look the canvas up when they are pressed, not now, so registering
    // it before its screens exist is enough.
    g_canvas = canvas;
    root.Panel("Background", kBackground).Stretch();

    // Start screen.
    UINode start = root.Panel("NotConnectedScreen").Stretch();
    auto* notConnected = start.go()->AddComponent<NotConnectedScreen>();
    start.Text("Title", "Keepline backend sample", 64).Top(200, 220).Align(TextAnchor::MiddleCenter).Preset("Outline");
    start.Button("Start", "Connect", kAccent).Size(560, 160).Pos(0, 0).OnClick([h = engine::Handle<NotConnectedScreen>(notConnected)] {
        if (h) h->OnLoadClicked();
    }).Child("Label").FontSize(56);
    UINode loadingText = start.Text("Loading", "Connecting...", 44).Size(800, 80).Pos(0, -200).Align(TextAnchor::MiddleCenter);
    notConnected->_loadingText = loadingText.go();
    canvas->NotConnectedScreen_ = notConnected;

    // Connected screen.
    UINode connected = root.Panel("ConnectedScreen").Stretch();
    auto* screen = connected.go()->AddComponent<ConnectedScreen>();
    // The button handlers capture this handle by value instead of the raw pointer, so a press that
    // arrives after the screen is destroyed does nothing.
    engine::Handle<ConnectedScreen> hs(screen);
    UINode body = Column(connected, "Body").Stretch(60, 60, 60, 120).Padding(0, 0, 20, 20);
    UINode login = body.Text("LoginState", "Not logged in", 56).Align(TextAnchor::MiddleCenter).Layout(900, 90);
    screen->_loginText = login.Get<engine::Text>();
    Counter(body, "Level", screen->_levelText, [hs] { if (hs) hs->OnLevelMinus(); }, [hs] { if (hs) hs->OnLevelPlus(); });
    Counter(body, "Soft", screen->_softText, [hs] { if (hs) hs->OnSoftMinus(); }, [hs] { if (hs) hs->OnSoftPlus(); });
    body.Button("Leaderboard", "Leaderboard", kAccent).Layout(900, 120).OnClick([hs] { if (hs) hs->OnLeaderboardClicked(); })
        .Child("Label").FontSize(48);

    // Account settings inside the connected screen.
    UINode settings = Column(body, "Settings").Layout(960, 900);
    settings.go()->AddComponent<engine::UIImage>();
    settings.Color(kPanel).Padding(30, 30, 30, 30);
    auto* cloud = settings.go()->AddComponent<CloudSettingsUI>();
    engine::Handle<CloudSettingsUI> hc(cloud);
    UINode idRow = settings.Row("IdRow", 20).ControlChildSize(true, true).Layout(900, 90);
    cloud->_idText = idRow.Text("UserId", "User ID : ", 34).Align(TextAnchor::MiddleLeft).Layout(640, 90).Get<engine::Text>();
    idRow.Button("Copy", "Copy", kAccent).Layout(220, 90).OnClick([hc] { if (hc) hc->CopyCorvaneID(); }).Child("Label").FontSize(40);
    cloud->_copiedText = settings.Text("Copied", "Copied!", 36, Color{140, 220, 140, 255}).Align(TextAnchor::MiddleCenter).Layout(900, 60).go();

    UINode loginRoot = Column(settings, "LoginRoot").Layout(900, 560);
    cloud->_loginRoot = loginRoot.go();
    cloud->_emailField = loginRoot.InputField("Email", "e-mail").Layout(900, 100).Get<engine::InputField>();
    cloud->_passwordField = loginRoot.InputField("Password", "password").Layout(900, 100).Get<engine::InputField>();
    // The position in this list becomes the index in _loginButtons, which Init turns back into an
    // ELoginType. A new type has to be added in enum order, or Init will show and hide the wrong
    // buttons.
    for (ELoginType type : {ELoginType::Apple, ELoginType::Google, ELoginType::Email}) {
        UINode b = loginRoot.Button("Login" + ToString(type), "Sign in with " + ToString(type), kAccent).Layout(900, 100);
        // A click handler cannot await, so the login task is started and let go with Forget. The
        // type is captured by value because the loop variable is gone by the time of the press.
        b.OnClick([hc, type] {
            if (hc) hc->OnLoginButtonClicked(type).Forget();
        });
        b.Child("Label").FontSize(42);
        cloud->_loginButtons.emplace_back(b.go());
    }

    UINode loggedIn = Column(settings, "LoggedInRoot").Layout(900, 560);
    cloud->_loggedInRoot = loggedIn.go();
    UINode logout = loggedIn.Button("LogOut", "Sign out", kAccent).Layout(900, 110);
    logout.Child("Label").FontSize(44);
    auto* logoutButton = logout.go()->AddComponent<LogoutButton>();
    engine::Handle<LogoutButton> hl(logoutButton);
    logout.OnClick([hl] { if (hl) hl->ShowPopup(); });
    UINode confirmRow = loggedIn.Row("LogOutConfirm", 20).ControlChildSize(true, true).Layout(900, 110);
    confirmRow.Button("Confirm", "Sign out now", kDanger).Layout(440, 110).OnClick([hl] { if (hl) hl->OnConfirmClicked(); }).Child("Label").FontSize(38);
    confirmRow.Button("Cancel", "Stay", kAccent).Layout(440, 110).OnClick([hl] { if (hl) hl->HidePopup(); }).Child("Label").FontSize(38);
    // The first press on "Sign out" only reveals this row. The sign-out itself runs from
    // onConfirmed after "Sign out now", and "Stay" hides the row again.
    logoutButton->popupContainer = confirmRow.go();
    logoutButton->onConfirmed.push_back([hc] { if (hc) hc->LogOut(); });
    confirmRow.Active(false);
    loggedIn.Button("DeleteAccount", "Delete account", kDanger).Layout(900, 110).OnClick([hc] { if (hc) hc->DeleteAccount(); })
        .Child("Label").FontSize(44);
    // ShowConnectedScreen reaches the settings panel through this handle to run Init; without it
    // the panel would keep both the login and the logged-in group visible.
    screen->_settingsUI = cloud;
    canvas->ConnectedScreen_ = screen;

    // Leaderboard screen.
    UINode board = root.Panel("LeaderboardScreen", kBackground).Stretch();
    // The component is attached before its parts exist, and its handles are filled as the text and
    // input nodes are made below.
    auto* lb = board.go()->AddComponent<LeaderboardExampleUI>();
    engine::Handle<LeaderboardExampleUI> hb(lb);
    UINode lbBody = Column(board, "Body").Stretch(60, 60, 60, 120);
    Counter(lbBody, "Score", lb->_scoreText, [hb] { if (hb) hb->OnScoreMinus(); }, [hb] { if (hb) hb->OnScorePlus(); });
    lb->_playerName = lbBody.InputField("PlayerName", "player name").Layout(900, 100).OnEndEdit([hb](const std::string&) {
                                                                        if (hb) hb->OnNameChanged();
                                                                    }).Get<engine::InputField>();
    UINode actions = lbBody.Row("Actions", 20).ControlChildSize(true, true).Layout(900, 110);
    actions.Button("Push", "Push", kAccent).Layout(290, 110).OnClick([hb] { if (hb) hb->PushToServer(); }).Child("Label").FontSize(40);
    actions.Button("Load", "Load", kAccent).Layout(290, 110).OnClick([hb] { if (hb) hb->LoadFromServer(); }).Child("Label").FontSize(40);
    actions.Button("Back", "Back", kAccent).Layout(290, 110).OnClick([] {
        if (auto* c = ExampleMainCanvas::Instance()) c->ShowLeaderboard(false);
    }).Child("Label").FontSize(40);
    lb->_leaderboardText = lbBody.Text("Rows", "", 36).Align(TextAnchor::UpperLeft).Layout(900, 1000).Get<engine::Text>();
    canvas->LeaderboardUI = lb;

    // Account choice.
    UINode choice = root.Panel("AccountPopup", Color{0, 0, 0, 200}).Stretch();
    auto* popup = choice.go()->AddComponent<CloudSaveAccountResolutionPopup>();
    choice.Text("Title", "This sign-in has another save. Keep which?", 44).Top(200, 300).Align(TextAnchor::MiddleCenter).Wrap(true);
    // Builds one side of the choice; the two sides differ only in name, heading and position. At x
    // -250 and 250 with a width of 460 they span -480 to -20 and 20 to 480, which leaves a gap of
    // 40 and stays inside the 1080 canvas.
    auto display = [&](const std::string& name, const std::string& label, float x) {
        UINode box = Column(choice, name).Size(460, 700).Pos(x, 0).Padding(20, 20, 20, 20);
        box.go()->AddComponent<engine::UIImage>();
        box.Color(kPanel);
        auto* d = box.go()->AddComponent<CloudSaveAccountDisplay>();
        box.Text("Heading", label, 44).Align(TextAnchor::MiddleCenter).Layout(420, 80);
        // One row is enough here, since Init copies it for further items. At least one has to
        // exist, because Init has no other template.
        UINode item = box.Row("Item0", 10).ControlChildSize(true, true).Layout(420, 80);
        auto* visual = item.go()->AddComponent<CloudItemVisual>();
        visual->Img = item.Image("Img").Layout(70, 70).go();
        visual->Text = item.Text("Text", "", 40).Align(TextAnchor::MiddleLeft).Layout(340, 80).Get<engine::Text>();
        d->Visuals.emplace_back(visual);
        // The button is wired once to the display, while what it does is set by Init on each Show.
        // This keeps old answers from piling up on the button.
        box.Button("Keep", "Keep this", kAccent).Layout(420, 110).OnClick([h = engine::Handle<CloudSaveAccountDisplay>(d)] {
            if (h) h->OnButtonClickedEvent();
        }).Child("Label").FontSize(40);
        return d;
    };
    popup->_currentAccountDisplay = display("CurrentAccount", "This device", -250);
    popup->_newAccountDisplay = display("OtherAccount", "Other account", 250);
    canvas->CloudSaveAccountResolutionPopup_ = popup;

    // Confirmation.
    UINode confirm = root.Panel("GenericPopup", Color{0, 0, 0, 200}).Stretch();
    auto* generic = confirm.go()->AddComponent<GenericPopup>();
    engine::Handle<GenericPopup> hg(generic);
    UINode box = confirm.Panel("Box", kPanel).Size(900, 600);
    generic->title = box.Text("Title", "", 52).Top(100, 40).Align(TextAnchor::MiddleCenter).Get<engine::Text>();
    generic->message = box.Text("Message", "", 38).Stretch(40, 180, 40, 160).Align(TextAnchor::MiddleCenter).Wrap(true).Get<engine::Text>();
    // Both buttons go through the component, which looks up the callback in the config of the
    // latest Show, so the popup can serve different questions without being wired again.
    generic->cancelButton = box.Button("Cancel", "Cancel", kAccent).Size(360, 110).Pos(-200, -200).OnClick([hg] { if (hg) hg->OnCancel(); }).go();
    generic->confirmButton = box.Button("Confirm", "Confirm", kDanger).Size(360, 110).Pos(200, -200).OnClick([hg] { if (hg) hg->OnConfirm(); }).go();
    canvas->GenericPopup_ = generic;

    // The start state: only the start screen.
    notConnected->loading = false;
    // Panels are switched off only after everything is wired. They stay reachable through the
    // canvas handles, which is how ShowConnectedScreen, ShowLeaderboard and the popups' Show bring
    // them back.
    loadingText.Active(false);
    connected.Active(false);
    board.Active(false);
    choice.Active(false);
    confirm.Active(false);
    return canvas;
}

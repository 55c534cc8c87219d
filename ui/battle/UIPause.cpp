/*
 * Shows the pause panel and lets the player flip three settings, resume, or give up the battle.
 * The switches hold no state of their own: a tap writes the new value to UserData and Refresh
 * redraws all three from there. Their listeners exist only between OnEnable and OnDisable,
 * alongside the pause hold. Quitting gives up that hold early, then stops time again through
 * GameRoot and fails the battle.
 */
#include "ui/battle/UIPause.h"

#include "battle/PauseHolders.h"
#include "core/UtilsText.h"
#include "engine/ui/UIBuilder.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/home/HomeUtils.h"

namespace {

// Builds both faces, "open" and "close", on top of each other under "root"; ShowState finds them
// by these paths, so the names must stay in step.
engine::Handle<engine::Button> Switch(engine::UINode parent, const std::string& name, const std::string& key, float y) {
    engine::UINode row = parent.Empty(name + "Row").Pos(0, y).Size(700, 110);
    row.Text("label", "", 44).Key(key).Anchors({0, 0}, {0.5f, 1}).Pos(0, 0).Size(0, 0).Align(engine::TextAnchor::MiddleLeft);
    engine::UINode button = row.Button(name, "", {60, 70, 90, 255}).Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f}).Size(220, 90);
    button.Child("Label").Active(false);
    engine::UINode inner = button.Empty("root").Stretch();
    inner.Panel("open", {60, 170, 80, 255}).Stretch().Text("t", "", 36).Key("UIPauseOn").Stretch().Align(engine::TextAnchor::MiddleCenter);
    inner.Panel("close", {120, 60, 60, 255}).Stretch().Text("t", "", 36).Key("UIPauseOff").Stretch().Align(engine::TextAnchor::MiddleCenter);
    // The faces and their texts cover the button and must let the tap through to it.
    for (const char* path : {"root/open", "root/close", "root/open/t", "root/close/t"}) button.Child(path).RaycastTarget(false);
    return engine::Handle<engine::Button>(button.Get<engine::Button>());
}

void ShowState(engine::Button* button, bool on) {
    if (!button) return;
    if (auto* open = button->gameObject()->FindChild("root/open")) open->SetActive(on);
    if (auto* close = button->gameObject()->FindChild("root/close")) close->SetActive(!on);
}

}  // namespace

engine::GameObject* UIPause::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // OnEnable adds listeners through the switch handles, so the screen stays inactive until they
    // are set.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIPause>();
    screen->layer = 2;
    engine::Handle<UIPause> self(screen);
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {40, 48, 70, 250}).Size(860, 900).Sprite("Assets/Texture/UI/Common/box.png").Sliced();
    panel.Text("title", "", 60).Key("UIPause1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -40).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    screen->sound = Switch(panel, "sound", "UIPause2", 200);
    screen->music = Switch(panel, "music", "UIPause3", 70);
    screen->vibrate = Switch(panel, "vibrate", "UIPause4", -60);
    Home::Button(panel, "btn_continue", "UIPause6", {60, 160, 80, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(-200, 60).Size(360, 110)
        .OnClick([self] {
            if (auto* s = self.Get()) s->Close();
        });
    Home::Button(panel, "btn_exit", "UIPause5", {170, 70, 60, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(200, 60).Size(360, 110)
        .OnClick([self] {
            if (auto* s = self.Get()) s->OnExitClick();
        });
    root.Active(true);
    return root.go();
}

void UIPause::OnEnable() {
    CorvaneBrume::OnGamePauseButtonClicked(true);
    PlaySound("ui_open");
    PauseHolders::Hold(Key);
    engine::Handle<UIPause> self(this);
    // Makes a tap listener from a setter and a getter of UserData, so one body serves all three
    // settings. A tap does nothing once the user or the screen is gone.
    auto flip = [self](void (UserData::*set)(bool), bool (UserData::*get)() const) {
        return [self, set, get] {
            UserData* user = Home::User();
            auto* s = self.Get();
            if (!user || !s) return;
            (user->*set)(!(user->*get)());
            s->Refresh();
            s->PlaySound("ui_switch");
        };
    };
    if (auto* b = sound.Get()) b->onClick.AddListener(flip(&UserData::SetSoundOpen, &UserData::soundOpen));
    if (auto* b = music.Get()) b->onClick.AddListener(flip(&UserData::SetMusicOpen, &UserData::musicOpen));
    if (auto* b = vibrate.Get()) b->onClick.AddListener(flip(&UserData::SetVibrateOpen, &UserData::vibrateOpen));
    Refresh();
}

void UIPause::OnDisable() {
    CorvaneBrume::OnGamePauseButtonClicked(false);
    PlaySound("ui_close");
    PauseHolders::Release(Key);
    // Undoes the listeners of OnEnable. Left in place, a second opening would add another, and one
    // tap would flip the setting twice, from on to off and back.
    for (auto* b : {sound.Get(), music.Get(), vibrate.Get()})
        if (b) b->onClick.RemoveAllListeners();
}

// Without a user all three show as on.
void UIPause::Refresh() {
    UserData* user = Home::User();
    ShowState(sound.Get(), !user || user->soundOpen());
    ShowState(music.Get(), !user || user->musicOpen());
    ShowState(vibrate.Get(), !user || user->vibrateOpen());
}

void UIPause::OnExitClick() {
    // The battle is over: time stays stopped until the result takes the pause.
    PauseHolders::Release(Key);
    Close();
    Home::CloseUI("Tutorial3_0");
    if (auto* root = GameRoot::Instance()) {
        // Giving up the hold may have let time run, so it is stopped again before the battle is
        // failed.
        root->PauseGame();
        root->GameFail(true);
    }
}

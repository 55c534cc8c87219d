/*
 * Draws the battle HUD and keeps it in step with the battle. Build lays out the widgets and stores
 * handles to them, and OnEnable fills them from the battle's state before subscribing to the event
 * bus. After that an event triggers the refresh for what changed, while Update moves what needs
 * time: the clock, the trial countdown and the experience bar. The level-up choice also waits in
 * Update, so that it opens only once the bar has visibly filled. Summoning the king goes through a
 * battle command held while the HUD is enabled, and OnDisable gives up both the command and the
 * subscriptions.
 */
#include "ui/battle/UIGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/Battle.h"
#include "battle/BattleRoot.h"
#include "battle/KingSummon.h"
#include "battle/board/GameData.h"
#include "config/ConfigManager.h"
#include "config/EquipData.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/UIGray.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/battle/ScreenCommands.h"
#include "ui/home/HomeUtils.h"

namespace {

BattleRoot& Battle() { return BattleRoot::Current(); }
GameData* Game() { return Battle().gameData; }
UserData* User() { return Home::User(); }
// Without user data the level counts as 1, so the strict comparisons with unlock levels below keep
// a feature hidden if it unlocks at 1 or higher.
int32_t PlayerLevel() { return User() ? User()->level() : 1; }

// "x" with the speed in the general number format (x1, x1.5, x2).
std::string SpeedText(float speed) { return "x" + Utils::FormatNumber(speed); }

// A bar: a dark track with a fill growing from its left edge.
engine::Handle<engine::RectTransform> Bar(engine::UINode parent, const std::string& name, engine::Color color, float width,
                                         float height, float x, float y) {
    engine::UINode track = parent.Panel(name, {20, 20, 30, 200}).Pos(x, y).Size(width, height);
    track.RaycastTarget(false);
    // The anchors run along the track's left edge over its full height, so the 0 in the size means
    // no height beyond the track's, and x is the plain width that SetWidth changes. The fill's
    // handle is returned, not the track's.
    engine::UINode fill = track.Panel("fill", color).Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).Pos(0, 0).Size(width, 0);
    fill.RaycastTarget(false);
    return engine::Handle<engine::RectTransform>(fill.rect());
}

// Changes the width and keeps the height. Negative widths become 0, but there is no upper limit
// here, so a ratio above 1 would draw past the track unless the caller clamps it.
void SetWidth(const engine::Handle<engine::RectTransform>& bar, float width) {
    if (auto* r = bar.Get()) r->SetSizeDelta({std::max(0.0f, width), r->sizeDelta().y});
}

// Reads the track, the parent of the fill, because the fill's own width shrinks and grows with its
// value. On a screen enabled again the fill may be partly empty, and measuring it would make that
// the new maximum.
float FullWidth(const engine::Handle<engine::RectTransform>& bar) {
    auto* r = bar.Get();
    auto* track = r ? r->gameObject()->transform()->parent() : nullptr;
    auto* rect = track ? track->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta().x : 0;
}

engine::Handle<engine::Text> Label(engine::UINode parent, const std::string& name, int size, float x, float y, float w, float h,
                                   engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    // Labels ignore the pointer, so a text lying over a button does not take the click meant for
    // the button.
    engine::UINode t = parent.Text(name, "", size).Pos(x, y).Size(w, h).Align(align).Preset("Outline");
    t.RaycastTarget(false);
    return engine::Handle<engine::Text>(t.Get<engine::Text>());
}

engine::Handle<engine::Slider> KingSlider(engine::UINode parent, const std::string& name, float y) {
    engine::UINode s = parent.Slider(name, 0, 1, 0).Pos(0, y).Size(176, 22);
    s.Interactable(false);
    // A gauge, not a control: no handle to drag.
    s.Child("Handle Slide Area").Active(false);
    return engine::Handle<engine::Slider>(s.Get<engine::Slider>());
}

// Clamps to the 0 to 1 range that KingSlider builds: 12 points of a needed 10 give a full bar,
// while the text beside it can still say 12/10. No change event is raised, as these sliders only
// display.
void SetSlider(const engine::Handle<engine::Slider>& slider, float value) {
    if (auto* s = slider.Get()) s->SetValueWithoutNotify(std::clamp(value, 0.0f, 1.0f));
}

void Show(const engine::Handle<engine::Slider>& slider, bool on) {
    if (auto* s = slider.Get()) s->gameObject()->SetActive(on);
}

// The result is at least 1, also for a missing config, a missing row or an entry of 0, because
// RefreshExp divides by it.
int32_t ExpOfLevel(int32_t level) {
    const ConfigManager* config = Home::Config();
    const QuickType::FightLevelup* row = config ? config->GetFightLevel(level) : nullptr;
    return row && row->Exp > 0 ? row->Exp : 1;
}

}  // namespace

// ---- layout -----------------------------------------------------------------------------------

engine::GameObject* UIGame::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // The root stays inactive until the last handle is stored. Activating it at the end of Build
    // lets OnEnable run with the widgets it refreshes already in place.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIGame>();
    screen->layer = 1;
    engine::Handle<UIGame> self(screen);
    auto on = [self](void (UIGame::*fn)()) { return engine::Call(self, fn); };

    // The panel: gold, level and experience, the shield in a column left of the board under the
    // wall, wave and time in one right of it; the top of the field, where enemies and bosses come
    // in, stays clear. The wall's bar stands at the top in the edit phase only.
    engine::UINode top = root.Empty("Top").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, 0).Size(0, 330);
    // Whatever hangs under this node vanishes with the hide button: gold, time, wave, experience,
    // the wall's top bar, shield, workers, pause and speed. The wall's small panel, the warning
    // tint and the king panel are children of root and stay visible.
    engine::UINode content = top.Empty("topContent").Stretch();
    screen->topContent = content.go()->handle();
    engine::UINode gold = content.Panel("Gold", {20, 24, 40, 200}).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(10, -755).Size(200, 60).Sprite("Assets/Texture/UI/Common/box.png").Sliced();
    gold.Image("icon", "Assets/Texture/Icon/Money/2.png").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(4, 0).Size(46, 46).RaycastTarget(false);
    screen->moneyTxt = Label(gold, "moneyTxt", 34, 24, 0, 150, 60);
    screen->timeTxt = Label(content, "timeTxt", 34, 0, 0, 200, 50);
    // Label has no anchor parameter, so the time text is pinned to the top right corner after it
    // is made.
    if (auto* t = screen->timeTxt.Get()) {
        auto* r = t->GetComponent<engine::RectTransform>();
        r->SetAnchors({1, 1}, {1, 1});
        r->SetPivot({1, 1});
        r->SetAnchoredPosition({-10, -805});
    }
    engine::UINode wave = content.Empty("Wave").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-10, -755).Size(200, 50);
    screen->waveTxt = Label(wave, "waveTxt", 30, 0, 0, 200, 50);
    engine::UINode exp = content.Empty("Exp").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(10, -825).Size(200, 60);
    screen->levelTxt = Label(exp, "levelTxt", 28, 0, 12, 200, 32);
    screen->expProgress = Bar(exp, "expProgress", {90, 200, 255, 255}, 180, 14, 0, -16);
    engine::UINode topHp = content.Empty("topHpObj").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -20).Size(1000, 60);
    screen->topHpObj = topHp.go()->handle();
    screen->topHpProgress = Bar(topHp, "topHpProgress", {220, 70, 70, 255}, 800, 36, 80, 0);
    screen->topHpTxt = Label(topHp, "topHpTxt", 32, 80, 0, 800, 40);
    topHp.Image("icon", "Assets/Texture/Game/wall.png").Pos(-420, 0).Size(60, 60).RaycastTarget(false);
    engine::UINode shield = content.Panel("shieldObj", {60, 120, 200, 220}).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(10, -895).Size(200, 60);
    screen->shieldObj = shield.go()->handle();
    screen->shieldTxt = Label(shield, "shieldTxt", 32, 0, 0, 200, 60);
    engine::UINode worker = Home::Button(content, "go_worker", "", {90, 110, 70, 255}).Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-10, -1225).Size(200, 70);
    worker.OnClick(on(&UIGame::OnWorkerClick));
    screen->go_worker = worker.go()->handle();
    screen->txt_worker = engine::Handle<engine::Text>(worker.Child("Label").Get<engine::Text>());

    // The wall during a wave: a small panel in the right column, clear of the shelf below the
    // board and of the field above it.
    engine::UINode bottom = root.Panel("bottomObj", {30, 24, 50, 220}).Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-10, -1310).Size(200, 110).Sprite("Assets/Texture/UI/Common/box.png").Sliced();
    bottom.RaycastTarget(false);
    screen->bottomObj = bottom.go()->handle();
    bottom.Image("icon", "Assets/Texture/Game/wall.png").Pos(-62, 22).Size(52, 52).RaycastTarget(false);
    screen->hpTxt = Label(bottom, "hpTxt", 30, 26, 22, 130, 40);
    screen->hpProgress = Bar(bottom, "hpProgress", {220, 70, 70, 255}, 176, 22, 0, -28);
    // A translucent red sheet over the whole screen. It must not catch the pointer, or the
    // battlefield under it could not be touched while the wall is low.
    engine::UINode warning = root.Panel("go_warning", {255, 0, 0, 60}).Stretch();
    warning.RaycastTarget(false);
    screen->go_warning = warning.go()->handle();

    // Pause, speed and hide in the right column, under wave and time.
    engine::UINode side = content.Empty("Side").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-10, -875).Size(200, 330);
    Home::Button(side, "Pause", "UIGame2", {90, 90, 110, 255}).Pos(0, 110).Size(170, 70).OnClick(on(&UIGame::OnPauseClick));
    engine::UINode speed = Home::Button(side, "go_speed", "", {200, 140, 50, 255}).Pos(0, 0).Size(170, 70);
    speed.OnClick(on(&UIGame::OnSpeedClick));
    screen->go_speed = speed.go()->handle();
    screen->timeScaleTxt = engine::Handle<engine::Text>(speed.Child("Label").Get<engine::Text>());
    screen->txt_speedRemainTime = Label(speed, "txt_speedRemainTime", 24, 0, -50, 130, 30);
    // The hide button stands outside the panel it hides, where the column puts it, so that it
    // can bring the panel back.
    Home::Button(top, "Hide", "UIGame3", {70, 80, 100, 255}).Anchors({1, 1}, {1, 1}).Pos(-110, -1150).Size(170, 70).OnClick(on(&UIGame::OnHideClick));

    // The king panel: the left column under the shield, beside the board.
    engine::UINode king = root.Panel("go_king", {30, 24, 50, 220}).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(10, -975).Size(200, 300).Sprite("Assets/Texture/UI/Common/box.png").Sliced();
    screen->go_king = king.go()->handle();
    engine::UINode portrait = king.Image("portrait", "Assets/Texture/Game/king.png").Pos(0, 80).Size(110, 110).RaycastTarget(false);
    // These names are the states RefreshKing plays, so a state added or renamed there has to be
    // changed here too.
    engine::Animator* anim = Home::AddAnimator(portrait.go(), {"idle2", "idle1", "idle3", "idle5"}, 0.6f);
    // The battle's time moves the king; a tutorial switches it to real time while it stops time.
    anim->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
    screen->animKing = engine::Handle<engine::Animator>(anim);
    screen->kingState = Label(king, "animKing", 24, 0, 10, 190, 30);
    screen->sliderSummonPoint = KingSlider(king, "sliderSummonPoint", -30);
    screen->txtSummonPoint = Label(king, "txtSummonPoint", 24, 0, -30, 190, 30);
    screen->sliderHp = KingSlider(king, "sliderHp", -65);
    screen->txtHp = Label(king, "txtHp", 24, 0, -65, 190, 30);
    screen->sliderRage = KingSlider(king, "sliderRage", -100);
    screen->txtRage = Label(king, "txtRage", 24, 0, -100, 190, 30);
    engine::UINode eff = king.Panel("effSummon", {255, 220, 90, 70}).Stretch();
    eff.RaycastTarget(false);
    screen->effSummon = eff.go()->handle();
    engine::UINode summon = Home::Button(king, "go_summon", "UIGame4", {200, 80, 60, 255}).Pos(0, -118).Size(196, 60);
    summon.OnClick(on(&UIGame::OnSummonBtnClick));
    screen->go_summon = summon.go()->handle();
    screen->btnSummon = engine::Handle<engine::Button>(summon.Get<engine::Button>());
    root.Active(true);
    return root.go();
}

engine::Vector3 UIGame::GoldTarget() const {
    // The point is a fixed share of the view and is not read from the gold panel, so moving the
    // panel means changing it here. On a 1080 by 1920 canvas the panel's middle lies 110 from the
    // left and 785 from the top: 110/1080 is about 0.10, and 1 - 785/1920 about 0.59, as viewport
    // height counts from the bottom.
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ViewportToWorldPoint({0.1f, 0.59f, 10}) : engine::Vector3{-3, 11, 0};
}

// ---- show and hide ------------------------------------------------------------------------------

void UIGame::OnEnable() {
    // Must come before InitView, whose RefreshGold subtracts this count; a leftover from an
    // earlier showing would make the counter read too low.
    coinsInFlight = 0;
    // The comparison is strict: with an unlock level of 5 the button appears from player level 6.
    Home::SetActive(go_speed, Constants::BattleSpeedUnlockLevel < PlayerLevel());
    Home::SetActive(go_worker, GameLanuch::rmConfig.Open && Constants::RelicsTalentUnlockLevel < PlayerLevel());
    // With index at 0 this call is the swallowed request: it sets index to 1 and leaves the king
    // panel hidden, and a later event decides by the battle level. RefreshKing below fills the
    // panel's contents whether or not it is visible.
    RefreshActionKing(true);
    InitView();
    RefreshKing();
    RefreshWorker();
    // Added on every enable and cleared in OnDisable, so that showing the HUD again does not
    // register the same handlers twice.
    events_.Add(&EventManager::HpChange, this, &UIGame::RefreshHp);
    events_.Add(&EventManager::ExpChange, this, &UIGame::OnExpChange);
    events_.Add(&EventManager::LevelChange, this, &UIGame::OnLevelChange);
    events_.Add(&EventManager::EnterEdit, this, &UIGame::OnEnterEdit);
    events_.Add(&EventManager::ExitEdit, this, &UIGame::OnExitEdit);
    events_.Add(&EventManager::WaveChange, this, &UIGame::RefreshWave);
    events_.Add(&EventManager::GoldChanged, this, &UIGame::RefreshGold);
    events_.Add(&EventManager::ShieldChange, this, &UIGame::RefreshShield);
    events_.Add(&EventManager::KingStatusChange, this, &UIGame::KingStatusChange);
    events_.Add(&EventManager::ActiveKing, this, &UIGame::ActiveKing);
    events_.Add(&EventManager::RefreshActionKing, this, &UIGame::RefreshActionKing);
    events_.Add(&EventManager::OnWorkerChanged, this, &UIGame::RefreshWorker);
    events_.Add(&EventManager::OnBattleSpeedChanged, this, &UIGame::OnBattleSpeedChange);
    // Registers the check and the action as a pair. OnDisable releases them by owner, so this HUD
    // answers the summon command only while it is enabled.
    HoldScreenCommand(*this, battle::CommandKind::SummonKing, &UIGame::CheckSummon, &UIGame::Summon);
}

void UIGame::OnDisable() {
    battle::ReleaseCommands(this);
    events_.Clear();
}

void UIGame::InitView() {
    // The full widths have to be known before the refreshes below, which multiply them by a ratio;
    // with a width of 0 the bars would be drawn empty.
    hpWidth = FullWidth(hpProgress);
    topHpWidth = FullWidth(topHpProgress);
    expWidth = FullWidth(expProgress);
    RefreshTime();
    RefreshHp();
    RefreshShield();
    RefreshGold();
    expSpeed = 0;
    GameData* game = Game();
    curExpMax = ExpOfLevel(game ? game->Level() : 1);
    // Current and target start equal and the speed is 0, so the bar appears at its value at once
    // instead of running up from zero.
    curExp = tarExp = static_cast<float>(game ? game->Exp() : 0);
    RefreshExp();
    RefreshLevel();
    RefreshWave();
    // Picks the first of the two wall displays: a Trail battle starts with the small panel in the
    // right column, the others with the top bar. From then on OnEnterEdit and OnExitEdit swap
    // them.
    const bool trail = Battle().BattleType == EBattleType::Trail;
    Home::SetActive(bottomObj, trail);
    Home::SetActive(topHpObj, !trail);
    RefreshSpeedText();
}

// ---- texts ------------------------------------------------------------------------------------

void UIGame::RefreshTime() {
    const GameRoot* root = GameRoot::Instance();
    const float t = root ? root->State().gameTime : 0;
    // Whole minutes first, then the seconds left over: 125.7 becomes 2 and 5, shown as 02:05.
    // Hours are not split off, so 3661 seconds read 61:01.
    const int m = static_cast<int>(t / 60);
    const int s = static_cast<int>(t - 60.0f * static_cast<float>(m));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", m, s);
    Home::SetText(timeTxt, text);
}

void UIGame::RefreshGold() {
    // The battle already owns the gold of flying coins, so it is held back here: 120 gold with 30
    // in flight shows 90. If the player spends down to 20 meanwhile, the difference would be -10,
    // and the counter shows 0.
    if (GameData* game = Game()) Home::SetText(moneyTxt, std::to_string(std::max(0, game->Gold() - coinsInFlight)));
}

void UIGame::CoinsFlying(int32_t delta) {
    // Coins may land after OnEnable has reset the count; the floor at 0 keeps such a landing from
    // turning into extra gold on the counter.
    coinsInFlight = std::max(0, coinsInFlight + delta);
    RefreshGold();
}

void UIGame::RefreshShield() {
    GameData* game = Game();
    const int32_t shield = game ? game->shield : 0;
    Home::SetText(shieldTxt, std::to_string(shield));
    Home::SetActive(shieldObj, shield > 0);
}

void UIGame::RefreshHp() {
    GameData* game = Game();
    if (!game) return;
    // Both values are cast before dividing, since an integer division would give 0 for every wall
    // below full health. A maximum of 0 yields 0 instead of a division by zero.
    const float r = game->HpMax() > 0 ? static_cast<float>(game->Hp()) / static_cast<float>(game->HpMax()) : 0;
    engine::GameObject* topHp = topHpObj.Get();
    // The warning is kept off while the top bar is showing, which is how the edit phase is
    // recognised here. OnExitEdit makes the test again, because leaving that phase changes the
    // answer without any change in hit points.
    Home::SetActive(go_warning, !(topHp && topHp->activeSelf()) && r < Constants::HPWarningRate);
    SetWidth(hpProgress, r * hpWidth);
    SetWidth(topHpProgress, r * topHpWidth);
    Home::SetText(hpTxt, std::to_string(game->Hp()));
    Home::SetText(topHpTxt, std::to_string(game->Hp()) + "/" + std::to_string(game->HpMax()));
}

// At the last battle level the experience keeps growing past the level's need: the bar stays full
// inside its frame.
void UIGame::RefreshExp() {
    const float fill = std::clamp(curExp / static_cast<float>(std::max(1, curExpMax)), 0.0f, 1.0f);
    SetWidth(expProgress, expWidth * fill);
}

void UIGame::RefreshLevel() {
    if (GameData* game = Game()) Home::SetText(levelTxt, Utils::FormatLanguage("UIFacilityItemScript1", game->Level()));
}

void UIGame::RefreshWave() {
    IUnitQueries* units = Battle().zombieController;
    // Without a unit controller the wave reads as 1 of 1.
    Home::SetText(waveTxt, Utils::FormatLanguage("UIGameScript1", units ? units->curWave() : 1, units ? units->MaxWave() : 1));
}

void UIGame::RefreshWorker() {
    GameData* game = Game();
    Home::SetText(txt_worker, std::to_string(game ? game->workerNum : 0) + "/" + std::to_string(User() ? User()->GetWorkerNum() : 0));
}

void UIGame::OnWorkerClick() {
    GameData* game = Game();
    Home::OpenUI("UITip", {Utils::FormatLanguage("UITipScript6", game ? game->workerNum : 0, User() ? User()->GetWorkerNum() : 0)});
}

// ---- every frame ------------------------------------------------------------------------------

void UIGame::Update() {
    UserData* user = User();
    const int64_t now = Home::Now();
    // The end time first: without a trial running, the card's record is not read each frame.
    const bool trial = user && now < user->battleSpeedEndTime() && !user->CheckCardOpen(PrivilegeCardType::Month);
    if (auto* t = txt_speedRemainTime.Get()) {
        t->gameObject()->SetActive(trial);
        if (trial) {
            const int64_t left = user->battleSpeedEndTime() - now;
            char text[16];
            // The remainder is 64 bits wide and must be narrowed, as %d expects an int. 125
            // seconds left print as 02:05.
            std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((left / 60) % 60), static_cast<int>(left % 60));
            t->SetText(text);
        }
    }
    const float delta = engine::Time::deltaTime();
    dt += delta;
    // The clock shows whole seconds, so rewriting its text twice a second is enough.
    if (dt >= 0.5f) {
        RefreshTime();
        dt = 0;
    }
    // Moves the bar towards tarExp at the speed set by OnExpChange or OnLevelChange. From 40 to
    // 100 with ANIM_TIME 0.4 that is 150 points a second. The arrival test depends on the
    // direction, and the value snaps to the target so that a long frame cannot overshoot.
    if (expSpeed != 0) {
        curExp += expSpeed * delta;
        if ((expSpeed > 0 && curExp >= tarExp) || (expSpeed < 0 && curExp <= tarExp)) {
            curExp = tarExp;
            expSpeed = 0;
        }
        RefreshExp();
    } else if (levelUp) {
        // Reached only when the bar stands still, so the old level is seen full before it empties.
        // The bar then restarts at 0 against the new level's need: with Exp() at 20 it climbs at
        // 20/0.4 = 50 a second. If the bar was already full when the level changed, the speed is 0
        // and this runs on the next Update.
        levelUp = false;
        GameData* game = Game();
        curExp = 0;
        tarExp = static_cast<float>(game ? game->Exp() : 0);
        curExpMax = ExpOfLevel(game ? game->Level() : 1);
        RefreshExp();
        RefreshLevel();
        if (tarExp > 0) expSpeed = (tarExp - curExp) / ANIM_TIME;
        if (Battle().BattleType == EBattleType::Trail) {
            Home::OpenUI("UITrailChoose");
        } else {
            // The battle is paused before the card choice opens. In the Trail branch above, the
            // HUD itself asks for no pause.
            if (auto* root = GameRoot::Instance()) root->PauseGame();
            Home::OpenUI("UIChoose");
        }
    }
}

// ---- experience and edit phase ------------------------------------------------------------------

void UIGame::OnExpChange() {
    // While a level-up is pending the bar is heading for the end of the old level. Taking the new
    // level's experience as target now would turn it back halfway; nothing is lost, because Update
    // reads Exp() afresh when it handles the level-up.
    if (levelUp) return;
    GameData* game = Game();
    tarExp = static_cast<float>(game ? game->Exp() : 0);
    expSpeed = (tarExp - curExp) / ANIM_TIME;
}

void UIGame::OnLevelChange() {
    levelUp = true;
    // curExpMax still holds the old level's need here, which is the point the bar has to reach.
    // Update replaces it once the bar has arrived.
    tarExp = static_cast<float>(curExpMax);
    expSpeed = (static_cast<float>(curExpMax) - curExp) / ANIM_TIME;
}

void UIGame::OnEnterEdit() {
    Home::SetActive(bottomObj, false);
    Home::SetActive(go_warning, false);
    Home::SetActive(topHpObj, true);
    // The worker button belongs to the edit phase: it is shown here and hidden in OnExitEdit.
    // Below the unlock level both leave it as OnEnable set it, hidden.
    if (Constants::RelicsTalentUnlockLevel < PlayerLevel()) Home::SetActive(go_worker, GameLanuch::rmConfig.Open);
    RefreshWave();
}

void UIGame::OnExitEdit() {
    Home::SetActive(bottomObj, true);
    Home::SetActive(topHpObj, false);
    GameData* game = Game();
    // The warning was switched off on entering the edit phase, so it is worked out again from the
    // wall's present hit points instead of waiting for the next HpChange.
    Home::SetActive(go_warning, game && game->HpMax() > 0 &&
                                    static_cast<float>(game->Hp()) / static_cast<float>(game->HpMax()) < Constants::HPWarningRate);
    if (Constants::RelicsTalentUnlockLevel < PlayerLevel()) Home::SetActive(go_worker, false);
}

// ---- the king panel -----------------------------------------------------------------------------

void UIGame::RefreshActionKing(bool show) {
    if (!show) {
        Home::SetActive(go_king, false);
        return;
    }
    // index is static and so outlives the screen object; unless it is put back to 0, a new HUD
    // does not swallow its first request.
    if (index == 0) {
        index = 1;
        Home::SetActive(go_king, false);
        return;
    }
    const int32_t level = Battle().level;
    const bool tutorialDone = User() && User()->CheckTutorial(static_cast<int32_t>(TutorialType::SummonPoint));
    // Battle levels 1 and 2 never show the panel through this path. Level 3 shows it once the
    // SummonPoint tutorial is done or ActiveKing has been called, and from level 4 on it is shown
    // without either.
    if (level <= 2 || (level == 3 && !tutorialDone && !activeKing)) {
        Home::SetActive(go_king, false);
        return;
    }
    Home::SetActive(go_king, true);
    RefreshKing();
}

void UIGame::ActiveKing() {
    // Shows the panel without the level checks. The flag is needed as well, or the next
    // RefreshActionKing on level 3 would hide the panel again while the tutorial is still open.
    activeKing = true;
    Home::SetActive(go_king, true);
}

void UIGame::KingStatusChange() {
    GameData* game = Game();
    engine::Log::Info("UIGame: king status " + std::to_string(game ? static_cast<int>(game->KingStatus) : -1));
    RefreshKing();
}

void UIGame::RefreshKing() {
    GameData* game = Game();
    // Everything is hidden and blanked first, and each state below turns on only what it needs, so
    // nothing of the previous state can linger. Without game data the panel simply stays blank.
    Home::SetActive(effSummon, false);
    Home::SetActive(go_summon, false);
    for (auto* s : {&sliderHp, &sliderRage, &sliderSummonPoint}) Show(*s, false);
    for (auto* t : {&txtHp, &txtRage, &txtSummonPoint}) Home::SetText(*t, "");
    if (!game) return;
    const ConfigManager* config = Home::Config();
    const QuickType::StageProperty* stage = config ? config->GetStageProperty(Battle().level, Battle().BattleType) : nullptr;
    // Used as a divisor and as the number after the slash, so a missing row or a value of 0 counts
    // as 1.
    const int32_t need = stage && stage->SummonPoint > 0 ? stage->SummonPoint : 1;
    auto summonPoints = [&] {
        SetSlider(sliderSummonPoint, static_cast<float>(game->KingSummonPoint) / static_cast<float>(need));
        Home::SetText(txtSummonPoint, std::to_string(game->KingSummonPoint) + "/" + std::to_string(need));
        Show(sliderSummonPoint, true);
    };
    auto hitPoints = [&] {
        SetSlider(sliderHp, game->KingHpMax() > 0 ? static_cast<float>(game->KingHp()) / static_cast<float>(game->KingHpMax()) : 0);
        Home::SetText(txtHp, std::to_string(game->KingHp()));
        Show(sliderHp, true);
    };
    auto rage = [&] {
        const EquipData* weapon = User() ? User()->GetEquipDataByDressedPart(EquipPart::Weapon) : nullptr;
        // The rage bar appears only with a weapon of Blue quality or better in the weapon slot;
        // otherwise it stays hidden as reset above.
        if (!weapon || weapon->quality < static_cast<int32_t>(EquipQuality::Blue)) return;
        const int32_t r = std::min(game->KingRagePoint, Constants::KingRagePointMax);
        SetSlider(sliderRage, static_cast<float>(r) / static_cast<float>(Constants::KingRagePointMax));
        Home::SetText(txtRage, std::to_string(r) + "/" + std::to_string(Constants::KingRagePointMax));
        Show(sliderRage, true);
    };
    std::string state;
    switch (game->KingStatus) {
        case KingStatus::Stay:
            summonPoints();
            state = "idle2";
            break;
        case KingStatus::CanSummon:
            // Asked on each refresh in this state until the tutorial is recorded as done, not just
            // on the change into it.
            if (User() && !User()->CheckTutorial(static_cast<int32_t>(TutorialType::SummonKing))) Home::OpenUI("Tutorial8_0");
            // If the king has been summoned before, his hit points take the place of the summon
            // button and the points. CheckSummon looks at that button, so hiding it also affects
            // whether the command is accepted.
            if (game->summoned) {
                hitPoints();
            } else {
                Home::SetActive(go_summon, true);
                summonPoints();
            }
            Home::SetActive(effSummon, true);
            state = "idle1";
            break;
        case KingStatus::Summoned:
            hitPoints();
            rage();
            state = "idle3";
            break;
        case KingStatus::Dead:
            if (auto* b = btnSummon.Get()) {
                b->SetInteractable(false);
                Utils::UpdateGray(b, true);
            }
            // This refresh also changes the battle's data: the rage is emptied before rage() runs,
            // so the bar is drawn at 0.
            game->KingRagePoint = 0;
            hitPoints();
            rage();
            state = "idle5";
            break;
        default:
            // An unknown status leaves the gauges hidden and the portrait in its last motion.
            return;
    }
    // The portrait's motion shows the state; its name is for the log, not the player.
    Home::SetText(kingState, "");
    if (auto* anim = animKing.Get()) anim->Play(state);
}

void UIGame::OnSummonBtnClick() {
    // The click does not summon directly. It sends the command, CheckSummon decides, and Summon
    // runs only if it is accepted; a refusal is merely logged.
    if (!battle::Apply(battle::BattleCommand::Of(battle::CommandKind::SummonKing)))
        engine::Log::Info("UIGame: the king cannot be summoned now");
}

battle::Refusal UIGame::CheckSummon(const battle::BattleCommand&) const {
    const engine::GameObject* button = go_summon.Get();
    // activeInHierarchy also takes the parents into account, so a hidden king panel counts as a
    // missing button even if the button itself is switched on.
    return KingSummon::Check(button && button->activeInHierarchy());
}

void UIGame::Summon(const battle::BattleCommand&) { KingSummon::Summon(); }

// ---- buttons ----------------------------------------------------------------------------------

void UIGame::RefreshSpeedText() {
    const GameRoot* root = GameRoot::Instance();
    Home::SetText(timeScaleTxt, SpeedText(root ? root->State().timeScale : 1));
}

void UIGame::OnSpeedClick() {
    // A dragged item is let go before the battle's pace changes; OnPauseClick does the same before
    // the pause screen opens.
    if (auto* bus = EventManager::Instance()) bus->EmitDragItemRelease();
    GameRoot* root = GameRoot::Instance();
    UserData* user = User();
    if (!root) return;
    // A reference into the battle's state: the branches below write the speed straight through it,
    // and RefreshTimeScale has to follow to put it into effect.
    float& speed = root->Battle().State().timeScale;
    if (user && user->CheckCardOpen(PrivilegeCardType::Month)) {
        // With the month card the speed cycles 1, 1.5, 2 and back to 1, and any other value also
        // returns to 1. Comparing floats with == works because these three values are stored
        // exactly. The trial below only switches between 1 and 1.5.
        speed = speed == 1 ? 1.5f : speed == 1.5f ? 2.0f : 1.0f;
    } else if (user && user->CheckBattleSpeedTrial()) {
        if (speed == 1) {
            speed = 1.5f;
        } else if (speed == 1.5f) {
            speed = 1;
        }
    } else {
        // With neither card nor trial the speed stays as it was and the card's screen is offered.
        Home::OpenUI("UIMonthCard");
    }
    root->RefreshTimeScale();
    RefreshSpeedText();
}

void UIGame::OnBattleSpeedChange(float speed) {
    if (GameRoot* root = GameRoot::Instance()) {
        root->Battle().State().timeScale = speed;
        root->RefreshTimeScale();
    }
    // Also runs without a GameRoot, in which case the label falls back to x1.
    RefreshSpeedText();
}

void UIGame::OnPauseClick() {
    if (auto* bus = EventManager::Instance()) bus->EmitDragItemRelease();
    Home::OpenUI("UIPause");
}

void UIGame::OnHideClick() {
    if (engine::GameObject* panel = topContent.Get()) panel->SetActive(!panel->activeSelf());
}

/*
 * Runs the hub's main screen: it shows one stage at a time with paging, opens the feature screens,
 * and starts or resumes battles. The first UpdateData and each later OnEnable lead to Opening,
 * which refreshes the buttons and the stage, then opens either a due tutorial or the first of the
 * queued popups, and subscribes to the events that keep the screen current. OnDisable undoes the
 * subscriptions and stops the countdown routine, so the two must stay in step. curLevel is the
 * stage on view, which paging moves away from the player's own level; it drives the picture, the
 * arrows, the effects and the battle that starts.
 */
#include "ui/home/UIMain.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/UtilsText.h"
#include "core/Widgets.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/TimeSpan.h"
#include "engine/ui/UIBuilder.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/common/UIMessageBox.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeBattle.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/RedDot.h"
#include "ui/home/UITop.h"

namespace {

// CheckTutorial takes an int, so the enum is cast here once for the checks in DueTutorial and
// QueuePopups.
bool Done(const UserData& user, TutorialType type) { return user.CheckTutorial(static_cast<int>(type)); }

}  // namespace

// Returns the screen key of the first tutorial whose conditions hold, or an empty string when
// there is no user or none is due. The order of the tests is the priority. The last two also need
// the Facility tutorial done: a player who has finished Play and Talent but cannot yet upgrade
// facility 101 gets neither of them, even at a high enough level.
std::string UIMain::DueTutorial() {
    const UserData* user = Home::User();
    if (!user) return {};
    const int L = Home::Level();
    if (!Done(*user, TutorialType::Play)) return "Tutorial1_0";
    if (!Done(*user, TutorialType::Talent) && user->AnyTalentCanUpgrade() &&
        Home::Unlocked(Constants::TalentUnlockLevel, L))
        return "Tutorial2_0";
    if (!Done(*user, TutorialType::Facility) && user->FacilityCanUpgrade(101) &&
        Home::Unlocked(Constants::PropUpgradeUnlockLevel, L))
        return "Tutorial5_0";
    if (!Done(*user, TutorialType::KingEquip) && !user->equipDatas().empty() &&
        Home::Unlocked(Constants::EquipUnlockLevel, L) && Done(*user, TutorialType::Facility))
        return "Tutorial6_0";
    if (GameLanuch::rmConfig.Open && !Done(*user, TutorialType::RelicsTalent) &&
        Home::Unlocked(Constants::RelicsTalentUnlockLevel, L) && Done(*user, TutorialType::Facility))
        return "Tutorial9_0";
    return {};
}

void UIMain::UpdateData(const ParamArray&) {
    // Only the first call opens the screen here; later showings are handled by OnEnable, which
    // does nothing until opened_ is set. Together they keep Opening from running twice for the
    // first showing.
    if (opened_) return;
    opened_ = true;
    Opening();
}

void UIMain::Opening() {
    UserData* user = Home::User();
    const int L = Home::Level();
    CorvaneBrume::OnGameInteractable();
    // Comes before RefreshButtons, which reads the lucky and dice status of the same user data to
    // decide on their buttons.
    if (user) user->CheckLimitedTimeActivity();
    if (auto* audio = AudioManager::Instance()) audio->PlayBGM("bg1");
    RefreshButtons();
    if (auto* top = goTop.Get()) {
        // The third entry is added under the same two conditions that show sweepBtn in
        // RefreshButtons; change them together.
        const bool sweep = Home::Unlocked(Constants::SweepUnlockLevel, L) && GameLanuch::samcConfig.SweepAndMonthCard;
        top->Init(sweep ? std::vector<int32_t>{6, 2, 14} : std::vector<int32_t>{6, 2}, true);
    }
    OnGift3DChanged();
    // Sets curLevel to the player's level, so a page the player had moved to is not kept when the
    // screen is shown again.
    StageChange();
    openedTutorial_ = DueTutorial();
    // A due tutorial takes the place of the popups: none are queued in this opening.
    if (!openedTutorial_.empty()) {
        Home::OpenUI(openedTutorial_, {});
    } else {
        QueuePopups();
    }
    // totalGold is set back to zero by the routine, so the animation plays once for each amount
    // collected and not on every return to this screen.
    if (auto* root = GameRoot::Instance(); root && root->totalGold > 0) StartRoutine(CheckGameGoldAnim());
    RefreshLimitTime();
    if (auto* events = Home::Events()) {
        // These three subscriptions are matched one by one in OnDisable. A handler added here
        // needs its removal there, because Opening runs again on the next enable.
        events->StageChange += EventHandler<>::Bind(this, &UIMain::StageChange);
        events->OnGift3DChanged += EventHandler<>::Bind(this, &UIMain::OnGift3DChanged);
        events->ContinuePop += EventHandler<>::Bind(this, &UIMain::ContinuePop);
    }
}

void UIMain::RefreshButtons() {
    const UserData* user = Home::User();
    const int L = Home::Level();
    using Home::Unlocked;
    // Sets the visibility of the level-gated entries. gift3DBtn is left to OnGift3DChanged, as it
    // also depends on the gifts the user holds, while the challenge and announcement buttons have
    // no handle and stay visible.
    Home::SetActive(vipCardBtn, Unlocked(Constants::VipCardUnlockLevel, L));
    Home::SetActive(noAdBtn, Unlocked(Constants::NoAdUnlockLevel, L));
    Home::SetActive(passRewardBtn, Unlocked(Constants::PassRewardUnLockLevel, L));
    Home::SetActive(collectBtn, Unlocked(Constants::CollectUnlockLevel, L));
    Home::SetActive(sweepBtn, Unlocked(Constants::SweepUnlockLevel, L) && GameLanuch::samcConfig.SweepAndMonthCard);
    Home::SetActive(luckBtn, GameLanuch::lssConfig.Open && Unlocked(Constants::LuckySpinUnlockLevel, L) && user &&
                                 user->luckyStatus() == 1);
    // A limited-time entry needs status 1 as well as the level. A missing user hides it, since the
    // pointer is tested before the status is read.
    Home::SetActive(diceBtn, Unlocked(Constants::LuckySpinUnlockLevel, L) && user && user->DiceOpenStatus() == 1);
    Home::SetActive(packBtn, Unlocked(Constants::PackUnlockLevel, L));
    Home::SetActive(levelPassBtn, GameLanuch::lpabConfig.Open && Unlocked(Constants::LevelPassUnlockLevel, L));
    // Uses the show level, not the unlock level, so the button can be visible while its feature is
    // still locked; StageChange sets the lock over it.
    Home::SetActive(relicsTalentBtn, GameLanuch::rmConfig.Open && Unlocked(Constants::RelicsTalentShowLevel, L));
    Home::SetActive(trailChallengeBtn, false);
}

void UIMain::QueuePopups() {
    // Drops what an earlier opening left in the queue, so the same popup is not queued twice.
    actions.clear();
    const UserData* user = Home::User();
    auto* root = GameRoot::Instance();
    const int L = Home::Level();
    if (!user) return;
    const bool facilityDone = Done(*user, TutorialType::Facility);
    // The OpenGift3D flag lives on GameRoot and not on this screen, so it survives the screen
    // being closed and rebuilt. It is set only when the queued action runs; a popup that was
    // queued but never reached can be queued again.
    if (root && !root->OpenGift3D && Home::Unlocked(Constants::Gift3DShowLevel, L) && user->gift3D().empty() &&
        facilityDone) {
        actions.push_back([] {
            if (auto* r = GameRoot::Instance()) r->OpenGift3D = true;
            Home::OpenUI("UIGift3D", {});
        });
    }
    // Queued after the gift, so when both apply the gift opens first and the recovery question
    // waits for the next ContinuePop.
    if (Home::Unlocked(Constants::BattleRecoveryUnlockLevel, L) && HomeBattle::CheckRecord() && facilityDone)
        TriggerGameRecovery();
    ContinuePop();
}

void UIMain::TriggerGameRecovery() {
    engine::Handle<UIMain> self(this);
    // Only adds the question to the queue; nothing opens until ContinuePop reaches it. Answering
    // no deletes the saved battle record, so the question does not come back for that battle.
    // Answering yes closes both hub screens before the battle is loaded.
    actions.push_back([self] {
        UIMessageBox::Handler answer = [self](bool yes) {
            if (!yes) {
                HomeBattle::DeleteRecord();
                return;
            }
            CorvaneBrume::TrackCustomEventWithContext("PlayGame");
            Home::PlaySound("ui_play");
            // Goes through the static helper with the screen's key, so the answer can arrive
            // without this screen's pointer being used.
            Home::CloseUI(Key);
            Home::CloseUI("UIBottom");
            HomeBattle::LoadRecoveryGame();
        };
        Home::OpenUI("UIBattleRecordTips", {Utils::GetLanguage("UIBattleRecordTipsScript1"),
                                            Utils::GetLanguage("UIBattleRecordTipsScript2"), answer});
    });
}

void UIMain::ContinuePop() {
    if (actions.empty()) return;
    // The action is moved out and removed before it runs, because it may open a screen or lead to
    // another ContinuePop; the queue is then already in its next state. One call runs one action.
    auto next = std::move(actions.front());
    actions.pop_front();
    if (next) next();
}

void UIMain::StageChange() {
    curLevel = Home::Level();
    RefreshLevel();
    OnGift3DChanged();
    // The comparison includes the unlock level itself: with an unlock level of 10 the argument is
    // true at level 10 and false from 11 on. OnClickRelicsTalent uses the exact opposite test, so
    // the lock and the click agree.
    if (auto* lock = relicsTalentLock.Get()) lock->Set(Constants::RelicsTalentUnlockLevel >= Home::Level());
}

void UIMain::OnGift3DChanged() {
    const UserData* user = Home::User();
    // Both conditions are needed: at least one gift from GetUnlockGift3Ds and the show level
    // reached.
    Home::SetActive(gift3DBtn, user && !user->GetUnlockGift3Ds().empty() &&
                                   Home::Unlocked(Constants::Gift3DShowLevel, Home::Level()));
}

void UIMain::RefreshLevel() {
    const auto* stage = Home::Stage(curLevel);
    if (auto* text = levelTxt.Get()) text->SetText(Home::MapName(curLevel));
    if (stage && !stage->Preview.empty()) UISpriteLoader::Load(levelImage.Get(), stage->Preview.str(), true);
    // The arrows stop at stage 1 and at the lower of the stage count and the player's level. For a
    // player at level 5 of 80 stages, stage 4 shows both arrows and stage 5 only the left one.
    Home::SetActive(leftBtn, curLevel > 1);
    Home::SetActive(rightBtn, curLevel < Home::StageCount() && curLevel < Home::Level());
    ShowEffects();
}

void UIMain::ShowEffects() {
    // Effects are kept per level after loading. Paging from stage 3 to 4 and back switches the
    // objects of stage 3 off and on again without a new load. For a level with no entry yet, known
    // is false, so every kept object is hidden before the loading starts.
    const bool known = effect.count(curLevel) != 0;
    for (auto& [level, objects] : effect)
        for (auto& h : objects)
            if (auto* go = h.Get()) go->SetActive(known && level == curLevel);
    if (known) return;
    const auto* stage = Home::Stage(curLevel);
    auto* resources = ResourceManager::Instance();
    if (!stage || !resources) return;
    engine::Handle<UIMain> self(this);
    const std::pair<std::string, engine::Handle<engine::GameObject>> parts[] = {{stage->BgEffect.str(), transBgEffectRoot},
                                                                                 {stage->FgEffect.str(), transFgEffectRoot}};
    for (const auto& [key, parentHandle] : parts) {
        if (key.empty()) continue;
        // The callback may run after this function has returned, so it gets its own copy of the
        // handle and not a reference into the local array. A plain variable is also needed because
        // C++17 does not let a lambda capture a structured binding.
        engine::Handle<engine::GameObject> parentRoot = parentHandle;
        resources->LoadGameObject(
            key,
            [self, parentRoot](const std::string&, std::shared_ptr<const engine::ObjectTemplate> prefab, const ParamArray&) {
                auto* s = self.Get();
                auto* parent = parentRoot.Get();
                // The screen, the parent and the prefab are all tested, as either object may have
                // been destroyed by the time the load ends.
                if (!s || !parent || !prefab) return;
                engine::GameObject* go = prefab->Instantiate(parent);
                if (go) s->effect[s->curLevel].emplace_back(go);
            },
            [](const std::string&, const ParamArray&) {});
    }
}

void UIMain::RefreshLimitTime() {
    if (!GameLanuch::lssConfig.Open) return;
    // Stops the previous routine first, so repeated calls leave one countdown running and not
    // several.
    StopRoutine(refreshLimitTime);
    refreshLimitTime = StartRoutine(RefreshLimitTimeCD());
}

engine::Routine UIMain::RefreshLimitTimeCD() {
    struct Event {
        engine::Handle<engine::GameObject> button;
        engine::Handle<engine::Text> text;
        bool dice;
    };
    while (true) {
        // The user is fetched anew on each pass, so the pointer is never held across the
        // one-second wait. The first pass runs at once, and the texts are filled without a delay.
        UserData* user = Home::User();
        for (const Event& e : {Event{luckBtn, txt_luckyRemainTime, false}, Event{diceBtn, txtDiceRemainTime, true}}) {
            const bool open = user && (e.dice ? user->DiceOpenStatus() : user->luckyStatus()) == 1;
            if (!open) {
                Home::SetActive(e.button, false);
                continue;
            }
            Home::SetActive(e.button, true);
            const int64_t end = e.dice ? user->DiceFinishTime() : user->luckyNextUpdateTime();
            // Works in whole seconds: an end of 1000 at time 940 shows 60 seconds left. At time
            // 1000 the rest is 0, so the activity state is checked again and the button is hidden;
            // it returns on a later pass if the status is 1 again.
            const int64_t remain = end - Home::Now();
            if (remain <= 0) {
                user->CheckLimitedTimeActivity();
                Home::SetActive(e.button, false);
            } else {
                Home::SetText(e.text, Utils::FormatTime(engine::TimeSpan::FromSeconds(static_cast<double>(remain))));
            }
        }
        co_await engine::WaitForSeconds(1);
    }
}

engine::Routine UIMain::CheckGameGoldAnim() {
    // Waits for the end of the frame, so the screen set up by Opening is in place before the icons
    // fly.
    co_await engine::WaitForEndOfFrame();
    auto* root = GameRoot::Instance();
    if (!root) co_return;
    const int32_t n = root->totalGold;
    // Cleared after the amount is copied and before the event is sent, so a listener or a second
    // opening does not find the same gold again.
    root->totalGold = 0;
    if (auto* events = Home::Events()) events->EmitMoneyChanged();
    // The number of icons is capped at MaxGoldIcons; the cap limits the animation only, as no
    // balance is changed here.
    UITop::PlayFlyMoneyAnim(2, std::min(n, MaxGoldIcons), {0, -1.5f, 0});
}

void UIMain::OnEnable() {
    // Enabling can come before the first UpdateData, and that first opening belongs to UpdateData.
    if (!opened_) return;
    Opening();
}

void UIMain::OnDisable() {
    if (auto* events = Home::Events()) {
        events->StageChange -= EventHandler<>::Bind(this, &UIMain::StageChange);
        events->OnGift3DChanged -= EventHandler<>::Bind(this, &UIMain::OnGift3DChanged);
        events->ContinuePop -= EventHandler<>::Bind(this, &UIMain::ContinuePop);
    }
    // The handle is reset as well, so the StopRoutine in the next RefreshLimitTime does not act on
    // a routine that has already ended.
    StopRoutine(refreshLimitTime);
    refreshLimitTime = {};
}

void UIMain::OnDestroy() {
    auto* pools = PoolManager::Instance();
    if (!pools) return;
    // Empties the gem and gold pools when they exist. The entries in otherPoos stay, so the pools
    // themselves can still be found by key.
    for (const char* key : {"Assets/Prefab/UI/Game/gem.prefab", "Assets/Prefab/UI/Game/gold.prefab"})
        if (auto it = pools->otherPoos.find(key); it != pools->otherPoos.end())
            if (Pool* pool = it->second.Get()) pool->objectPool().Clear();
}

// ---- buttons ----

bool UIMain::LeaveHome() {
    // Shared exit for both ways into a battle. It returns false, with both screens still open,
    // when the stage on view is above the player's level, and callers must load a battle only on
    // true. The event is tracked before that test, so refused presses count too.
    CorvaneBrume::TrackCustomEventWithContext("PlayGame");
    if (curLevel > Home::Level()) return false;
    PlaySound("ui_play");
    Close();
    Home::CloseUI("UIBottom");
    return true;
}

void UIMain::OnClickStart() {
    // Copied before LeaveHome closes the screen, so the battle gets the stage that was on view at
    // the press.
    const int32_t level = curLevel;
    if (LeaveHome()) HomeBattle::LoadGame(level, EBattleType::Normal);
}

void UIMain::OnClickRecovery() {
    if (LeaveHome()) HomeBattle::LoadRecoveryGame();
}

void UIMain::OnClickLeft() {
    if (curLevel <= 1) return;
    --curLevel;
    RefreshLevel();
    PlaySound("ui_select");
}

void UIMain::OnClickRight() {
    // Bounded by the stage count alone. The player's level is enforced elsewhere: RefreshLevel
    // hides the arrow there, and LeaveHome refuses to start a stage beyond it.
    if (curLevel >= Home::StageCount()) return;
    ++curLevel;
    RefreshLevel();
    PlaySound("ui_select");
}

void UIMain::OnClickVipCard() { Home::OpenUI("UIVipCard", {}); }
void UIMain::OnClickNoAds() { Home::OpenUI("UINoAds", {}); }
void UIMain::OnClickNoFs() { Home::OpenUI("UIInterstitialSkip", {}); }
void UIMain::OnPassRewardBtnClick() { Home::OpenUI("UIPassReward", {}); }
void UIMain::OnClickCollect() { Home::OpenUI("UICollect", {}); }
void UIMain::OnClickSweep() { Home::OpenUI("UISweep", {}); }
void UIMain::OnClickLucky() { Home::OpenUI("UILuckySpin", {}); }
void UIMain::OnClickDice() { Home::OpenUI("UIDiceGame", {}); }
void UIMain::OnClickPack() { Home::OpenUI("UIPack", {}); }
void UIMain::OnClickLevelPass() { Home::OpenUI("UILevelPass", {}); }
void UIMain::OnClickAnnouncement() { Home::OpenUI("UIAnnouncement", {}); }
void UIMain::OnClickTalent() { Home::OpenUI("UITalent", {}); }
void UIMain::OnGift3DBtnClick() { Home::OpenUI("UIGift3D", {}); }
void UIMain::OpenPowerExchange() { Home::OpenUI("UIPowerExchange", {}); }

void UIMain::OnChallengeClick() {
    Home::OpenUI("UIChallenge", {});
    Close();
    Home::CloseUI("UIBottom");
}

void UIMain::OnClickTrailChallenge() {
    Home::CloseUI("UIBottom");
    Close();
    Home::OpenUI("UITrailMain", {});
}

void UIMain::OnClickRelicsTalent() {
    if (Home::Level() > Constants::RelicsTalentUnlockLevel) {
        PlaySound("ui_switch");
        Home::OpenUI("UIRelicsTalent", {});
        return;
    }
    PlaySound("ui_error");
    // The tip names the unlock stage by its map name, so the player learns how far to go.
    Home::Tip(Utils::FormatLanguage("UITipScript15", Home::MapName(Constants::RelicsTalentUnlockLevel)));
}

#ifndef NDEBUG
void UIMain::DeleteData() {
    engine::PlayerPrefs::DeleteAll();
    // Saved explicitly before quitting, so the wipe is written out. The method exists only in
    // builds without NDEBUG.
    engine::PlayerPrefs::Save();
    engine::Application::Quit();
}
#endif

// ---- layout ----

engine::GameObject* UIMain::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIMain>();
    screen->layer = 0;
    engine::Handle<UIMain> self(screen);
    // Binds a button to a member function through the handle, so the buttons do not hold a raw
    // pointer to the screen.
    auto on = [self](void (UIMain::*fn)()) { return engine::Call(self, fn); };
    root.Panel("Background", {255, 255, 255, 255}).Stretch().Sprite("Assets/Texture/UI/home_bg.png");
    engine::UINode bg = root.Empty("transBgEffectRoot").Stretch();
    screen->transBgEffectRoot = engine::Handle<engine::GameObject>(bg.go());

    // The stage shown, with paging and the start button.
    engine::UINode stage = root.Empty("Stage").Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pos(0, 60).Size(640, 900);
    // The stage's name on a ribbon over its picture.
    engine::UINode ribbon = stage.Panel("ribbon", {205, 72, 58, 255}).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    ribbon.Pos(0, 0).Size(500, 104).Sprite("Assets/Texture/UI/Common/button.png").Sliced().RaycastTarget(false);
    engine::UINode title = stage.Text("levelTxt", "", 60).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, 0).Size(0, 100);
    title.Align(engine::TextAnchor::MiddleCenter).Preset("ThickOutline");
    screen->levelTxt = engine::Handle<engine::Text>(title.Get<engine::Text>());
    engine::UINode preview = stage.Image("levelImage").Pos(0, 40).Size(600, 600).RaycastTarget(false);
    screen->levelImage = engine::Handle<engine::UIImage>(preview.Get<engine::UIImage>());
    engine::UINode left = Home::Button(stage, "leftBtn", "", {60, 80, 120, 255}).Anchors({0, 0.5f}, {0, 0.5f}).Pos(60, 40).Size(100, 140);
    left.Child("Label").SetText("<").FontSize(64);
    left.OnClick(on(&UIMain::OnClickLeft));
    screen->leftBtn = engine::Handle<engine::GameObject>(left.go());
    engine::UINode right = Home::Button(stage, "rightBtn", "", {60, 80, 120, 255}).Anchors({1, 0.5f}, {1, 0.5f}).Pos(-60, 40).Size(100, 140);
    right.Child("Label").SetText(">").FontSize(64);
    right.OnClick(on(&UIMain::OnClickRight));
    screen->rightBtn = engine::Handle<engine::GameObject>(right.go());
    engine::UINode start = Home::Button(stage, "Start", "UIMainScript4", {230, 150, 40, 255})
                               .Anchors({0.5f, 0}, {0.5f, 0})
                               .Pivot({0.5f, 0})
                               .Pos(0, 0)
                               .Size(460, 150);
    start.Child("Label").FontSize(56);
    start.OnClick(on(&UIMain::OnClickStart));
    engine::UINode fg = root.Empty("transFgEffectRoot").Stretch();
    // The foreground layer stretches over the whole screen and is created after the stage, so it
    // must not take the touches meant for the start button and the arrows.
    fg.RaycastTarget(false);
    screen->transFgEffectRoot = engine::Handle<engine::GameObject>(fg.go());

    // Feature entries down both sides; hidden ones leave no gap.
    auto column = [&](const char* name, float x, engine::Vector2 anchor) {
        // The pivot follows the anchor's x, so 16 and -16 are the same inset from opposite edges:
        // each column covers 16 to 186 units from its side.
        engine::UINode c = root.Column(name, 18).Anchors(anchor, anchor).Pivot({anchor.x, 1}).Pos(x, -190).Size(170, 1300);
        c.ChildAlignment(engine::TextAnchor::UpperCenter).ControlChildSize(false, false).ExpandChildren(false, false);
        return c;
    };
    engine::UINode leftColumn = column("LeftButtons", 16, {0, 1});
    engine::UINode rightColumn = column("RightButtons", -16, {1, 1});
    struct Entry {
        engine::UINode* column;
        const char* name;
        const char* key;
        engine::Handle<engine::GameObject> UIMain::*field;
        void (UIMain::*handler)();
    };
    // Each name is used three times: as the object name, as the picture's file name and as the key
    // for the red dot types. packBtn, for example, loads Assets/Texture/UI/Main/packBtn.png, so
    // renaming an entry means renaming its picture and its red dot key. A null field marks a
    // button whose visibility this screen does not change.
    const Entry entries[] = {
        {&leftColumn, "passRewardBtn", "UIMainScript5", &UIMain::passRewardBtn, &UIMain::OnPassRewardBtnClick},
        {&leftColumn, "collectBtn", "UIMainScript6", &UIMain::collectBtn, &UIMain::OnClickCollect},
        {&leftColumn, "sweepBtn", "UIMainScript7", &UIMain::sweepBtn, &UIMain::OnClickSweep},
        {&leftColumn, "relicsTalentBtn", "UIMainScript8", &UIMain::relicsTalentBtn, &UIMain::OnClickRelicsTalent},
        {&leftColumn, "trailChallengeBtn", "UIMainScript9", &UIMain::trailChallengeBtn, &UIMain::OnClickTrailChallenge},
        {&leftColumn, "challengeBtn", "UIMainScript10", nullptr, &UIMain::OnChallengeClick},
        {&rightColumn, "announcementBtn", "UIMainScript11", nullptr, &UIMain::OnClickAnnouncement},
        {&rightColumn, "vipCardBtn", "UIMainScript12", &UIMain::vipCardBtn, &UIMain::OnClickVipCard},
        {&rightColumn, "noAdBtn", "UIMainScript13", &UIMain::noAdBtn, &UIMain::OnClickNoAds},
        {&rightColumn, "luckBtn", "UIMainScript14", &UIMain::luckBtn, &UIMain::OnClickLucky},
        {&rightColumn, "diceBtn", "UIMainScript15", &UIMain::diceBtn, &UIMain::OnClickDice},
        {&rightColumn, "packBtn", "UIMainScript16", &UIMain::packBtn, &UIMain::OnClickPack},
        {&rightColumn, "levelPassBtn", "UIMainScript17", &UIMain::levelPassBtn, &UIMain::OnClickLevelPass},
        {&rightColumn, "gift3DBtn", "UIMainScript18", &UIMain::gift3DBtn, &UIMain::OnGift3DBtnClick},
    };
    for (const Entry& e : entries) {
        engine::UINode button = Home::Button(*e.column, e.name, e.key, {255, 255, 255, 255}).Size(160, 150);
        button.Sprite(std::string("Assets/Texture/UI/Main/") + e.name + ".png");
        button.Child("Label").FontSize(24).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 4).Size(0, 44);
        button.OnClick(on(e.handler));
        RedDot::Build(button.go(), RedDot::ButtonTypes(e.name));
        if (e.field) screen->*e.field = engine::Handle<engine::GameObject>(button.go());
    }
    auto countdown = [](engine::GameObject* button) {
        engine::UINode text = engine::UIBuilder::Wrap(button).Text("time", "", 22, {255, 240, 160, 255});
        text.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -4).Size(0, 36).Align(engine::TextAnchor::MiddleCenter);
        text.Preset("Outline");
        return engine::Handle<engine::Text>(text.Get<engine::Text>());
    };
    // Has to follow the loop above, which fills the luckBtn and diceBtn handles that are read
    // here.
    screen->txt_luckyRemainTime = countdown(screen->luckBtn.Get());
    screen->txtDiceRemainTime = countdown(screen->diceBtn.Get());
    engine::UINode lock = engine::UIBuilder::Wrap(screen->relicsTalentBtn.Get());
    auto* moduleLock = lock.go()->AddComponent<UIModuleLock>();
    // The lock picture lets touches through to the button, so a tap on a locked entry still
    // reaches OnClickRelicsTalent and brings up the tip.
    engine::UINode locked = lock.Image("lock", "Assets/Texture/UI/lock.png", {30, 30, 30, 200}).Size(70, 70).RaycastTarget(false);
    moduleLock->go_lock = engine::Handle<engine::GameObject>(locked.go());
    screen->relicsTalentLock = engine::Handle<UIModuleLock>(moduleLock);

    UITop* top = UITop::Build(root);
    screen->goTop = engine::Handle<UITop>(top);
    return root.go();
}

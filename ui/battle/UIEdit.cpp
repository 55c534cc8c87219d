/*
 * Runs the phase before a wave, in which the player arranges the board, rerolls props, buys cells
 * and starts the wave, and moves the image that follows a drag. OnEnable slides the panel in,
 * subscribes to battle events and registers three commands; buttons and bus events then go through
 * battle::Apply, which answers with a refusal or runs the matching method. The labels are redrawn
 * from GameData and EditPhaseRules. StartWave sets isClosing, which blocks further commands while
 * the panel slides out, and the screen closes when that slide ends. OnDisable gives back the
 * commands, subscriptions and pause.
 */
#include "ui/battle/UIEdit.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "battle/BattleCommand.h"
#include "battle/BattleGold.h"
#include "battle/BattleRoot.h"
#include "battle/BoardRules.h"
#include "battle/EditPhaseRules.h"
#include "battle/PauseHolders.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UIGray.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/UIBuilder.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/GameRoot.h"
#include "ui/battle/ScreenCommands.h"
#include "ui/battle/UIGame.h"
#include "ui/home/HomeUtils.h"

namespace {

BattleRoot& Battle() { return BattleRoot::Current(); }
GameData* Game() { return Battle().gameData; }

// The panel's slide to the height `y`, through the screen's handle so that a closed screen is
// never touched.
engine::Tween SlidePanel(const engine::Handle<UIEdit>& self, float y, float time) {
    return engine::Tweens::To(
        [self] {
            auto* s = self.Get();
            return s && s->panel ? s->panel->anchoredPosition().y : 0.0f;
        },
        [self](float v) {
            if (auto* s = self.Get(); s && s->panel) s->panel->SetAnchoredPosition({0, v});
        },
        y, time);
}

float SumOf(std::string_view name) {
    SkillController* skills = Battle().skillController;
    return skills ? SkillController::SumFloat(skills->GetAttribute(name)) : 0;
}

const QuickType::List<QuickType::BuyCell>* BuyCells() {
    const ConfigManager* config = Home::Config();
    return config ? config->GetBuyCells() : nullptr;
}

// Takes the emitter as a member pointer and skips the call when no bus exists. It fits only events
// without arguments; the others are sent by hand.
void Emit(void (EventManager::*emit)()) {
    if (auto* bus = EventManager::Instance()) (bus->*emit)();
}

}  // namespace

// ---- layout -----------------------------------------------------------------------------------

engine::GameObject* UIEdit::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Stays inactive until the handles below are filled, since OnEnable already uses the panel,
    // the labels and the buttons.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIEdit>();
    screen->layer = 1;
    engine::Handle<UIEdit> self(screen);
    auto on = [self](void (UIEdit::*fn)()) { return engine::Call(self, fn); };
    // The root's own rect is the sliding panel, so the normal buttons and the unlock group move
    // together.
    screen->panel = engine::Handle<engine::RectTransform>(root.rect());
    // Above the wall, clear of the board, so they never cover a cell.
    engine::UINode side = root.Empty("Buttons").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -340).Size(0, 200);
    screen->editObj = side.go()->handle();
    screen->buttonsObj = side.go()->handle();
    engine::UINode start = Home::Button(side, "Start", "UIEdit2", {60, 160, 80, 255}).Pos(350, 0).Size(300, 170);
    start.OnClick(on(&UIEdit::OnClickOpen));
    screen->openBtn = engine::Handle<engine::Button>(start.Get<engine::Button>());
    engine::UINode reroll = Home::Button(side, "Reroll", "UIEdit3", {70, 110, 200, 255}).Pos(-350, 0).Size(300, 170);
    reroll.Child("Label").Pos(0, 20);
    reroll.OnClick(on(&UIEdit::OnClickRefresh));
    engine::UINode price = reroll.Empty("refreshGoldObj").Pos(0, -30).Size(200, 50);
    price.Image("icon", "Assets/Texture/Icon/Money/2.png").Pos(-60, 0).Size(40, 40).RaycastTarget(false);
    screen->refreshGoldObj = price.go()->handle();
    screen->refreshGoldTxt = engine::Handle<engine::Text>(price.Text("refreshGoldTxt", "", 34).Pos(20, 0).Size(120, 50).RaycastTarget(false).Get<engine::Text>());
    engine::UINode ad = reroll.Image("go_ad", "Assets/Texture/UI/video.png").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(0, 0).Size(50, 50);
    ad.RaycastTarget(false);
    screen->go_ad = ad.go()->handle();
    engine::UINode buy = Home::Button(side, "BuyCell", "UIEdit7", {150, 100, 60, 255}).Pos(0, 0).Size(300, 170);
    buy.Child("Label").Pos(0, 35);
    buy.OnClick(on(&UIEdit::OnClickBuyCell));
    screen->goBuyCell = buy.go()->handle();
    screen->buyCellTxt = engine::Handle<engine::Text>(buy.Text("buyCellTxt", "", 26).Pos(0, -5).Size(220, 36).RaycastTarget(false).Get<engine::Text>());
    engine::UINode money = buy.Empty("goCellMoney").Pos(0, -45).Size(200, 46);
    money.Image("icon", "Assets/Texture/Icon/Money/2.png").Pos(-60, 0).Size(40, 40).RaycastTarget(false);
    screen->goCellMoney = money.go()->handle();
    screen->cellGoldTxt = engine::Handle<engine::Text>(money.Text("cellGoldTxt", "", 32).Pos(20, 0).Size(120, 46).RaycastTarget(false).Get<engine::Text>());
    engine::UINode cellAd = buy.Empty("goCellAd").Pos(0, -45).Size(200, 46);
    cellAd.Image("video", "Assets/Texture/UI/video.png").Pos(0, 0).Size(46, 46).RaycastTarget(false);
    screen->goCellAd = cellAd.go()->handle();
    screen->goCellGroup1 = cellAd.Text("goCellGroup1", "I", 26).Pos(60, 0).Size(40, 40).RaycastTarget(false).go()->handle();
    screen->goCellGroup2 = cellAd.Text("goCellGroup2", "II", 26).Pos(60, 0).Size(40, 40).RaycastTarget(false).go()->handle();

    // Takes the same place as the side buttons; OnEnterUnlock and OnClickCellOk swap the two
    // groups.
    engine::UINode unlock = root.Empty("Unlock").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -340).Size(0, 200);
    Home::Button(unlock, "Confirm", "UIEdit8", {200, 140, 50, 255}).Pos(350, 0).Size(300, 170).OnClick(on(&UIEdit::OnClickCellOk));
    unlock.Active(false);
    screen->unlockObj = unlock.go()->handle();
    root.Active(true);
    return root.go();
}

// ---- show and hide ------------------------------------------------------------------------------

void UIEdit::UpdateData(const ParamArray& param) {
    const bool* box = ParamAt<bool>(param, 0);
    boxAnim = box && *box;
    Home::SetActive(buttonsObj, !boxAnim);
    Home::SetActive(editObj, true);
    Home::SetActive(unlockObj, false);
    BoardRules::ShowShelf(boxAnim);
}

// The pause, the subscriptions and the commands taken here are given back in OnDisable; the raised
// board and the visible main cells are put back by StartWave.
void UIEdit::OnEnable() {
    // Counted per edit phase; StartWave reports both with the wave's start.
    rerollCount = buySlotCount = 0;
    PauseHolders::Hold(Key);
    // StartWave may have left this true when the previous phase closed; kept so, CheckEditPhase
    // would refuse every command.
    isClosing = false;
    RefreshRefreshGold();
    RefreshBuyCell(false);
    RefreshOpenBtn();
    engine::Handle<UIEdit> self(this);
    if (auto* p = panel.Get()) {
        engine::Tweens::Kill(p);
        p->SetAnchoredPosition({0, -contentHeight});
        SlidePanel(self, 0.0f, moveTime).SetUnscaled().SetTarget(p).OnComplete([self] {
            if (auto* s = self.Get()) s->SlideInEnd();
        });
    }
    if (engine::Transform* root = Battle().rootTransform.Get()) {
        engine::Tweens::Kill(root);
        // The board rises together with the panel, in units a hundred times larger: a
        // contentHeight of 800 moves the root to y = 8.
        engine::Tweens::MoveY(root, contentHeight / 100, moveTime).SetUnscaled().SetTarget(root);
    }
    Emit(&EventManager::EmitEnterEdit);
    if (auto* game = GameRoot::Instance(); game && game->MainCellsObject()) game->MainCellsObject()->SetActive(true);
    events_.Add(&EventManager::DragEnd, this, &UIEdit::OnDragEnd);
    events_.Add(&EventManager::GiftBoxOpened, this, &UIEdit::OnGiftBoxOpened);
    events_.Add(&EventManager::EnterUnlock, this, &UIEdit::OnEnterUnlock);
    events_.Add(&EventManager::SetMoved, this, &UIEdit::RefreshOpenBtn);
    events_.Add(&EventManager::PropMoved, this, &UIEdit::RefreshOpenBtn);
    events_.Add(&EventManager::PropsRefresh, this, &UIEdit::OnPropsRefresh);
    // Gold decides whether the reroll button shows its video mark, so a change of gold redraws the
    // same labels as a change of props.
    events_.Add(&EventManager::GoldChanged, this, &UIEdit::OnPropsRefresh);
    // The bus events for reroll and battle enter through the same handlers as the buttons, so the
    // drag release and the checks apply to them too.
    events_.Add(&EventManager::OnReroll, this, &UIEdit::OnClickRefresh);
    events_.Add(&EventManager::OnBattle, this, &UIEdit::OnClickOpen);
    if (auto* bus = EventManager::Instance()) bus->EmitRefreshActionKing(false);
    HoldCommands();
}

// Pairs each command with a check and an action. The actions rely on their check having passed
// just before: StartWave uses the game data and BuyCell dereferences NextCell without testing for
// null.
void UIEdit::HoldCommands() {
    HoldScreenCommand(*this, battle::CommandKind::StartWave, &UIEdit::CheckStart, &UIEdit::StartWave);
    HoldScreenCommand(*this, battle::CommandKind::Reroll, &UIEdit::CheckReroll, &UIEdit::Reroll);
    HoldScreenCommand(*this, battle::CommandKind::BuyCell, &UIEdit::CheckBuyCell, &UIEdit::BuyCell);
}

void UIEdit::OnDisable() {
    battle::ReleaseCommands(this);
    events_.Clear();
    PauseHolders::Release(Key);
    if (auto* bus = EventManager::Instance()) bus->EmitRefreshActionKing(true);
}

// Runs when the panel has arrived, so the gift box and the tutorial do not appear over a moving
// panel. The tutorial opens only on wave 1 and until the Play tutorial is finished.
void UIEdit::SlideInEnd() {
    if (boxAnim) EditPhaseRules::OpenWaveGiftBox();
    IUnitQueries* units = Battle().zombieController;
    UserData* user = Home::User();
    if (user && !user->CheckTutorial(static_cast<int32_t>(TutorialType::Play)) && units && units->curWave() == 1)
        Home::OpenUI("Tutorial1_1", {contentHeight});
}

void UIEdit::OnGiftBoxOpened() {
    Home::SetActive(buttonsObj, true);
    Battle().Snapshot().RecordGame();
}

// ---- prices -------------------------------------------------------------------------------------

void UIEdit::RefreshRefreshGold() {
    GameData* game = Game();
    const int32_t p = EditPhaseRules::RerollPrice();
    // The video mark appears only when gold is short and an exchange is left. At a price of 10, 9
    // gold shows it and 10 does not.
    const bool exchange = game && game->CheckVideoExchangeCoinCount() && game->Gold() < p;
    Home::SetActive(go_ad, exchange);
    Home::SetText(refreshGoldTxt, exchange ? "<color=#FFFFFF>" + std::to_string(p) + "</color>" : std::to_string(p));
    const ConfigManager* config = Home::Config();
    const QuickType::Reward* row = config && game ? config->GetRefreshReward(game->refreshNum) : nullptr;
    Home::SetActive(refreshGoldObj, row && row->Gold > 0);
}

// buyCellNum is used as the index of the next row: at 3 the fourth row is offered, and once it
// reaches the row count the button disappears. fromProp marks a mere redraw, which does not ask
// for the video again.
void UIEdit::RefreshBuyCell(bool fromProp) {
    GameData* game = Game();
    const auto* rows = BuyCells();
    const int32_t n = game ? game->buyCellNum : 0;
    if (!rows || n >= static_cast<int32_t>(rows->size())) {
        Home::SetActive(goBuyCell, false);
        return;
    }
    Home::SetActive(goBuyCell, true);
    const QuickType::BuyCell& row = (*rows)[static_cast<std::size_t>(n)];
    int32_t left = 0;
    // Each comparison adds 1 or 0. With Ids 1 to 5 in groups 1, 1, 1, 1, 2 and n = 2, the third
    // row is next and the rows with Ids 3 and 4 count, giving 2.
    for (const auto& r : *rows) left += r.Group == row.Group && r.Id > n;
    Home::SetText(buyCellTxt, Utils::FormatLanguage("UIEditScript1", left));
    // Type 1 is paid in gold; every other type is paid with a video and shows the group numeral in
    // place of a price.
    if (row.Type != 1) {
        Home::SetActive(goCellMoney, false);
        Home::SetActive(goCellAd, true);
        Home::SetActive(goCellGroup1, row.Group == 1);
        Home::SetActive(goCellGroup2, row.Group == 2);
        if (!fromProp) SDKManager::PreLoadVideoReward(RewardVideoType::BuyCell);
        return;
    }
    Home::SetActive(goCellMoney, true);
    Home::SetActive(goCellAd, false);
    Home::SetText(cellGoldTxt, std::to_string(EditPhaseRules::CellPrice(row)));
}

// An empty board cannot start a wave; CheckStart tests the same rule for starts that do not come
// from the button.
void UIEdit::RefreshOpenBtn() { Home::SetUsable(openBtn.Get(), !BoardRules::NothingPlaced()); }

void UIEdit::OnPropsRefresh() {
    RefreshRefreshGold();
    RefreshBuyCell(true);
}

// ---- actions ------------------------------------------------------------------------------------

void UIEdit::ShortOfGold(bool record) {
    GameData* game = Game();
    if (game && game->CheckVideoExchangeCoinCount()) {
        // Runs later, from the video screen, so it looks up the current battle again instead of
        // keeping the game pointer. record is true for a reroll and false for a cell purchase.
        std::function<void()> exchange = [record] {
            if (record) BattleRoot::Current().Snapshot().RecordGame();
            if (GameData* g = BattleRoot::Current().gameData) g->VideoExchangeCoinCount += 1;
            BattleGold::Earn(Constants::VideoExchangeCoinNum, {0, 0, 0}, "video exchange");
        };
        Home::OpenUI("UIExchangeCoinVideo",
                     {Utils::FormatLanguage("UIEdit5", Constants::VideoExchangeCoinNum),
                      Utils::FormatLanguage("UIEdit6", game->VideoExchangeCoinRemainCount(), game->VideoExchangeCoinMaxCount()),
                      exchange});
        return;
    }
    PlaySound("ui_error");
    const ConfigManager* config = Home::Config();
    Home::OpenUI("UITip", {Utils::FormatLanguage("UITipScript5", config ? config->GetMoneyName(1) : std::string())});
}

// Shared first step of the three checks. It also proves that the board controller and the game
// data exist, which the actions use afterwards.
battle::Refusal UIEdit::CheckEditPhase() const {
    const GameRoot* root = GameRoot::Instance();
    if (!root || !root->State().isGaming || !Battle().boardController || !Game()) return battle::Refusal::NoBattle;
    // Once the wave starts, the phase is over while the panel slides away.
    if (isClosing) return battle::Refusal::NotNow;
    return battle::Refusal::None;
}

battle::Refusal UIEdit::CheckStart(const battle::BattleCommand&) const {
    if (const battle::Refusal why = CheckEditPhase(); why != battle::Refusal::None) return why;
    return BoardRules::NothingPlaced() ? battle::Refusal::NothingPlaced : battle::Refusal::None;
}

battle::Refusal UIEdit::CheckReroll(const battle::BattleCommand&) const {
    if (const battle::Refusal why = CheckEditPhase(); why != battle::Refusal::None) return why;
    return EditPhaseRules::CanAfford(EditPhaseRules::RerollPrice()) ? battle::Refusal::None : battle::Refusal::NoGold;
}

// Only a type 1 row needs gold. A video row passes whatever the gold, and NotNow also tells that
// no row is left to buy.
battle::Refusal UIEdit::CheckBuyCell(const battle::BattleCommand&) const {
    if (const battle::Refusal why = CheckEditPhase(); why != battle::Refusal::None) return why;
    const QuickType::BuyCell* row = EditPhaseRules::NextCell();
    if (!row) return battle::Refusal::NotNow;
    return row->Type == 1 && !EditPhaseRules::CanAfford(EditPhaseRules::CellPrice(*row)) ? battle::Refusal::NoGold
                                                                                         : battle::Refusal::None;
}

// Ends a running drag first, so that the dragged prop is put down before the reroll. Only a lack
// of gold gets an answer here; other refusals stay silent.
void UIEdit::OnClickRefresh() {
    Emit(&EventManager::EmitDragItemRelease);
    if (battle::Apply(battle::BattleCommand::Of(battle::CommandKind::Reroll)).why == battle::Refusal::NoGold)
        ShortOfGold(true);
}

// Runs once CheckReroll has passed. The snapshot comes last, so it is taken with the reroll
// already done.
void UIEdit::Reroll(const battle::BattleCommand&) {
    rerollCount += 1;
    PlaySound("ui_reroll");
    EditPhaseRules::Reroll();
    RefreshRefreshGold();
    Battle().Snapshot().RecordGame();
}

void UIEdit::OnClickBuyCell() {
    Emit(&EventManager::EmitDragItemRelease);
    const battle::Refusal why = battle::Apply(battle::BattleCommand::Of(battle::CommandKind::BuyCell)).why;
    if (why == battle::Refusal::NoGold)
        ShortOfGold(false);
    else if (why != battle::Refusal::None)
        PlaySound("ui_error");
}

void UIEdit::BuyCell(const battle::BattleCommand&) {
    // The row is copied because the video callback may run long after this call has returned.
    // CheckBuyCell has already ruled out null.
    const QuickType::BuyCell row = *EditPhaseRules::NextCell();
    if (row.Type != 1) {
        engine::Handle<UIEdit> self(this);
        SDKManager::ShowRewardVideo(
            [self, row](bool ok) {
                if (auto* s = self.Get(); s && ok) s->OnBuy(row);
            },
            RewardVideoType::BuyCell);
        return;
    }
    if (EditPhaseRules::PayCell(row)) OnBuy(row);
}

// Reached at once for gold and after the video otherwise. By then the battle may be over, so the
// game and the board are tested again.
void UIEdit::OnBuy(const QuickType::BuyCell& row) {
    GameData* game = Game();
    if (!game || !Battle().boardController || row.Cells.empty()) return;
    buySlotCount += 1;
    PlaySound("ui_reroll");
    EditPhaseRules::GiveCell(row);
    RefreshBuyCell(false);
    RefreshRefreshGold();
    RefreshBuyCell(true);
    Battle().Snapshot().RecordGame();
}

void UIEdit::OnEnterUnlock() {
    engine::GameObject* mode = unlockObj.Get();
    // A second EnterUnlock while the mode is on does nothing, so BoardRules enters it once until
    // the player confirms.
    if (!mode || mode->activeSelf()) return;
    mode->SetActive(true);
    Home::SetActive(editObj, false);
    BoardRules::EnterUnlockMode();
}

void UIEdit::OnClickCellOk() {
    // The mirror of OnEnterUnlock. A running drag is released while the unlock mode still holds,
    // before ExitUnlock is sent and the buttons return.
    Emit(&EventManager::EmitDragItemRelease);
    PlaySound("ui_switch");
    Emit(&EventManager::EmitExitUnlock);
    Home::SetActive(editObj, true);
    Home::SetActive(unlockObj, false);
    BoardRules::ExitUnlockMode();
}

void UIEdit::OnDragEnd() {
    // Prompts wait until no prop is left on the shelf. The two below exclude each other, the first
    // needing wave 1 and the second wave 2 or later.
    if (!Battle().boardController || BoardRules::PropOnShelf()) return;
    UserData* user = Home::User();
    IUnitQueries* units = Battle().zombieController;
    const int32_t wave = units ? units->curWave() : 1;
    if (!user) return;
    if (!Home::IsOpen("Tutorial1_2") && !user->CheckTutorial(static_cast<int32_t>(TutorialType::Play)) && wave == 1)
        Home::OpenUI("Tutorial1_2");
    GameData* game = Game();
    if (game && game->Gold() >= EditPhaseRules::RerollPrice() && !Home::IsOpen("Tutorial4_0") &&
        !user->CheckTutorial(static_cast<int32_t>(TutorialType::Reroll)) && wave >= 2)
        Home::OpenUI("Tutorial4_0", {contentHeight});
}

// ---- the wave starts ----------------------------------------------------------------------------

// A tap during a drag first ends the drag as a release, so that the drop counts.
void UIEdit::OnClickOpen() {
    // Leaves without a sound: past this point the tap would be refused with NotNow and play the
    // error.
    if (isClosing) return;
    Emit(&EventManager::EmitDragItemRelease);
    if (!battle::Apply(battle::BattleCommand::Of(battle::CommandKind::StartWave))) PlaySound("ui_error");
}

void UIEdit::StartWave(const battle::BattleCommand&) {
    BattleRoot& battle = Battle();
    GameData* game = battle.gameData;
    // Recorded before the king's health, the levels and the buffs change, so the bonuses below are
    // not part of it.
    battle.Snapshot().RecordGame();
    if (auto* root = GameRoot::Instance(); root && root->MoveMarker()) root->MoveMarker()->SetActive(false);
    IUnitQueries* units = battle.zombieController;
    const int32_t wave = units ? units->curWave() : 1;
    UserData* user = Home::User();
    CorvaneBrume::AddLUMOSessionContextParameter("macro_level", battle.level);
    CorvaneBrume::AddLUMOSessionContextParameter("wave", wave);
    CorvaneBrume::AddLUMOSessionContextParameter("is_last_wave", units && units->IsLastWave());
    // A level below the user's own is a replay: level 5 for a user at 8 gives normal_replay, level
    // 8 gives normal.
    CorvaneBrume::AddLUMOSessionContextParameter(
        "mode", std::string(user && battle.level < user->level() ? "normal_replay" : "normal"));
    SdkContext context;
    context.emplace_back("attempt_count", user ? user->GetLevelAttemptCount(battle.level) : 0);
    context.emplace_back("hero_used", user ? user->GetTrackInfo() : std::string());
    context.emplace_back("facility_level", BoardRules::PropLevelTrack());
    context.emplace_back("custom_nb_reroll", rerollCount);
    context.emplace_back("custom_nb_slot", buySlotCount);
    CorvaneBrume::OnGameStarted(std::to_string(battle.level), context);
    game->WaveKillBoss = false;
    // The wave's heal is capped: 90 health plus 20 with a maximum of 100 gives 100.
    game->KingHp(std::min(game->KingHp() + game->KingWaveAddHp, game->KingHpMax()));
    if (wave == 1) game->AddLevel(battle.Player().BattleInitAddLevel());
    BoardRules::GiveWaveBuff(SumOf("AddBattleBuff"));
    Home::SetActive(buttonsObj, false);
    if (user) user->FinishTutorial(TutorialType::Play);
    // Its step is passed however the wave was started: left open, it would cover the board
    // through every wave that follows.
    Home::CloseUI("Tutorial1_2");
    // The reroll prompt is not passed by starting the wave; it comes back in the next edit phase.
    Home::CloseUI("Tutorial4_0");
    PlaySound("ui_battle");
    // From here CheckEditPhase refuses commands, though they stay registered until the screen is
    // disabled.
    isClosing = true;
    const bool flew = BoardRules::ClearShelf();
    if (auto* p = panel.Get()) engine::Tweens::Kill(p);
    if (auto* hud = dynamic_cast<UIGame*>(Home::IsOpen(UIGame::Key) ? UIManager::Instance()->GetUI(UIGame::Key) : nullptr))
        Home::SetActive(hud->go_worker, false);
    const float delay = flew ? kRecycleDelay : 0;
    engine::Handle<UIEdit> self(this);
    if (auto* p = panel.Get()) {
        // The exit event and the hiding of the main cells happen even if the screen is already
        // gone; only Close needs it.
        SlidePanel(self, -contentHeight, moveTime).SetDelay(delay).SetUnscaled().SetTarget(p).OnComplete([self] {
            Emit(&EventManager::EmitExitEdit);
            if (auto* root = GameRoot::Instance(); root && root->MainCellsObject())
                root->MainCellsObject()->SetActive(false);
            if (auto* s = self.Get()) s->Close();
        });
    }
    if (engine::Transform* root = battle.rootTransform.Get()) {
        if (battle.flow) engine::Tweens::Kill(root);
        // Brings the board back down to 0 with the panel's delay and duration, undoing the rise
        // from OnEnable.
        engine::Tweens::MoveY(root, 0, moveTime).SetDelay(delay).SetUnscaled().SetTarget(root);
    }
}

// ---- the dragged image --------------------------------------------------------------------------

void UIDragItem::Start() {
    // An alpha of 1 out of 255 leaves the image all but invisible until a drag begins.
    if (auto* img = dragImg.Get()) img->color = {255, 255, 255, 1};
}

// A bit mask of the three drag phases that OnPointerEvent handles; a new case there needs its bit
// here.
uint32_t UIDragItem::HandledPointerEvents() const {
    return engine::PointerBit(engine::PointerEventType::BeginDrag) | engine::PointerBit(engine::PointerEventType::Drag) |
           engine::PointerBit(engine::PointerEventType::EndDrag);
}

void UIDragItem::OnPointerEvent(engine::PointerEventType type, engine::PointerEventData& data) {
    auto* img = dragImg.Get();
    switch (type) {
        case engine::PointerEventType::BeginDrag:
            isDragging = true;
            if (img) {
                if (auto* ori = oriImg.Get()) img->SetSprite(ori->sprite());
                img->color = {255, 255, 255, 255};
            }
            break;
        case engine::PointerEventType::Drag:
            if (auto* rect = dragTrans.Get()) rect->transform()->SetPosition({data.position.x, data.position.y, 0});
            break;
        case engine::PointerEventType::EndDrag:
            // An end without a begin is ignored. Otherwise the image turns nearly invisible and
            // returns to its source, ready for the next drag.
            if (!isDragging) break;
            isDragging = false;
            if (img) img->color = {255, 255, 255, 1};
            if (auto* rect = dragTrans.Get(); rect && oriImg)
                rect->transform()->SetPosition(oriImg->transform()->position());
            break;
        default:
            break;
    }
}

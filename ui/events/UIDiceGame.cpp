/*
 * Runs the dice screen: a roll is settled first and then played out as an animation. A tap or a
 * long press leads to StartRoll, which has DiceBoard::Play settle the roll and keeps the outcome
 * in roll_. Update then drives motion_ from Die through one Walk per pip to Landed, and on over
 * Ship and ShipEnd to EndCrossing when the roll takes the shortcut. isMoving marks a roll in play;
 * isAutoing makes the end of one roll start the next, at once or when the reward window closes.
 * UpdateData has to build the board before a roll can be played.
 */
#include "ui/events/UIDiceGame.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"
#include "ui/shop/UIFund.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};
constexpr const char* kBigMoving = "Assets/Texture/UI/DiceGame/btn_big1.png";
constexpr const char* kBigAuto = "Assets/Texture/UI/DiceGame/btn_big3.png";

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

const char* UIDiceGame::DiceFace(int value) {
    static const char* faces[] = {"Assets/Texture/UI/DiceGame/Dice_1.png", "Assets/Texture/UI/DiceGame/Dice_2.png",
                                  "Assets/Texture/UI/DiceGame/Dice_3.png", "Assets/Texture/UI/DiceGame/Dice_4.png",
                                  "Assets/Texture/UI/DiceGame/Dice_5.png", "Assets/Texture/UI/DiceGame/Dice_6.png"};
    return faces[std::clamp(value, 1, 6) - 1];
}

const char* UIDiceGame::RatioImage(int index) {
    static const char* images[] = {"Assets/Texture/UI/DiceGame/btn_small.png",
                                   "Assets/Texture/UI/DiceGame/btn_smallb.png",
                                   "Assets/Texture/UI/DiceGame/btn_smallc.png",
                                   "Assets/Texture/UI/DiceGame/btn_smalld.png"};
    return images[std::clamp(index, 0, 3)];
}

// Resets the screen to rest at the saved square. The order counts: GenBoard works with BASE_GOLD,
// and PlaceToken reads its position from the ring that GenBoard fills. RefreshRollStateShow comes
// after isMoving and isAutoing are cleared, as it sets the buttons by them.
void UIDiceGame::UpdateData(const ParamArray&) {
    if (auto* bar = top.Get()) bar->Init({6, 2, DiceBoard::PearlMoney}, false);
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    // A saved index outside the outer ring is pulled back to 0..OutCount; without a user the token
    // stands on the start, 0.
    curBoardIndex = std::clamp(user ? user->DiceBoardIndex() : 0, 0, DiceBoard::OutCount);
    BASE_GOLD = config ? DiceBoard::BaseGold(*config, Home::Level()) : 0;
    GenBoard();
    PlaceToken(curBoardIndex);
    if (auto* s = ship.Get()) s->gameObject()->SetActive(false);
    if (auto* t = token.Get()) t->gameObject()->SetActive(true);
    curRatioIndex = 0;
    RefreshRatio();
    isMoving = isAutoing = false;
    motion_ = Motion::Idle;
    if (auto* hold = img_hold.Get()) hold->gameObject()->SetActive(false);
    Home::SetActive(go_autoEffect, false);
    RefreshRollStateShow();
    playedLongTouchAudio = false;
}

engine::Vector2 UIDiceGame::TilePos(int index) const {
    if (index < 0 || index >= static_cast<int>(board.ring.size())) return {};
    return board.ring[static_cast<std::size_t>(index)].pos;
}

void UIDiceGame::PlaceToken(int index) {
    if (auto* t = token.Get()) t->SetAnchoredPosition(TilePos(index));
}

// Rebuilds the tiles and two lists over them. boardItemList runs parallel to board.ring;
// shortCutItemList follows the ship's path: the entrance, the inner tiles, the exit. Both lists
// stay empty when board_root is gone.
void UIDiceGame::GenBoard() {
    boardItemList.clear();
    shortCutItemList.clear();
    auto* root = board_root.Get();
    if (!root) return;
    // A board built before (the screen opened again) goes: the rows may have changed.
    for (const char* old : {"tiles", "shadows"})
        if (engine::GameObject* go = root->gameObject()->FindChild(old)) engine::Object::Destroy(go);
    engine::UINode node = engine::UIBuilder::Wrap(root->gameObject());
    engine::UINode shadows = node.Empty("shadows").Size(0, 0);
    engine::UINode tiles = node.Empty("tiles").Size(0, 0);
    // The frame made in Build is child 0, so shadows at 1 and tiles at 2 lie above it and below
    // the die, with the shadows under all tiles.
    shadows.go()->SetSiblingIndex(1);
    tiles.go()->SetSiblingIndex(2);
    const ConfigManager* config = Home::Config();
    std::vector<const QuickType::DiceBoard*> rows;
    if (const auto* sheet = config ? config->GetDiceBoardData() : nullptr)
        for (const auto& row : *sheet) rows.push_back(&row);
    board = DiceBoard::Build(rows, BASE_GOLD);
    // Makes a tile and its shadow in separate layers. SetShadow ties them, so OnFall scales both
    // though neither is the other's child.
    auto make = [&](const DiceBoard::Tile& tile, const std::string& name, bool entrance, bool isShortCut) {
        engine::RectTransform* shadow =
            shadows.Panel(name, {40, 20, 10, 90}).Size(UIDiceBoardItem::TileSize, UIDiceBoardItem::TileSize).rect();
        shadow->SetAnchoredPosition({tile.pos.x + 4, tile.pos.y - 6});
        UIDiceBoardItem* item = UIDiceBoardItem::Build(tiles, name, entrance);
        item->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(tile.pos);
        item->SetShadow(shadow);
        item->Init(*tile.row, tile.dir, BASE_GOLD, isShortCut);
        return engine::Handle<UIDiceBoardItem>(item);
    };
    // An empty handle stands in for the start square, so that boardItemList[i] and board.ring[i]
    // are the same square. Without it each lookup by curBoardIndex would be one tile off.
    boardItemList.emplace_back();
    // The start square: no tile, only its mark.
    if (!board.ring.empty()) {
        engine::RectTransform* start =
            tiles.Image("start", "Assets/Texture/UI/DiceGame/start.png").Size(70, 70).RaycastTarget(false).rect();
        start->SetAnchoredPosition(board.ring[0].pos);
    }
    for (std::size_t i = 1; i < board.ring.size(); ++i) {
        const DiceBoard::Tile& tile = board.ring[i];
        // The entrance is passed as a shortcut tile too, so its money icon and count stay hidden.
        boardItemList.push_back(make(tile, "tile" + std::to_string(i), tile.entrance, tile.entrance));
        if (tile.entrance) shortCutItemList.push_back(boardItemList.back());
    }
    // The first and last shortcut entries are skipped because the ring already has tiles for them.
    // With five entries, k runs from 1 to 3 and the list becomes entrance, three inner tiles,
    // exit, so index k means the same stop in shortCutItemList and board.shortcut.
    for (std::size_t k = 1; k + 1 < board.shortcut.size(); ++k)
        shortCutItemList.push_back(make(board.shortcut[k], "inner" + std::to_string(k), false, false));
    if (board.exit > 0) shortCutItemList.push_back(boardItemList[static_cast<std::size_t>(board.exit)]);
    // The token and the ship ride above the tiles.
    if (auto* t = token.Get()) t->gameObject()->SetAsLastSibling();
    if (auto* s = ship.Get()) s->gameObject()->SetAsLastSibling();
}

void UIDiceGame::RefreshDiceCount() {
    const UserData* user = Home::User();
    const int held = user ? user->GetMoneyNum(DiceBoard::DiceMoney) : 0;
    Home::SetText(txt_dice, std::to_string(held));
    const int need = Constants::DiceConfig[static_cast<std::size_t>(curRatioIndex)];
    Home::SetUsable(btn_roll.Get(), held >= need);
}

// Brings the buttons in line with isMoving and isAutoing, so it must run after a change to either.
// In auto mode the screen counts as moving even between two rolls.
void UIDiceGame::RefreshRollStateShow() {
    // Each call drops a pending auto close, so a caller that wants one sets autoClose_ afterwards,
    // as Landed and EndCrossing do.
    autoClose_ = -1;
    const bool moving = isMoving || isAutoing;
    Home::SetUsable(btn_close.Get(), !moving);
    if (auto* roll = btn_roll.Get()) roll->gameObject()->SetActive(!moving);
    if (auto* m = btn_moving.Get()) {
        m->gameObject()->SetActive(moving);
        if (moving) {
            // The moving button can be pressed only in auto mode, where a tap stops the series; in
            // a single roll it just shows that the roll is under way.
            Home::SetUsable(m, isAutoing);
            if (auto* img = m->gameObject()->GetComponent<engine::UIImage>())
                UISpriteLoader::Load(img, isAutoing ? kBigAuto : kBigMoving);
        }
    }
    Home::SetActive(go_auto, isAutoing);
    if (auto* tip = txt_autoTip.Get()) tip->SetText(Utils::GetLanguage(isAutoing ? "UIDiceGame2" : "UIDiceGame1"));
    if (!moving) RefreshDiceCount();
}

void UIDiceGame::RefreshRatio() {
    const int m = Constants::DiceConfig[static_cast<std::size_t>(curRatioIndex)];
    Home::SetText(txt_ratio, "x" + std::to_string(m));
    if (auto* img = img_ratio.Get()) UISpriteLoader::Load(img, RatioImage(curRatioIndex));
    if (!isMoving && !isAutoing) RefreshDiceCount();
}

// Wraps round after the last multiplier. A change during a roll is harmless to it: that roll was
// already settled with its own m, so the new one counts from the next StartRoll, also in auto
// mode.
void UIDiceGame::OnClickRatio() {
    curRatioIndex = (curRatioIndex + 1) % static_cast<int>(Constants::DiceConfig.size());
    RefreshRatio();
}

// Shows the shells held against the fund's target. 30 of 40 fills the bar to 0.75; 50 of 40 keeps
// it at 1 while the text reads 50/40. A target of 0 leaves the bar empty and avoids dividing by
// zero.
void UIDiceGame::RefreshFund(bool isInit) {
    (void)isInit;
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    const int shells = user ? user->GetMoneyNum(DiceBoard::ShellMoney) : 0;
    const int target = user && config ? user->GetTarget(config->GetLevelPass({10}), {10}) : 0;
    Home::SetText(txt_fund, std::to_string(shells) + "/" + std::to_string(target));
    if (auto* bar = img_fundBar.Get())
        bar->fillAmount =
            target > 0 ? std::clamp(static_cast<float>(shells) / static_cast<float>(target), 0.0f, 1.0f) : 0;
    lastShellNum = shells;
    lastCount = target;
}

// During a roll only the number changes; RefreshDiceCount would also touch the roll button, which
// is hidden until the roll ends and is refreshed then.
void UIDiceGame::OnMoneyChange() {
    RefreshFund(false);
    if (!isMoving && !isAutoing)
        RefreshDiceCount();
    else {
        const UserData* user = Home::User();
        Home::SetText(txt_dice, std::to_string(user ? user->GetMoneyNum(DiceBoard::DiceMoney) : 0));
    }
}

// Serves both btn_roll and btn_moving. If auto mode is stopped while a reward window is up,
// RefreshRollStateShow drops its auto close, and closing it no longer rolls because isAutoing is
// false.
void UIDiceGame::OnClickRoll() {
    if (isAutoing) {
        // The roll under way finishes; no other follows.
        isAutoing = false;
        RefreshRollStateShow();
        return;
    }
    if (isMoving) return;
    StartRoll();
}

// isAutoing is set before StartRoll because a refused roll clears it again; setting it afterwards
// would leave auto mode on with nothing rolling.
void UIDiceGame::OnLongPressRoll() {
    if (isMoving || isAutoing) return;
    isAutoing = true;
    RefreshRollStateShow();
    Home::SetActive(go_autoEffect, true);
    autoEffect_ = 1.5f;
    StartRoll();
    Home::PlaySound("ui_dice4");
}

// The first HoldShowTime of a press fills nothing, so a quick tap shows no progress. The rest is
// spread over 0 to 1: if HoldShowTime were 0.2 and totalTime 1, a hold of 0.6 would fill half. The
// test on totalTime keeps the divisor above zero.
void UIDiceGame::OnRollKeepTimeChanged(float keepTime, float totalTime) {
    auto* hold = img_hold.Get();
    if (!hold) return;
    hold->gameObject()->SetActive(true);
    hold->fillAmount = keepTime < HoldShowTime || totalTime <= HoldShowTime
                           ? 0
                           : std::min(1.0f, (keepTime - HoldShowTime) / (totalTime - HoldShowTime));
    // This runs repeatedly during a press, so the flag limits the sound to one start per press;
    // OnRollTouchEnd clears it for the next.
    if (keepTime >= HoldShowTime && !playedLongTouchAudio) {
        playedLongTouchAudio = true;
        Home::PlaySound("ui_dice3");
    }
}

void UIDiceGame::OnRollTouchEnd() {
    if (auto* hold = img_hold.Get()) hold->gameObject()->SetActive(false);
    playedLongTouchAudio = false;
    if (auto* audio = AudioManager::Instance()) audio->Stop("ui_dice3");
}

// Settles a roll and starts its animation. The outcome is fixed by Play before anything moves, so
// the motion afterwards only presents roll_ and must not pay again.
void UIDiceGame::StartRoll() {
    UserData* user = Home::User();
    const int m = Constants::DiceConfig[static_cast<std::size_t>(curRatioIndex)];
    if (!user || isMoving) return;
    // The die is thrown here; the board settles the roll (dice, saved end, reward) at once.
    const int value = engine::Random::Range(1, 7);
    auto settled = DiceBoard::Play(*user, board, curBoardIndex, m, value);
    // Play can refuse the roll. Auto mode then ends so that the normal buttons return, and the
    // token stays where it is.
    if (!settled) {
        isAutoing = false;
        RefreshRollStateShow();
        return;
    }
    roll_ = *settled;
    ratio = m;
    rollStep = value;
    // isMoving has to be set before both calls: RefreshRollStateShow swaps the buttons by it, and
    // OnMoneyChange then updates only the number of dice.
    isMoving = true;
    RefreshRollStateShow();
    OnMoneyChange();
    Home::PlaySound("ui_dice1");
    motion_ = Motion::Die;
    clock_ = 0;
}

// Moves curBoardIndex ahead at once, so during the walk it names the tile being walked to. A throw
// of 3 leaves rollStep at 2, 1 and 0 for its three steps; Update calls Landed when the step begun
// with 0 left is done.
void UIDiceGame::BeginStep() {
    curBoardIndex = DiceBoard::NextStep(curBoardIndex);
    rollStep -= 1;
    if (auto* t = token.Get()) stepFrom_ = t->anchoredPosition();
    clock_ = 0;
    motion_ = Motion::Walk;
}

// Runs after the last step. A crossing roll is handed to the ship and finished later by
// EndCrossing; another roll ends here, with a reward window, the next auto roll or nothing more.
void UIDiceGame::Landed() {
    Home::PlaySound("ui_dice2");
    if (curBoardIndex > 0 && curBoardIndex < static_cast<int>(boardItemList.size()))
        if (auto* tile = boardItemList[static_cast<std::size_t>(curBoardIndex)].Get()) tile->OnFall(0);
    if (roll_.crossing) {
        // The ship takes over from the token on the entrance.
        if (auto* t = token.Get()) t->gameObject()->SetActive(false);
        if (auto* s = ship.Get()) {
            s->gameObject()->SetActive(true);
            s->SetAnchoredPosition(TilePos(curBoardIndex));
            stepFrom_ = s->anchoredPosition();
        }
        // Stop 0 is the entrance, where the ship already stands, so its first move goes to stop 1.
        shipStep_ = 1;
        clock_ = 0;
        motion_ = Motion::Ship;
        // Each tile dips when the ship is about halfway towards it: tile 1 after half a ShipStep,
        // tile 3 after two and a half.
        for (std::size_t k = 1; k < shortCutItemList.size(); ++k)
            if (auto* tile = shortCutItemList[k].Get())
                tile->OnFall(ShipStep * static_cast<float>(k - 1) + ShipStep / 2);
        return;
    }
    motion_ = Motion::Idle;
    // Cleared before the rest because StartRoll, reached through AutoRollAgain, does nothing while
    // isMoving is set.
    isMoving = false;
    RefreshRollStateShow();
    const DiceBoard::Tile& tile = board.ring[static_cast<std::size_t>(curBoardIndex)];
    // Shells and squares without money open no window, so an auto series goes straight on.
    if (tile.row && tile.row->MoneyId != 0 && tile.row->MoneyId != DiceBoard::ShellMoney) {
        // With another screen open the window is left out; the reward was already settled in
        // StartRoll. When the window does open in auto mode, the series waits for it to close, by
        // hand or through autoClose_.
        if (openUIList.empty()) {
            Shop::ShowRewards(roll_.shown);
            if (isAutoing) autoClose_ = AutoCloseTime;
        } else if (isAutoing) {
            AutoRollAgain();
        }
        return;
    }
    AutoRollAgain();
}

// Puts the token on the square the settled roll ends on before showing it, so it reappears there
// and not at the entrance. Unlike Landed, it shows the rewards whatever money the tile has.
void UIDiceGame::EndCrossing() {
    if (auto* s = ship.Get()) s->gameObject()->SetActive(false);
    curBoardIndex = roll_.end;
    PlaceToken(curBoardIndex);
    if (auto* t = token.Get()) t->gameObject()->SetActive(true);
    motion_ = Motion::Idle;
    isMoving = false;
    RefreshRollStateShow();
    if (openUIList.empty()) {
        Shop::ShowRewards(roll_.shown);
        if (isAutoing) autoClose_ = AutoCloseTime;
    } else {
        AutoRollAgain();
    }
}

// Continues the series only while the dice cover the current multiplier, which may have changed
// since the last roll. With too few, auto mode ends and the normal buttons come back.
void UIDiceGame::AutoRollAgain() {
    if (!isAutoing) return;
    const UserData* user = Home::User();
    const int need = Constants::DiceConfig[static_cast<std::size_t>(curRatioIndex)];
    if (!user || user->GetMoneyNum(DiceBoard::DiceMoney) < need) {
        isAutoing = false;
        RefreshRollStateShow();
        return;
    }
    StartRoll();
}

// Unscaled time keeps the animation at its own pace whatever the time scale. One motion_ case runs
// per frame, and autoEffect_ and autoClose_ are off at 0 or below.
void UIDiceGame::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    Home::SetText(txt_time, UIFund::TimeLeft());
    if (autoEffect_ > 0 && (autoEffect_ -= dt) <= 0) Home::SetActive(go_autoEffect, false);
    if (autoClose_ > 0 && (autoClose_ -= dt) <= 0) {
        autoClose_ = -1;
        // Its closing rolls again (OnCloseUI).
        if (Home::IsOpen("UICommonReward")) Home::CloseUI("UICommonReward");
    }
    // The clock runs in Idle too, so each motion must start by setting it to 0, or it would begin
    // part way through.
    clock_ += dt;
    switch (motion_) {
        case Motion::Idle: return;
        case Motion::Die:
            if (clock_ < DieTime) return;
            if (auto* die = img_die.Get()) UISpriteLoader::Load(die, DiceFace(roll_.roll));
            BeginStep();
            return;
        case Motion::Walk: {
            const float t = std::min(clock_ / StepTime, 1.0f);
            if (auto* tok = token.Get()) tok->SetAnchoredPosition(Lerp(stepFrom_, TilePos(curBoardIndex), t));
            if (t < 1) return;
            // With steps still to go, the tile just reached dips and the next step starts from it.
            // On the start square the handle is empty, so only the sound plays.
            if (rollStep > 0) {
                Home::PlaySound("ui_dice2");
                if (auto* tile = boardItemList[static_cast<std::size_t>(curBoardIndex)].Get()) tile->OnFall(0);
                BeginStep();
            } else {
                Landed();
            }
            return;
        }
        case Motion::Ship: {
            // Once the stops are used up, ShipEnd holds the ship in place for ShipEndTime before
            // the token takes over. A list of five stops means four moves, with shipStep_ from 1
            // to 4.
            if (shipStep_ >= static_cast<int>(shortCutItemList.size())) {
                motion_ = Motion::ShipEnd;
                clock_ = 0;
                return;
            }
            const std::size_t k = static_cast<std::size_t>(shipStep_);
            const engine::Vector2 to = k < board.shortcut.size() ? board.shortcut[k].pos : stepFrom_;
            const float t = std::min(clock_ / ShipStep, 1.0f);
            if (auto* s = ship.Get()) s->SetAnchoredPosition(Lerp(stepFrom_, to, t));
            if (t < 1) return;
            stepFrom_ = to;
            clock_ = 0;
            shipStep_ += 1;
            return;
        }
        case Motion::ShipEnd:
            if (clock_ >= ShipEndTime) EndCrossing();
            return;
    }
}

// Tracks the screens opened over this one. A reward window opened with nothing else up is left
// out, so openUIList stays empty and OnCloseUI can take its closing as the signal to roll again.
void UIDiceGame::OnOpenUI(const std::string& name) {
    if (name == Key) return;
    if (name == "UICommonReward" && openUIList.empty()) return;
    openUIList.push_back(name);
}

// While screens are listed, a close only removes one matching entry and never rolls; a screen
// listed twice needs two closes. The series goes on only from a reward window closed with the list
// empty.
void UIDiceGame::OnCloseUI(const std::string& name) {
    if (!openUIList.empty()) {
        auto it = std::find(openUIList.begin(), openUIList.end(), name);
        if (it != openUIList.end()) openUIList.erase(it);
        return;
    }
    if (isAutoing && name == "UICommonReward") AutoRollAgain();
}

void UIDiceGame::OnOpenFund() { Home::OpenUI("UIFund", {}); }
void UIDiceGame::OnClickQuest() { Home::OpenUI("UITask", {1}); }
void UIDiceGame::OnClickGift() { Home::OpenUI("UIActivityGift", {1}); }
void UIDiceGame::OnClickShop() { Home::OpenUI("UIExchangeStore", {}); }
void UIDiceGame::OnMessageBtnClick() {
    Home::OpenUI("UICommonMessage",
                 {Utils::GetLanguage(Constants::DiceMessageTitle), Utils::GetLanguage(Constants::DiceMessageContent)});
}

void UIDiceGame::OnEnable() {
    RefreshFund(true);
    openUIList.clear();
    if (auto* roll = btn_roll.Get()) {
        engine::Handle<UIDiceGame> self(this);
        // Old listeners go first, so enabling again doesn't run a handler twice. onClick, added in
        // Build, isn't touched here or in OnDisable, so the tap keeps working after the screen is
        // opened again.
        roll->onTouchEnd.RemoveAllListeners();
        roll->onHoldTime.RemoveAllListeners();
        roll->onLongPress.RemoveAllListeners();
        roll->onTouchEnd.AddListener([self] {
            if (auto* s = self.Get()) s->OnRollTouchEnd();
        });
        roll->onHoldTime.AddListener([self](float held, float total) {
            if (auto* s = self.Get()) s->OnRollKeepTimeChanged(held, total);
        });
        roll->onLongPress.AddListener([self] {
            if (auto* s = self.Get()) s->OnLongPressRoll();
        });
    }
    if (auto* events = Home::Events()) {
        events->OpenUI += EventHandler<const std::string&>::Bind(this, &UIDiceGame::OnOpenUI);
        events->CloseUI += EventHandler<const std::string&>::Bind(this, &UIDiceGame::OnCloseUI);
        events->MoneyChanged += EventHandler<>::Bind(this, &UIDiceGame::OnMoneyChange);
    }
    Home::PlaySound("ui_open");
}

// Mirrors OnEnable: each Bind names the same object and method as there, so that the removal
// matches. Open and close events no longer arrive while the screen is off, so openUIList is
// emptied instead of going stale.
void UIDiceGame::OnDisable() {
    if (auto* roll = btn_roll.Get()) {
        roll->onTouchEnd.RemoveAllListeners();
        roll->onHoldTime.RemoveAllListeners();
        roll->onLongPress.RemoveAllListeners();
    }
    if (auto* events = Home::Events()) {
        events->OpenUI -= EventHandler<const std::string&>::Bind(this, &UIDiceGame::OnOpenUI);
        events->CloseUI -= EventHandler<const std::string&>::Bind(this, &UIDiceGame::OnCloseUI);
        events->MoneyChanged -= EventHandler<>::Bind(this, &UIDiceGame::OnMoneyChange);
    }
    openUIList.clear();
}

namespace {

// y is the offset from the top right corner, negative going down. The callers step by 160 (-250,
// -410, -570) for buttons 150 high, which leaves a gap of 10.
engine::UINode SideButton(engine::UINode parent, const std::string& name, const std::string& key, const char* icon,
                          float y, std::function<void()> onClick) {
    engine::UINode b = parent.Button(name, "", {255, 244, 220, 255})
                           .Anchors({1, 1}, {1, 1})
                           .Pivot({1, 1})
                           .Pos(-14, y)
                           .Size(150, 150)
                           .OnClick(std::move(onClick));
    b.Child("Label").Active(false);
    b.Image("icon", icon).Pos(0, 18).Size(90, 90).RaycastTarget(false);
    b.Text("name", "", 24, kInk)
        .Key(key)
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Pos(0, 4)
        .Size(0, 40)
        .Align(engine::TextAnchor::MiddleCenter);
    return b;
}

}  // namespace

// Builds the fixed parts of the screen and stores handles to those that change later. The tiles
// aren't made here but in GenBoard, when UpdateData runs.
engine::GameObject* UIDiceGame::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Kept inactive until the end so that OnEnable finds btn_roll set; it would otherwise skip the
    // hold and long press listeners.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIDiceGame>();
    screen->layer = 2;
    engine::Handle<UIDiceGame> self(screen);
    root.Panel("Background", {86, 170, 200, 255}).Stretch().Sprite("Assets/Texture/UI/DiceGame/bg.png");
    engine::UINode panel = root.Empty("Panel").Stretch(0, 0, 0, 150);
    screen->btn_close = engine::Handle<engine::Button>(Home::CloseButton(panel, screen).Get<engine::Button>());
    screen->btn_close->gameObject()->AddComponent<UIGray>();
    panel.Text("title", "", 56)
        .Key("UIDiceGame3")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -20)
        .Size(-240, 80)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    engine::UINode time = panel.Empty("time").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -100).Size(860, 50);
    time.Text("label", "", 30, kInk)
        .Key("UIFund2")
        .Anchors({0, 0}, {0.5f, 1})
        .Size(-10, 0)
        .Pos(-5, 0)
        .Align(engine::TextAnchor::MiddleRight);
    screen->txt_time = engine::Handle<engine::Text>(time.Text("txt_time", "", 32, {200, 40, 40, 255})
                                                        .Anchors({0.5f, 0}, {1, 1})
                                                        .Size(-10, 0)
                                                        .Pos(5, 0)
                                                        .Align(engine::TextAnchor::MiddleLeft)
                                                        .Get<engine::Text>());

    // The fund's progress in shells, a tap opens the fund.
    engine::UINode fund = panel.Button("fund", "", {255, 244, 220, 255})
                              .Anchors({0.5f, 1}, {0.5f, 1})
                              .Pivot({0.5f, 1})
                              .Pos(-60, -160)
                              .Size(640, 80)
                              .OnClick(engine::Call(self, &UIDiceGame::OnOpenFund));
    fund.Child("Label").Active(false);
    fund.Image("icon", "Assets/Texture/Icon/Money/29.png")
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pos(45, 0)
        .Size(70, 70)
        .RaycastTarget(false);
    engine::UINode bar = fund.Panel("bar", {120, 90, 60, 255}).Stretch(95, 18, 20, 18).RaycastTarget(false);
    screen->img_fundBar = engine::Handle<engine::UIImage>(bar.Panel("fill", {108, 192, 74, 255})
                                                              .Stretch()
                                                              .RaycastTarget(false)
                                                              .Fill(engine::FillMethod::Horizontal, 0)
                                                              .Get<engine::UIImage>());
    screen->txt_fund = engine::Handle<engine::Text>(bar.Text("txt_fund", "", 30)
                                                        .Stretch()
                                                        .Align(engine::TextAnchor::MiddleCenter)
                                                        .Preset("Outline")
                                                        .Get<engine::Text>());

    SideButton(panel, "btn_quest", "UIDiceGame4", "Assets/Texture/UI/DiceGame/quest.png", -250,
               engine::Call(self, &UIDiceGame::OnClickQuest));
    SideButton(panel, "btn_gift", "UIDiceGame5", "Assets/Texture/UI/DiceGame/gift.png", -410,
               engine::Call(self, &UIDiceGame::OnClickGift));
    SideButton(panel, "btn_shop", "UIDiceGame6", "Assets/Texture/UI/DiceGame/shop.png", -570,
               engine::Call(self, &UIDiceGame::OnClickShop));
    engine::UINode rules = panel.Button("btn_rules", "?", {74, 144, 226, 255})
                               .Anchors({0, 1}, {0, 1})
                               .Pivot({0, 1})
                               .Pos(16, -16)
                               .Size(90, 90)
                               .OnClick(engine::Call(self, &UIDiceGame::OnMessageBtnClick));
    rules.Child("Label").FontSize(48).Preset("Outline");

    // The board: 7 × 9 tiles of 104 px around its centre.
    engine::UINode boardNode = panel.Empty("board").Pos(-50, 40).Size(740, 950);
    boardNode.Panel("frame", {255, 244, 220, 120})
        .Stretch(-20, -20, -20, -20)
        .RaycastTarget(false)
        .Sprite("Assets/Texture/UI/Common/panel.png")
        .Sliced();
    // Token and ship are children of the node GenBoard fills, so a tile's position can be given to
    // either of them as it is.
    screen->board_root = engine::Handle<engine::RectTransform>(boardNode.rect());
    screen->token = engine::Handle<engine::RectTransform>(
        boardNode.Image("token", "Assets/Texture/UI/DiceGame/token.png").Size(90, 90).RaycastTarget(false).rect());
    screen->ship = engine::Handle<engine::RectTransform>(boardNode.Image("ship", "Assets/Texture/UI/DiceGame/ship.png")
                                                             .Size(110, 110)
                                                             .RaycastTarget(false)
                                                             .Active(false)
                                                             .rect());
    // The die in the middle of the ring.
    screen->img_die = engine::Handle<engine::UIImage>(
        boardNode.Image("die", DiceFace(1)).Pos(-104, 0).Size(150, 150).RaycastTarget(false).Get<engine::UIImage>());

    // Below the board: the dice held, the multiplier and the roll button.
    engine::UINode bottom =
        panel.Empty("bottom").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 40).Size(1000, 260);
    engine::UINode held = bottom.Panel("dice", {255, 244, 220, 255})
                              .Anchors({0, 0.5f}, {0, 0.5f})
                              .Pivot({0, 0.5f})
                              .Pos(0, 0)
                              .Size(220, 90);
    held.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    held.Image("icon", "Assets/Texture/Icon/Money/28.png")
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pos(50, 0)
        .Size(70, 70)
        .RaycastTarget(false);
    screen->txt_dice = engine::Handle<engine::Text>(held.Text("txt_dice", "", 40, kInk)
                                                        .Stretch(95, 0, 10, 0)
                                                        .Align(engine::TextAnchor::MiddleCenter)
                                                        .Get<engine::Text>());
    engine::UINode ratioBtn = bottom.Button("btn_ratio", "", {255, 255, 255, 255})
                                  .Anchors({1, 0.5f}, {1, 0.5f})
                                  .Pivot({1, 0.5f})
                                  .Pos(0, 0)
                                  .Size(200, 120)
                                  .OnClick(engine::Call(self, &UIDiceGame::OnClickRatio));
    screen->img_ratio = engine::Handle<engine::UIImage>(ratioBtn.Get<engine::UIImage>());
    screen->txt_ratio =
        engine::Handle<engine::Text>(ratioBtn.Child("Label").FontSize(52).Preset("Outline").Get<engine::Text>());

    // The roll button: a tap rolls once, a long press rolls on its own.
    engine::UINode roll = bottom.Empty("btn_roll").Size(400, 170);
    auto* rollImage = roll.go()->AddComponent<engine::UIImage>();
    rollImage->SetSpriteKey("Assets/Texture/UI/DiceGame/btn_big.png");
    auto* rollButton = roll.go()->AddComponent<engine::LongPressButton>();
    rollButton->onClick.AddListener(engine::Call(self, &UIDiceGame::OnClickRoll));
    roll.go()->AddComponent<UIGray>();
    roll.Text("Label", "", 54)
        .Key("UIDiceGame7")
        .Stretch(0, 20, 0, 0)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    screen->img_hold = engine::Handle<engine::UIImage>(roll.Panel("img_hold", {255, 255, 255, 110})
                                                           .Stretch(10, 10, 10, 10)
                                                           .RaycastTarget(false)
                                                           .Fill(engine::FillMethod::Horizontal, 0)
                                                           .Active(false)
                                                           .Get<engine::UIImage>());
    roll.Text("hint", "", 24)
        .Key("UIDiceGame8")
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Pos(0, 14)
        .Size(0, 34)
        .Align(engine::TextAnchor::MiddleCenter)
        .RaycastTarget(false);
    screen->btn_roll = engine::Handle<engine::LongPressButton>(rollButton);
    // Has the same place and size as btn_roll; RefreshRollStateShow shows one of the two at a
    // time. Both call OnClickRoll, which tells a stop from a start by isAutoing.
    engine::UINode moving = Home::Button(bottom, "btn_moving", "UIDiceGame9", {255, 255, 255, 255})
                                .Size(400, 170)
                                .OnClick(engine::Call(self, &UIDiceGame::OnClickRoll))
                                .Active(false);
    moving.Sprite(kBigMoving);
    moving.Child("Label").FontSize(48);
    screen->btn_moving = engine::Handle<engine::Button>(moving.Get<engine::Button>());
    engine::UINode autoPanel =
        bottom.Empty("go_auto").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 0}).Pos(0, 0).Size(600, 50).Active(false);
    screen->go_auto = engine::Handle<engine::GameObject>(autoPanel.go());
    screen->txt_autoTip = engine::Handle<engine::Text>(bottom.Text("txt_autoTip", "", 28, kInk)
                                                           .Anchors({0.5f, 1}, {0.5f, 1})
                                                           .Pivot({0.5f, 0})
                                                           .Pos(0, 4)
                                                           .Size(700, 44)
                                                           .Align(engine::TextAnchor::MiddleCenter)
                                                           .Get<engine::Text>());
    // Reaches 20 px past the roll button on each side (440 by 210 against 400 by 170) and is moved
    // to the back, so it shows as a rim round the button.
    screen->go_autoEffect = engine::Handle<engine::GameObject>(
        bottom.Panel("go_autoEffect", {255, 230, 120, 120}).Size(440, 210).RaycastTarget(false).Active(false).go());
    screen->go_autoEffect->SetSiblingIndex(0);
    // Added after the panel, so it is drawn above it; UpdateData fills it through Init.
    screen->top = engine::Handle<UITop>(UITop::Build(root));
    root.Active(true);
    return root.go();
}

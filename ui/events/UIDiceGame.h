// The dice board "UIDiceGame": rolls at a chosen multiplier, the token's walk around the ring,
// the ship across the shortcut, the landing's reward, auto rolls on a long press, the event's
// time left and fund progress, and the doors to the fund, the event tasks, gifts, exchange store
// and rules.
//
// Design note: a roll is settled by DiceBoard::Play when it starts (dice, saved position and
// reward); the screen then only plays it back, one step per frame on the frame time: the die
// spins, the token walks one tile per step, the ship rides the shortcut. So a fixed frame time
// plays a whole roll the same way each run, and a screen closed mid-walk loses nothing.
#pragma once

#include <string>
#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LongPressButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/events/DiceBoard.h"
#include "ui/events/UIDiceBoardItem.h"
#include "ui/home/UITop.h"

class UIDiceGame : public UIBase {
public:
    static constexpr const char* Key = "UIDiceGame";
    static constexpr float DieTime = 0.6f;       // the die's "run"
    static constexpr float StepTime = 0.3f;      // one play of the token's "run": one tile
    static constexpr float ShipStep = 0.15f;     // the ship from tile to tile
    static constexpr float ShipEndTime = 0.3f;   // the ship's "die"
    static constexpr float AutoCloseTime = 2;    // a reward shown in auto mode
    static constexpr float HoldShowTime = 0.3f;  // a hold shows its progress from here on

    enum class Motion { Idle, Die, Walk, Ship, ShipEnd };

    // Saved and screen state.
    DiceBoard::Layout board;
    std::vector<engine::Handle<UIDiceBoardItem>> boardItemList;     // slot 0: none (the start)
    std::vector<engine::Handle<UIDiceBoardItem>> shortCutItemList;  // entrance, inner, exit
    int curRatioIndex = 0;
    int ratio = 1;
    int curBoardIndex = 0;
    int rollStep = 0;
    bool isMoving = false, isAutoing = false, playedLongTouchAudio = false;
    std::vector<std::string> openUIList;
    float BASE_GOLD = 0;
    int lastShellNum = 0, lastCount = 0;

    engine::Handle<engine::RectTransform> board_root, token, ship;
    engine::Handle<engine::UIImage> img_die, img_ratio, img_hold, img_fundBar;
    engine::Handle<engine::Text> txt_time, txt_dice, txt_ratio, txt_fund, txt_autoTip;
    engine::Handle<engine::LongPressButton> btn_roll;
    engine::Handle<engine::Button> btn_moving, btn_close;
    engine::Handle<engine::GameObject> go_auto, go_autoEffect;
    engine::Handle<UITop> top;

    static const char* DiceFace(int value);
    static const char* RatioImage(int index);

    void UpdateData(const ParamArray& param) override;
    void OnClickRoll();
    void OnLongPressRoll();
    void OnRollTouchEnd();
    void OnRollKeepTimeChanged(float keepTime, float totalTime);
    void OnClickRatio();
    void OnOpenFund();
    void OnClickQuest();
    void OnClickGift();
    void OnClickShop();
    void OnMessageBtnClick();
    void OnOpenUI(const std::string& name);
    void OnCloseUI(const std::string& name);
    void OnMoneyChange();

    void RefreshRollStateShow();
    void RefreshDiceCount();
    void RefreshRatio();
    void RefreshFund(bool isInit);
    Motion motion() const { return motion_; }
    // The last roll's settlement (what the board paid and where it ends).
    const DiceBoard::Roll& lastRoll() const { return roll_; }

    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void GenBoard();
    void StartRoll();
    void AutoRollAgain();
    void BeginStep();
    void Landed();
    void EndCrossing();
    void FinishRoll();
    void PlaceToken(int index);
    engine::Vector2 TilePos(int index) const;

    Motion motion_ = Motion::Idle;
    DiceBoard::Roll roll_;
    float clock_ = 0;
    int shipStep_ = 0;
    engine::Vector2 stepFrom_{};
    float autoClose_ = -1;  // seconds left before the auto mode closes the reward screen
    float autoEffect_ = 0;
};

// The edit phase between waves: it holds the battle's pause, shows the reroll of the shelf with
// its price, the cell purchase, the cell-placing mode and the start of the next wave (which
// recycles what is left on the shelf, tops up the King and may hand out the wave buff). And
// UIDragItem, an image that a drag lifts and carries under the pointer.
#pragma once

#include <cstdint>

#include "battle/BattleCommand.h"
#include "battle/BusSubscriptions.h"
#include "core/UIBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace QuickType {
struct BuyCell;
}

class UIEdit : public UIBase {
public:
    static constexpr const char* Key = "UIEdit";
    static constexpr float kRecycleDelay = 0.65f;
    // The edit phase's paid rerolls and bought cells (for the wave-start analytics).
    static inline int32_t rerollCount = 0;
    static inline int32_t buySlotCount = 0;

    engine::Handle<engine::GameObject> editObj, unlockObj, buttonsObj, go_ad, refreshGoldObj;
    engine::Handle<engine::GameObject> goBuyCell, goCellMoney, goCellAd, goCellGroup1, goCellGroup2;
    engine::Handle<engine::Text> refreshGoldTxt, buyCellTxt, cellGoldTxt;
    engine::Handle<engine::Button> openBtn;
    engine::Handle<engine::RectTransform> panel;
    float contentHeight = 0;  // the battlefield rises by this (the panel stands over the shelf)
    float moveTime = 0.3f;
    bool boxAnim = false;
    bool isClosing = false;

    static engine::GameObject* Build(engine::GameObject* parent);
    // [boxAnim]: false at the battle's start (the shelf at once), true after a wave.
    void UpdateData(const ParamArray& param) override;

    // The buttons: each applies its battle command (which the screen takes, below).
    void OnClickOpen();
    void OnClickRefresh();
    void OnClickBuyCell();
    void OnClickCellOk();
    void RefreshRefreshGold();
    void RefreshBuyCell(bool fromProp);
    void RefreshOpenBtn();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The edit phase's commands (start, reroll, buy cell), held while the screen is open.
    void HoldCommands();
    battle::Refusal CheckEditPhase() const;
    battle::Refusal CheckStart(const battle::BattleCommand&) const;
    battle::Refusal CheckReroll(const battle::BattleCommand&) const;
    battle::Refusal CheckBuyCell(const battle::BattleCommand&) const;
    void StartWave(const battle::BattleCommand&);
    void Reroll(const battle::BattleCommand&);
    void BuyCell(const battle::BattleCommand&);
    void SlideInEnd();
    void OnGiftBoxOpened();
    void OnEnterUnlock();
    void OnDragEnd();
    void OnPropsRefresh();
    void OnBuy(const QuickType::BuyCell& row);
    void ShortOfGold(bool record);
    BusSubscriptions events_;
};

class UIDragItem : public engine::Component, public engine::PointerHandler {
public:
    engine::Handle<engine::UIImage> oriImg, dragImg;
    engine::Handle<engine::RectTransform> dragTrans;
    bool isDragging = false;

    uint32_t HandledPointerEvents() const override;
    void OnPointerEvent(engine::PointerEventType type, engine::PointerEventData& data) override;

protected:
    void Start() override;
};

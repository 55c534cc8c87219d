// The boss-kill reward: up to five cards dealt face down; one free turn (a lucky first turn may
// give a second or turn them all), one more after a video, then confirm learns every turned
// card. It holds the battle's pause while open.
#pragma once

#include "battle/BattleCommand.h"

#include <cstdint>
#include <vector>

#include "battle/BusSubscriptions.h"
#include "battle/cards/CardOffer.h"
#include "core/UIBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/battle/UIChoose.h"

class UIKillBossChooseCard : public engine::Component {
public:
    engine::Handle<UIChooseCard> card;
    engine::Handle<engine::GameObject> goAd;
    int32_t index = 0;
    const QuickType::Choose* choose = nullptr;
    bool IsSelect() const { return isSelect_; }

    static UIKillBossChooseCard* Build(engine::UINode parent, const std::string& name);
    void SetData(const QuickType::Choose* card, int32_t i);
    void OpenCard(std::function<void()> callback);
    void ShowAd();
    void Lock();
    void OnClick();

private:
    bool isSelect_ = false;
};

class UIKillBossChoose : public UIBase {
public:
    static constexpr const char* Key = "UIKillBossChoose";
    static constexpr int CONSTRAINT_COUNT = 3;
    engine::Handle<engine::GameObject> transCardRoot1, transCardRoot2, goConfirm, goHint;
    // The turns left and the first turn's luck.
    BossCardOffer offer;
    std::vector<engine::Handle<UIKillBossChooseCard>> cardItemList;

    static engine::GameObject* Build(engine::GameObject* parent);
    void ShowCards();
    // The views of these cards, dealt face down.
    void Deal(const std::vector<const QuickType::Choose*>& cards);
    void RefreshState();
    // The taps: each applies its battle command (which the screen takes, below).
    void OnCardClick(int index);
    void OneCardOpen(int index);
    void AllCardOpen();
    void OnClickConfirm();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    battle::Refusal CheckTurn(const battle::BattleCommand&) const;
    battle::Refusal CheckConfirm(const battle::BattleCommand&) const;
    void Turn(const battle::BattleCommand&);
    void Confirm(const battle::BattleCommand&);
    BusSubscriptions events_;
};

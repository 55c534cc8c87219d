// The trail battle's card flow at its start and on each level-up: UITrailEdit (the trail edit
// screen, which opens the first pick) and UITrailChoose, the pick of exactly two cards from a
// shuffled set of facility and skill cards; it holds the battle's pause until the pick is done.
#pragma once

#include "battle/BattleCommand.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "core/UIBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/battle/UIChoose.h"

class UITrailEdit : public UIBase {
public:
    static constexpr const char* Key = "UITrailEdit";
    static engine::GameObject* Build(engine::GameObject* parent);
    void UpdateData(const ParamArray& param) override;
    void OnClickCard();
};

struct TrailCardData {
    bool isProp = false;
    int32_t propId = 0;
    int32_t propLevel = 0;
    const QuickType::Choose* chooseData = nullptr;
};

class UITrailChooseItem : public engine::Component {
public:
    static constexpr float SELECT_Y = 80;
    engine::Handle<engine::GameObject> goSelect, transCard, goPropTips;
    engine::Handle<UIChooseCard> card;
    std::function<void(UITrailChooseItem*)> onSelect;
    TrailCardData data;
    bool IsSelect() const { return isSelect_; }

    static UITrailChooseItem* Build(engine::UINode parent, const std::string& name);
    void SetData(const TrailCardData& card, int32_t index, std::function<void(UITrailChooseItem*)> select);
    void SetSelect(bool s);
    void OnClick();

private:
    bool isSelect_ = false;
};

class UITrailChoose : public UIBase {
public:
    static constexpr const char* Key = "UITrailChoose";
    engine::Handle<engine::GameObject> transCardRoot, goRollAd;
    engine::Handle<engine::Text> txtSelect, txtRoll;
    engine::Handle<engine::Button> btnConfirm, btnRoll;
    int32_t selectCount = 0;
    std::vector<engine::Handle<UITrailChooseItem>> cardItemList;
    std::vector<TrailCardData> cardDataList;

    static engine::GameObject* Build(engine::GameObject* parent);
    void RollCards(bool isReRoll);
    // The item views of cardDataList.
    void BuildItems();
    void RefreshSelectCount();
    // The taps: each applies its battle command (which the screen takes, below).
    void OnItemSelect(UITrailChooseItem* item);
    void OnClickRoll();
    void OnClickConfirm();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    battle::Refusal CheckPick(const battle::BattleCommand&) const;
    battle::Refusal CheckRoll(const battle::BattleCommand&) const;
    battle::Refusal CheckConfirm(const battle::BattleCommand&) const;
    void Pick(const battle::BattleCommand&);
    void Roll(const battle::BattleCommand&);
    void Confirm(const battle::BattleCommand&);
    void RefreshRoll();
};

// The kept trail cards: UITrailCard lists the five slots (kept cards face up, the rest face
// down), and UITrailSaveChoose offers, after a trail battle, up to three of the cards learned
// in it; the one the player picks is kept for the day's later trail battles.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/BusSubscriptions.h"
#include "battle/cards/SkillController.h"
#include "core/UIBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/battle/UIChoose.h"

class UITrailCardItem : public engine::Component {
public:
    engine::Handle<engine::GameObject> goBack, goCard;
    engine::Handle<UIChooseCard> card;
    static UITrailCardItem* Build(engine::UINode parent, const std::string& name);
    void SetData(int32_t chooseId);
    void SetEmpty();
};

class UITrailCard : public UIBase {
public:
    static constexpr const char* Key = "UITrailCard";
    static constexpr int CONSTRAINT_COUNT = 3;
    engine::Handle<engine::GameObject> goCardRoot1, goCardRoot2;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
};

class UITrailSaveChoose : public UIBase {
public:
    static constexpr const char* Key = "UITrailSaveChoose";
    engine::Handle<engine::GameObject> transCardRoot, goRoll;
    std::vector<engine::Handle<UIChooseCard>> cardItemList;
    std::vector<int32_t> allIdList;
    int32_t remainRollCount = 0;

    // The cards of the battle that may be kept (none: no offer); opens the offer when any.
    static std::vector<int32_t> Candidates(const engine::Dictionary<int32_t, ChooseItem>& learned);
    static void CheckSaveChoose(const engine::Dictionary<int32_t, ChooseItem>& learned);
    static engine::GameObject* Build(engine::GameObject* parent);
    // [std::vector<int32_t> candidates]
    void UpdateData(const ParamArray& param) override;
    void ShowCards();
    void OnChooseCard(int index);
    void OnClickRoll();
    void OnClickCard();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    BusSubscriptions events_;
};

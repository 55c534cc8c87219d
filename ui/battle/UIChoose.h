// The level-up card choice: three cards (four on every fifth battle level), rerolls (free
// first, then by video), and take-all by video or gems. It holds the battle's pause until a
// choice is made; the cards animate on real time. UIChooseCard is the view of one card, shared
// with the other card screens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleCommand.h"
#include "battle/BusSubscriptions.h"
#include "core/UIBase.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"

namespace QuickType {
struct Choose;
}

class UIChooseCard : public engine::Component {
public:
    engine::Handle<engine::Button> btnCard;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::UIImage> imgQuality, imgIcon;
    engine::Handle<engine::Text> txtDesc;
    engine::Handle<engine::GameObject> goStarLayout;
    std::vector<engine::Handle<engine::GameObject>> goStars;  // each with a child "on"
    const QuickType::Choose* choose = nullptr;
    int32_t index = 0;
    bool isProp = false;

    int32_t ChooseId() const;
    // A card view under `parent` (video: the video card's look).
    static UIChooseCard* Build(engine::UINode parent, const std::string& name, bool video);
    static std::string GetQualityBg(int32_t quality);
    // Every view stops taking taps and all but the picked one hide; the picked view, or none.
    static UIChooseCard* PickFrom(const std::vector<engine::Handle<UIChooseCard>>& views, int index);

    void SetChoose(const QuickType::Choose* card, int32_t i);
    void ShowChooseData(const QuickType::Choose* card, int32_t i);
    void SetProp(int32_t propId, int32_t level, int32_t i);
    int32_t RefreshStar(int32_t add);
    void ShowStars(int32_t count);
    void PlayShow(const std::string& name, float preFullTime, bool noSound);
    void PlayAnim(const std::string& name, std::function<void()> callback = {});
    void OnClick();
    void SetInteractable(bool on);
    bool Interactable() const;
};

// Takes the views out of the layout at once and destroys them; the list is left empty.
template <class View>
void DestroyViews(std::vector<engine::Handle<View>>& views) {
    for (auto& view : views)
        if (auto* v = view.Get()) {
            v->gameObject()->SetActive(false);
            engine::Object::Destroy(v->gameObject());
        }
    views.clear();
}

class UIChoose : public UIBase {
public:
    static constexpr const char* Key = "UIChoose";
    static constexpr float CARD_SPACING_X = 40, CARD_SPACING_Y = 112, CARD_SPACING_X_2 = 78, CARD_SPACING_Y_2 = 150;
    static constexpr int CHOOSE_CARD_COUNT = 3, CHOOSE_MORE_CARD_COUNT = 4, CHOOSE_MORE_CARD_LOOP_LEVEL = 5;

    engine::Handle<engine::GridLayoutGroup> gridLayoutCards;
    engine::Handle<engine::GameObject> transCards, goAd, goTitleEffect;
    engine::Handle<engine::Button> RandomBtn, GetAllBtn, GemGetAllBtn;
    engine::Handle<engine::Text> txtTakeAllGem, txtReRoll, txtGetAll, txtTitle, txtHint;
    std::vector<engine::Handle<UIChooseCard>> cards;
    std::vector<const QuickType::Choose*> chooses;
    int32_t cardCount = CHOOSE_CARD_COUNT;

    static engine::GameObject* Build(engine::GameObject* parent);
    // Rerolls left (free, then video) and their total.
    static int32_t RerollsLeft();
    void RefreshReroll();
    void ShowCards(bool isReRoll);
    // The views of `chooses`, dealt in order (the old ones go).
    void BuildCards();
    void OnClickRandom();
    void OnClickGetAll();
    void OnClickGemGetAll();
    void OnChooseCard(int index);
    void GetAllCard();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The offer's commands (pick, reroll, take all), held while the screen is open.
    void HoldCommands();
    battle::Refusal CheckPick(const battle::BattleCommand&) const;
    battle::Refusal CheckReroll(const battle::BattleCommand&) const;
    battle::Refusal CheckTakeAll(const battle::BattleCommand&) const;
    battle::Refusal CheckGems(const battle::BattleCommand&) const;
    void Pick(const battle::BattleCommand&);
    void Reroll(const battle::BattleCommand&);
    void TakeAllByVideo(const battle::BattleCommand&);
    void TakeAllForGems(const battle::BattleCommand&);
    // Lets the pause go (time runs again unless another holder remains).
    void LetGo();
    BusSubscriptions events_;
};

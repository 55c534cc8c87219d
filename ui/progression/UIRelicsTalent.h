// The relic-talent screen: the top bar with gems and card-bag tickets, the relic currencies
// held, the worker line and its rules, and two tabs: the relic talent tree of one class at a
// time (tab 0) and the card bag (tab 1), bought with gems, tickets or the day's video, whose
// twelve cards are dealt, flipped and settled on game time.
//
// Design note: the bag's rules live in RelicsCardBag; this screen only deals, flips and shows.
// A bag is settled exactly once: at its end (after the 1.5 s fade), or at once when the player
// leaves it before (the talent tab, the screen hidden or destroyed), so that what the bag holds
// is always credited and shown. Dealing goes on after an early end: the card bag's animation
// throws its twelve cards at its own pace.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/UIBase.h"
#include "core/Widgets.h"
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Slider.h"
#include "player/RelicsCardBag.h"
#include "ui/home/UITop.h"
#include "ui/progression/UICard.h"

class UIRelicsTalentItemSplit;

class UIRelicsTalent : public UIBase {
public:
    static constexpr const char* Key = "UIRelicsTalent";
    static constexpr const char* CardBallKey = "Assets/Prefab/UI/RelicsTalent/cardBall.prefab";
    static constexpr int TalentTab = 0, CardTab = 1;
    static constexpr int GridEntries = 11;
    static constexpr int ClassCount = 5;
    static constexpr int ColumnCount = 2;
    static constexpr int CleanTimeMs = 1500;
    // The card bag's throw: one card every ThrowStep seconds of its "run".
    static constexpr float ThrowStep = 0.12f;
    static constexpr float StateLength = 0.3f;

    // Views (made by Build).
    engine::Handle<UITop> goTop;
    engine::Handle<UISwitch> switch_menu, sw_class;
    engine::Handle<engine::RecyclingListView> gridView;
    engine::Handle<engine::GameObject> go_talent, go_cardView, go_buttom, go_gem1, go_gem10, go_jz1, go_jz10, go_rv;
    engine::Handle<engine::GameObject> go_root, effect2;
    engine::Handle<engine::RectTransform> frenchBallRoot, trans_doubleIcon, cardBag;
    engine::Handle<engine::Text> txt_desc, txt_worker, txt_ratio, txt_gem1, txt_gem10, txt_jz1, txt_jz10, txt_rv;
    engine::Handle<engine::Slider> slider_double;
    std::vector<engine::Handle<engine::UIImage>> img_xs;
    std::vector<int32_t> enum_moneyTypes;
    std::vector<engine::Handle<engine::Text>> moneyTexts;
    std::vector<engine::Handle<engine::UIImage>> moneyIcons;
    engine::Handle<engine::Animator> anim_cardBag, animator;
    static constexpr const char* sp_xb = "Assets/Texture/Main/Card/ui_card_xb.png";
    static constexpr const char* sp_xf = "Assets/Texture/Main/Card/ui_card_xf.png";

    int rtClass = 1;
    int menu = -1;
    RelicsCardBag bag;
    int32_t count = 0;  // cards dealt
    std::vector<engine::Handle<UICard>> cards;
    engine::Tween seq;

    // No arguments.
    void UpdateData(const ParamArray& param) override;
    void OnMenuSelect(int id);
    void OnClassSelect(int id);
    void MoneyRefresh();
    void RefreshBtns();
    void RefreshWorker();

    void OnClickOpenCardByGem(int num);
    void OnClickOpenCardByJz(int num);
    void OnClickOpenCardByRv(int num);
    void OnMessageBtnClick();
    void OnBagCardMessageBtnClick();

    void OpenCardBag(int num);
    void OnNewOneCard();
    // The next card of the deck for a flipping card; none when the deck is empty or three X are out.
    std::optional<CardReward> OnCardFlipStart();
    void OnCardFlipOver(CardReward* cr);
    void RefreshX();
    void ClearCard();
    void ClearFrenchBall();
    // A bag still open is settled now: its rewards credited and shown (leaving it half-way).
    void LeaveBag();
    bool BagRunning() const { return bag.pending(); }
    // The node of the class's first branch at level 1, when shown.
    UIRelicsTalentItemSplit* FirstNode() const;
    engine::Handle<engine::RectTransform> firstProxy;

    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Listen(bool on);
    void ShowGrid();
    engine::Routine CleanCard(int timeMs);
    engine::Routine PlayFly(engine::Handle<UICard> card);
    void Settle();
    void ShowBottom(bool shown);
    bool listening_ = false;
    engine::RoutineHandle cleaning_;
    bool xFilled_[3] = {false, false, false};
};

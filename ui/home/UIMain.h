// The home hub between battles: one normal stage at a time (name, preview, effects), paging
// through the stages reached, the start of a battle, and the entries of the meta features by
// stage and A/B switch. Each opening either starts the next due tutorial step or runs a
// first-in-first-out queue of popups; while open it counts down the two alternating events,
// and right after a battle it flies the battle's gold into the top bar.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/UIBase.h"
#include "core/Widgets.h"
#include "ui/home/UITop.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"


class UIMain : public UIBase {
public:
    static constexpr const char* Key = "UIMain";
    // Battle gold flies in with at most this many icons, from this world point.
    static constexpr int MaxGoldIcons = 15;

    int32_t curLevel = 1;
    std::deque<std::function<void()>> actions;
    std::map<int32_t, std::vector<engine::Handle<engine::GameObject>>> effect;
    engine::RoutineHandle refreshLimitTime;

    engine::Handle<UITop> goTop;
    engine::Handle<engine::Text> levelTxt, txt_luckyRemainTime, txtDiceRemainTime;
    engine::Handle<engine::UIImage> levelImage;
    engine::Handle<engine::GameObject> leftBtn, rightBtn;
    engine::Handle<engine::GameObject> vipCardBtn, noAdBtn, passRewardBtn, collectBtn, sweepBtn, luckBtn, diceBtn,
        packBtn, levelPassBtn, relicsTalentBtn, trailChallengeBtn, gift3DBtn;
    engine::Handle<UIModuleLock> relicsTalentLock;
    engine::Handle<engine::GameObject> transBgEffectRoot, transFgEffectRoot;

    void UpdateData(const ParamArray& param) override;
    void StageChange();
    void OnGift3DChanged();
    void RefreshLevel();
    void TriggerGameRecovery();
    void ContinuePop();
    void RefreshLimitTime();
    // The name of the tutorial step the opening chose, empty when the popups ran instead.
    const std::string& OpenedTutorial() const { return openedTutorial_; }

    void OnClickStart();
    void OnClickRecovery();
    void OnClickLeft();
    void OnClickRight();
    void OnClickVipCard();
    void OnClickNoAds();
    void OnClickNoFs();
    void OnPassRewardBtnClick();
    void OnClickCollect();
    void OnClickSweep();
    void OnClickLucky();
    void OnClickDice();
    void OnClickPack();
    void OnClickLevelPass();
    void OnClickAnnouncement();
    void OnClickTalent();
    void OnGift3DBtnClick();
    void OpenPowerExchange();
    void OnChallengeClick();
    void OnClickTrailChallenge();
    void OnClickRelicsTalent();
    void OnClickEvents() {}
#ifndef NDEBUG
    // Developer wipe: every preference deleted, then the game quits. Debug builds only; no
    // shipped layout binds it.
    void DeleteData();
#endif

    // The tutorial step due for a player (first rule that holds), or empty.
    static std::string DueTutorial();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    // Shown again after a hide (the opening itself runs with the first UpdateData, once the
    // screen's views are in place).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Opening();
    void RefreshButtons();
    void QueuePopups();
    void OnLoadSuccess(const std::string& address);
    void ShowEffects();
    bool LeaveHome();
    engine::Routine RefreshLimitTimeCD();
    engine::Routine CheckGameGoldAnim();
    std::string openedTutorial_;
    bool opened_ = false;
};

// The battle HUD, open over the battlefield for the whole battle: time, gold, the wall's hit
// points and shield, the experience bar and level, the wave, the king panel with its summon
// button, the workers, the battle speed with its trial countdown, pause and hide. It opens the
// card choice once the experience bar has filled on a level-up.
#pragma once

#include "battle/BattleCommand.h"

#include <cstdint>
#include <string>

#include "battle/BusSubscriptions.h"
#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"


class UIGame : public UIBase {
public:
    static constexpr const char* Key = "UIGame";
    static constexpr float ANIM_TIME = 0.4f;
    // The first show request of the king panel in a battle is swallowed (set back at each start).
    static inline int32_t index = 0;

    engine::Handle<engine::Text> timeTxt, moneyTxt, hpTxt, topHpTxt, shieldTxt, levelTxt, waveTxt, timeScaleTxt;
    engine::Handle<engine::Text> txt_worker, txtHp, txtRage, txtSummonPoint, txt_speedRemainTime;
    engine::Handle<engine::RectTransform> hpProgress, topHpProgress, expProgress;
    engine::Handle<engine::GameObject> shieldObj, topContent, go_summon, go_king, go_warning, go_worker, effSummon;
    engine::Handle<engine::GameObject> go_speed, bottomObj, topHpObj;
    engine::Handle<engine::Slider> sliderHp, sliderRage, sliderSummonPoint;
    engine::Handle<engine::Button> btnSummon;
    engine::Handle<engine::Animator> animKing;
    engine::Handle<engine::Text> kingState;  // the portrait's state, shown under it

    float dt = 0;
    float hpWidth = 0, topHpWidth = 0, expWidth = 0;
    float curExp = 0;
    int32_t curExpMax = 1;
    float tarExp = 0;
    float expSpeed = 0;
    bool levelUp = false;
    bool activeKing = false;
    // Coins on their way to the gold counter: their gold is the battle's already, the counter
    // shows it when they land.
    int32_t coinsInFlight = 0;

    static engine::GameObject* Build(engine::GameObject* parent);
    // The world point the coins fly to (the gold counter).
    engine::Vector3 GoldTarget() const;

    void InitView();
    void RefreshTime();
    void RefreshGold();
    // More coins fly to the gold counter (or, negative, have landed); the counter follows.
    void CoinsFlying(int32_t delta);
    void RefreshShield();
    void RefreshHp();
    void RefreshExp();
    void RefreshLevel();
    void RefreshWave();
    void RefreshWorker();
    void RefreshKing();
    void RefreshActionKing(bool show);
    void OnExpChange();
    void OnLevelChange();
    void OnEnterEdit();
    void OnExitEdit();
    void ActiveKing();
    void OnBattleSpeedChange(float speed);

    void OnPauseClick();
    void OnSpeedClick();
    // Applies the summon command (which the HUD takes, below).
    void OnSummonBtnClick();
    void OnHideClick();
    void OnWorkerClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    battle::Refusal CheckSummon(const battle::BattleCommand&) const;
    void Summon(const battle::BattleCommand&);
    void KingStatusChange();
    void RefreshSpeedText();
    BusSubscriptions events_;
};

// The end of every battle: victory or defeat with the waves cleared, the stage progress after a
// victory, the rewards, their doubling by video, and the way home. The rewards are paid once,
// by whichever of the two payment paths comes first.
#pragma once

#include <cstdint>
#include <vector>

#include "config/ConfigGameState.h"
#include "core/UIBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

class UIGameResult : public UIBase {
public:
    static constexpr const char* Key = "UIGameResult";
    engine::Handle<engine::GameObject> winObj, loseObj, rewardParent, go_double, rewardTemplate;
    engine::Handle<engine::Text> waveTxt, txt_doubleNum;
    engine::Handle<engine::UIImage> img_gameFail;
    // The trail theme and difficulty of the running battle, recorded when it started.
    static inline int32_t trailTheme = 0, trailDiff = 0;
    int32_t rewardTimes = 1;
    bool isForceQuit = false;
    MoneyMap rewards;
    bool isGet = false;
    bool rewardsShown = false;  // the rewards are counted and on the screen

    static engine::GameObject* Build(engine::GameObject* parent);
    // [isForceQuit] (optional)
    void UpdateData(const ParamArray& param) override;
    static bool Won();
    void ShowRewards();
    void OnOkClick();
    void OnDoubleClick();
    // Pays the rewards times `times` and leaves the battle; later calls do nothing.
    void GetRewards(int32_t times);

private:
    void Show();
    // By video: the doubled payment, using one of the player's doubles.
    void Pay(int32_t times, bool byVideo = false);
    void Leave();
    bool shown_ = false;
};

// The trail challenge hub: the viewed difficulty with its preview, win reward and wave rewards,
// browsing one difficulty beyond the current one, claiming, buying plays, the kept cards, the
// countdown to the daily reset, and the start of a trail battle on the current difficulty
// (a play is used up only when the battle's load is accepted).
#pragma once

#include <cstdint>
#include <vector>

#include "battle/BusSubscriptions.h"
#include "config/RewardData.h"
#include "core/UIBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/Dictionary.h"

#include "ui/common/UICommonItem.h"

class UITrailMain : public UIBase {
public:
    static constexpr const char* Key = "UITrailMain";
    engine::Handle<engine::Text> txtDiff, txtTime, txtPlayTimes;
    engine::Handle<engine::UIImage> imgTheme;
    engine::Handle<engine::GameObject> btnLeft, goRedLeft, btnRight, goRedRight, goWinGot, goWinCanGet, waveRoot;
    engine::Handle<engine::Button> btnPlay;
    engine::Handle<UICommonItem> goWinReward;
    int32_t theme = 1, curDiff = 1, diffCount = 1, viewDiff = 1, stageId = 0;
    std::vector<int32_t> waveIdList;
    std::vector<RewardData> waveRewardList;
    engine::Dictionary<int32_t, bool> waveRewardStateDic;
    std::vector<bool> diffRedList;

    static engine::GameObject* Build(engine::GameObject* parent);
    void UpdateData(const ParamArray& param) override;
    void RefreshPlayTimes();
    void RefreshDiff();
    void RefreshBtnPlay();
    void RefreshWinRewardState();
    void OnClickLeft();
    void OnClickRight();
    void OnClickReward();
    void OnClickWinReward();
    void OnClickAddPlayTimes();
    void OnClickPlay();
    void OnClickCard();
    void OnClickClose();
    void OnMessageBtnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshWaves();
    void RefreshTime();
    BusSubscriptions events_;
};

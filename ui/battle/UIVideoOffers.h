// The battle's three rewarded-video offers: the speed card with its speed trial (UIMonthCard),
// the confirmation of the video coin exchange (UIExchangeCoinVideo) and the advanced cell or
// facility for a video (UIPropVideo).
//
// Design note: the videos go through RewardVideos, the narrow seam of the rewarded-video rules
// (the shop's SDKManager installs it). Unset, no video is shown and nothing is granted, as with
// a video that is not watched to its end.
#pragma once

#include <functional>
#include <string>

#include "config/Constants.h"
#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/home/UIVipCard.h"

class RewardVideos {
public:
    // Announces the video button of a placement.
    static inline std::function<void(RewardVideoType)> preLoad;
    // Shows a video; the callback runs with true after a fully watched one.
    static inline std::function<void(std::function<void(bool)>, RewardVideoType)> show;

    static void PreLoadVideoReward(RewardVideoType type);
    static void ShowRewardVideo(std::function<void(bool)> callback, RewardVideoType type);
};

class UIMonthCard : public UIBase {
public:
    static constexpr const char* Key = "UIMonthCard";
    static constexpr float TrialSpeed = 1.5f;

    engine::Handle<UIVipCardItem> vipCardItem;
    engine::Handle<engine::Button> btn_battleSpeedTrial;
    engine::Handle<engine::Text> txt_time, txt_trialTime;
    engine::Handle<engine::GameObject> go_lock, go_time;
    bool isRun = false;

    void UpdateData(const ParamArray& param) override;
    void OnBattleSpeedTrialClick();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool opened_ = false;
};

class UIExchangeCoinVideo : public UIBase {
public:
    static constexpr const char* Key = "UIExchangeCoinVideo";
    engine::Handle<engine::Text> txt_content, txt_residue;
    std::function<void()> onSure;

    // [0] content text, [1] remaining-count text, [2] the action after the video.
    void UpdateData(const ParamArray& param) override;
    void OnClickSure();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
};

class UIPropVideo : public UIBase {
public:
    static constexpr const char* Key = "UIPropVideo";
    engine::Handle<engine::UIImage> img_icon;
    engine::Handle<engine::Text> txt_content;
    RewardVideoType rvtype = RewardVideoType::BattleAdvancedCell;
    std::function<void()> onGet;

    // [0] content text, [1] true for a facility, [2] icon sprite address, [3] the action.
    void UpdateData(const ParamArray& param) override;
    void OnClickGet();
    static engine::GameObject* Build(engine::GameObject* parent);
};

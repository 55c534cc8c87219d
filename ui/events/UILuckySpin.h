// The lucky spin "UILuckySpin": a spin at a chosen multiplier (or a free one) lands the strip on
// a slot drawn by weight, whose credits move the player along the stage track; the bars then run
// stage by stage on the frame time (the player data has already paid each passed stage) and
// the buttons come back. Holds the track list of stage groups and the event's time left.
//
// Design note: the track's run is one bar at a time driven from Update, so a fixed frame time
// plays a whole spin and its bars the same way each time; a stage view scrolled out of the list
// ends the run with the buttons back (logged) rather than leaving the screen stuck.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "ui/events/UILuckySpinStrip.h"
#include "ui/home/UITop.h"

namespace QuickType {
struct LuckyStage;
struct LuckyReward;
}  // namespace QuickType

class UILuckySpinStageItem : public engine::Component {
public:
    static constexpr float BarWidth = 560;

    int selfStage = 0;
    const QuickType::LuckyStage* sta = nullptr;
    float baseGold = 0;
    engine::Handle<engine::Text> txt_process, txt_rewardNum;
    engine::Handle<engine::UIImage> img_icon, img_slider, img_bg;
    engine::Handle<engine::GameObject> obj_finish, go_allEnd;
    engine::Handle<engine::RectTransform> rect_hero;

    // The reward amount of a stage row: MoneyNum, or for Gold GoldNum × baseGold toward zero.
    static int32_t RewardNum(const QuickType::LuckyStage& row, float baseGold);
    void Init(int g, int k, int curShowStage, int curShowCredit, float gold);
    float value() const;
    void SetValue(float v);
    static UILuckySpinStageItem* Build(engine::UINode parent, int k);
};

class UILuckySpinStage : public engine::Component {
public:
    std::array<engine::Handle<UILuckySpinStageItem>, 4> items;
    engine::Handle<engine::RectTransform> hero;
    std::vector<engine::Handle<engine::UIImage>> img_roadBgs;
    int group = 0;

    void Init(int g, int curShowStage, int curShowCredit);
    UILuckySpinStageItem* Item(int stage) const;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void LateUpdate() override;
};

class UILuckySpin : public UIBase {
public:
    static constexpr const char* Key = "UILuckySpin";
    static constexpr int32_t GrassMoney = 11;

    int ratioIndex = 0;
    int curShowStage = 1, curShowCredit = 0;
    int groups = 0;  // stage rows / 4
    engine::Handle<engine::RecyclingListView> loopStage;
    engine::Handle<UILuckySpinStrip> spin;
    engine::Handle<engine::Text> txt_ratio, txt_cost, txt_btnDesc, txt_tips, txt_remainTime;
    engine::Handle<engine::UIImage> img_costIcon, img_bg;
    engine::Handle<engine::Button> btn_minus, btn_plus, btn_start, btn_close;
    engine::Handle<UITop> goTop;

    // The slot a view of the strip shows: the reward row of its position, or the fixed slot.
    static QuickType::LuckyReward SlotOfView(int view);
    // The list entry holding a stage, and the list index of an entry (the banner is on top).
    static int EntryOfStage(int stage) { return (stage + 3) / 4; }
    int ListIndex(int entry) const { return groups + 1 - entry; }

    void UpdateData(const ParamArray& param) override;
    void OnClickStart();
    void OnAddBtnClick();
    void OnMinusBtnClick();
    void OpenMessage();
    // The cost panel again (the grass held changed), unless a spin or its track run holds the
    // buttons off.
    void OnCreditsChange() {
        if (!spinning_ && !animating()) ShowRatio();
    }
    void ShowRatio();
    void RefreshSpins();
    int MoveToCurStage();
    bool spinning() const { return spinning_; }
    bool animating() const { return running_ != nullptr; }

    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnStripStopped(const QuickType::LuckyReward& slot, int cost, int credits);
    void PlayStageAnim(bool isFirst);
    void FinishAnim();
    void SetButtons(bool on);
    engine::Handle<UILuckySpinStageItem> running_;
    float runFrom_ = 0, runTo_ = 0, runTime_ = 0, runDuration_ = 0;
    bool spinning_ = false;
    float secondClock_ = 0;
};

// Two reward screens of the hub: the stage-progress milestone track (each milestone asks to
// pass a wave of a stage and is claimed strictly in order) and the announcement with its
// one-time gem gift.
#pragma once

#include <cstdint>
#include <vector>

#include "core/UIBase.h"
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/common/UICommonItem.h"
#include "ui/home/UITop.h"

namespace QuickType {
struct PassRewardData;
}

class UIPassReward : public UIBase {
public:
    static constexpr const char* Key = "UIPassReward";

    engine::Handle<UITop> goTop;
    engine::Handle<engine::Text> txt_tittle, txt_tips;
    std::vector<engine::Handle<engine::GameObject>> slots;  // obj_item1 … obj_item4
    std::vector<engine::Handle<UICommonItem>> items;
    engine::Handle<engine::Button> btn_get, btn_left, btn_right, btn_right1;
    engine::Handle<engine::Animator> anim;

    // The player has reached the milestone.
    static bool Claimable(const QuickType::PassRewardData& milestone);
    void UpdateData(const ParamArray& param) override;
    void Refresh();
    void SetContent(int32_t id, size_t slot);
    void OnClickGet();
    void ClickEnd();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class UIAnnouncement : public UIBase {
public:
    static constexpr const char* Key = "UIAnnouncement";
    static constexpr int32_t REWARD_COUNT = 500;
    static constexpr int32_t RewardMoney = 6;

    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Text> txtClaim;
    engine::Handle<UICommonItem> goItem;

    void UpdateData(const ParamArray& param) override;
    void Refresh();
    void OnClickClaim();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnDisable() override;

private:
    ItemData gift_{RewardMoney, REWARD_COUNT};
};

// The pop-up of a talent reward reached: the money, the talent card or the manor level it gives.
// Rewards reached together show one after another, one pop-up each. The money was paid when the
// reward was marked as reached (UserData::CalcTalentExpReward), so closing pays nothing; closing a
// manor-level reward lets the manor grow.
#pragma once

#include <deque>

#include "core/UIBase.h"
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace QuickType {
struct TalentReward;
}

class UITalentRewardPop : public UIBase {
public:
    static constexpr const char* Key = "UITalentRewardPop";

    engine::Handle<engine::Text> txt_tittle, txt_name, txt_content;
    engine::Handle<engine::UIImage> img_icon;
    engine::Handle<engine::Animator> anim;
    const QuickType::TalentReward* reward = nullptr;

    // [0] the TalentReward reached; a further one while this shows waits its turn.
    void UpdateData(const ParamArray& param) override;
    // The close button: the next waiting reward, or the pop-up closes.
    void OnCloseClick();
    size_t Waiting() const { return waiting_.size(); }
    static engine::GameObject* Build(engine::GameObject* parent);

private:
    void Show(const QuickType::TalentReward* row);
    std::deque<const QuickType::TalentReward*> waiting_;
};

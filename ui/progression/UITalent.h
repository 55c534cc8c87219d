// The talent tab of the bottom bar: three talent tracks bought with gold, the talent experience
// (one point a level) on a bar with the next two rewards, a button to the totals, and above them
// the manor, whose buildings grow with the manor level, whose villagers stroll its road, and
// whose income button opens once the manor is unlocked.
#pragma once

#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "ui/home/UITop.h"
#include "ui/progression/UITalentNpc.h"
#include "ui/progression/UITalentReward.h"
#include "ui/progression/UITalentTypeItem.h"

class UITalent : public UIBase {
public:
    static constexpr const char* Key = "UITalent";
    static constexpr float ManorPopTime = 1.0f;
    static constexpr float BarTweenTime = 0.2f;

    engine::Handle<UITop> goTop;
    engine::Handle<engine::UIImage> img_slider;
    engine::Handle<engine::RectTransform> handle, slider_uvLoop;
    engine::Handle<engine::Text> txt_exp, txt_manorLv;
    engine::Handle<UITalentReward> reward1, reward2;
    engine::Handle<engine::GameObject> btn_reward, stage;
    engine::Handle<UITalentNpc> npc;
    std::vector<engine::Handle<UITalentTypeItem>> items;
    engine::Tween t;

    // No arguments.
    void UpdateData(const ParamArray& param) override;
    void OnProcessChange(bool tween);
    void RefreshManor();
    void OnManorChanged();
    void OnManorRewardBtnClick();
    void OnTalentDataBtnClick();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The object showing a resource of a manor node, made on first use.
    engine::GameObject* Resource(engine::GameObject* node, const std::string& res);
    void PlaceEnds(float fill);
    bool listening_ = false;
};

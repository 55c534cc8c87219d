// The upgrade tab of the facility detail: the facility's picture and level, its minion's stats
// with the gain of the next level, the milestone levels, the progress of the first price, and
// the cost block (second price, the switch that lets universal shards stand in for the first
// price, the upgrade button). An upgrade raises the level by one and opens the cards it unlocks.
//
// Design note: the upgrade is paid by UserData::BuyFacilityUpgrade, which checks the prices
// again, so a tap that reaches a button drawn before the money changed spends nothing; a level
// the sheet has no price row for reads as the top level (the cost block hidden). The button
// under the upgrade button names the money that is missing, counting the shards when the switch
// lets them stand in.
#pragma once

#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "ui/progression/UIPropertyItem.h"

namespace QuickType {
struct Prop;
struct PropUpgrades;
}  // namespace QuickType

class UIFacilityDetailFacility : public engine::Component {
public:
    static constexpr float PROPERTY_PADDING_TOP = 15;

    const QuickType::Prop* prop = nullptr;
    const QuickType::PropUpgrades* propUpgrade = nullptr;
    engine::Handle<engine::Toggle> tog_uniShard;
    engine::Handle<engine::Text> txt_shard, txt_lv, txt_slider, txt_desc, txt_money2;
    engine::Handle<engine::Slider> sld_progress;
    engine::Handle<engine::UIImage> img_icon, img_money2;
    engine::Handle<engine::GameObject> go_upgradeContent, go_max, go_money2, obj_mainbg, obj_otherbg;
    engine::Handle<engine::Button> go_upgrade, btn_tips;
    engine::Handle<engine::GameObject> propertyShowParent, trans_propertyItemParent;
    engine::Handle<engine::RectTransform> transPropertySize;
    std::vector<engine::Handle<UIPropertyItem>> propertyItemList;
    engine::Handle<engine::Animator> anim_lvup;

    // Stores the facility and sets the switch from the saved setting (without its handler).
    void UpdateFacilityData(const QuickType::Prop* facility);
    void ShowFacility();
    void OnToggleChanged(bool on);
    void OnUpgradeBtnClick();
    void OnTipsBtnClick();
    void MoveProperty();
    // The panel under `parent`, filling its rectangle.
    static UIFacilityDetailFacility* Build(engine::UINode parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshShard();
    bool UseShards() const;
    engine::Routine ScrollToReached();
    void PlayLevelUp();
    void OpenUnlockedCards();
    bool listening_ = false;
};

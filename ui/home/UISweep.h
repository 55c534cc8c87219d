// Sweep: collects the clear rewards of the last stage cleared without playing it, for sweep
// tickets. The player picks a multiplier (the cost in tickets; every reward times it); the
// screen previews the rewards, plays a short animation, grants them, counts the sweeps for the
// tasks and shows the reward popup, which brings the sweep screen back.
#pragma once

#include <cstdint>
#include <vector>

#include "core/UIBase.h"
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

class UISweep : public UIBase {
public:
    static constexpr const char* Key = "UISweep";
    static constexpr int32_t Ticket = 14;

    std::vector<int32_t> SweepConfig;
    int32_t index = 0;
    bool showed = false;
    engine::Handle<engine::Text> txt_desc, txt_select, txt_power;
    engine::Handle<engine::Button> btn_minus, btn_plus, btn_start;
    engine::Handle<engine::Animator> anim_get;
    engine::Handle<engine::GameObject> itemPrefab, itemParent;

    // The multiplier at `index`.
    int32_t Multiplier() const;
    // The stage swept: the last one cleared.
    static int32_t SweptLevel();

    void UpdateData(const ParamArray& param) override;
    void Show(int32_t i);
    void OnMoneyChanged();
    void OnMinusBtnClick();
    void OnPlusBtnClick();
    void ShowReward();
    void OnStartBtnClick();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Grant();
    bool opened_ = false;
};

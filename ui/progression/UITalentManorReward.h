// The manor's income pop-up: the time since the last collection (up to the cap), the gold of
// every whole minute and the gems of every whole hour at the manor level's rates, recounted each
// frame on the device clock while it shows, and the claim that pays them and restarts the clocks.
#pragma once

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

class UITalentManorReward : public UIBase {
public:
    static constexpr const char* Key = "UITalentManorReward";

    engine::Handle<engine::Text> txt_time, txt_coin, txt_diamond, txt_coinSpeed, txt_diamondSpeed, txt_maxTime;
    engine::Handle<engine::Button> btn_claim;
    bool init = false;

    // No arguments.
    void UpdateData(const ParamArray& param) override;
    void OnGetClick();
    // Recounts the income now and shows it.
    void Recount();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

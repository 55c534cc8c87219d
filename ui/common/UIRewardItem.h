// A reward cell that other screens place (the battle result fills one per reward and copies it
// for more): the currency's icon and "x" with the amount, gold in the short form ("x1.50K").
// A tap opens the currency's detail; copies wire their own button when they wake.
#pragma once

#include <cstdint>
#include <string>

#include "config/RewardData.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UICopy.h"

class UIRewardItem : public engine::Component, public engine::UICopy<UIRewardItem> {
public:
    engine::Handle<engine::UIImage> image;
    engine::Handle<engine::Text> numTxt;
    int32_t moneyId = 0;
    int32_t moneyNum = 0;

    void Show(int32_t id, int32_t num);
    void Show(const ItemData& item) { Show(item.id, item.num); }
    void OnClick();
    void RemapReferences(const engine::CopyMap& map) override;
    // A cell (with a button) under `parent`, inactive until shown.
    static UIRewardItem* Build(engine::UINode parent, const std::string& name);

protected:
    void Awake() override;
};

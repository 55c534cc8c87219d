// A reward marker on the talent experience bar: the money, the talent card or the manor level
// the next experience step gives. A tap opens the money's or the card's information.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"

namespace QuickType {
struct TalentReward;
}

class UITalentReward : public engine::Component {
public:
    static constexpr const char* ManorIcon = "Assets/Texture/Talent/ui_tfjm7.png";

    const QuickType::TalentReward* reward = nullptr;
    engine::Handle<engine::GameObject> rewardMoney, rewardChoose, rewardBuliding;
    engine::Handle<engine::UIImage> img_coinIcon, img_chooseIcon, img_manorIcon;
    engine::Handle<engine::Text> txt_coinNum, txt_name, txt_manorLv;

    void Set(const QuickType::TalentReward* row);
    void OnClick();
    static UITalentReward* Build(engine::UINode parent, const std::string& name);
};

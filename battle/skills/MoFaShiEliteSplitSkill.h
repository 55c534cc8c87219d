// The elite mage's split passive: when its default skill triggers it may send up to Split
// homing missiles to random other units of the other camp, none of them the default skill's
// target, each carrying the owner's attack times the split row's factors.
#pragma once

#include "battle/skills/BaseSkill.h"

class MoFaShiEliteSplitSkill : public BaseSkill {
public:
    const char* KindName() const override { return "MoFaShiEliteSplitSkill"; }
    void OnDefaultSkillTrigger() override;
};

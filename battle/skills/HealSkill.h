// The healer's passive: when its owner's default skill triggers it may heal up to Param1 living
// units of the player's side (in registry order, whoever owns the skill) by a share of their
// maximum hit points, each through a healing effect that heals at its "Show" event.
#pragma once

#include "battle/skills/BaseSkill.h"

class HealSkill : public BaseSkill {
public:
    const char* KindName() const override { return "HealSkill"; }
    void OnDefaultSkillTrigger() override;
};

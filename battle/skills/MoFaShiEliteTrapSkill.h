// The elite mage's trap passive: where a fireball of its default skill makes its first hit it
// may leave a trap that strikes the other camp.
#pragma once

#include "battle/skills/BaseSkill.h"

class MoFaShiEliteTrapSkill : public BaseSkill {
public:
    const char* KindName() const override { return "MoFaShiEliteTrapSkill"; }
    void OnDefaultSkillFirstHit(BaseSkill* defaultSkill, BaseBullet* bullet) override;
};

// The mage's magic shield passive: the owner gets its self buffs (the shield among them) once
// it is born, and when the shield ends a burst around the owner may strike the other camp. The
// bursts count against the skill's one round, which nothing restarts.
#pragma once

#include "battle/skills/BaseSkill.h"

class BombObject;

class MoFaDunSKill : public BaseSkill {
public:
    const char* KindName() const override { return "MoFaDunSKill"; }
    void OnReady() override;
    void OnMagicShieldRemove() override;
    void StartFire() override;

private:
    void Strike(BombObject& burst);
};

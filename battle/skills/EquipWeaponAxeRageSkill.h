// The King's axe (hammer) rage: self buffs, then in each play the King hides ("hide"), jumps onto
// his target ("move") and strikes an area around himself ("atk"), at most RoundAtkMax units a round.
#pragma once

#include "battle/skills/BaseSkill.h"

class EquipWeaponAxeRageSkill : public BaseSkill {
public:
    const char* KindName() const override { return "EquipWeaponAxeRageSkill"; }

    void OnTrigger() override;
    void StartFire() override;
    bool IsTargetReady() override;
    void FireRound() override;
    void AnimEvent(const std::string& name) override;
};

// The King's sword rage: self buffs on the King, then melee blows (around him when the row
// strikes an area) that no per-round target limit holds back.
#pragma once

#include "battle/skills/BaseSkill.h"

class EquipWeaponSwordRageSkill : public BaseSkill {
public:
    const char* KindName() const override { return "EquipWeaponSwordRageSkill"; }

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void OnTrigger() override;
    void StartFire() override;
    void FireRound() override;
    void AnimEvent(const std::string& name) override;
};

// The archer's arrow rain: the first "atk" of its animation "skill" may lay a field of arrows on
// the archer's target, and ends the firing either way.
#pragma once

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillField.h"

class JianYuSkill : public BaseSkill {
public:
    const char* KindName() const override { return "JianYuSkill"; }

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    bool IsTargetReady() override { return skill_field::OwnerHasTargetInRange(*this); }
    void OnTrigger() override;
    void FireRound() override;
    void AnimEvent(const std::string& name) override;
};

// The stomping boss's special attack: it hides, reappears on top of its target and crushes every
// enemy around the landing point at once, or hits the wall when it has no unit to aim at. The
// events "hide", "move" and "atk" of its animation "skill1a" drive the three phases.
#pragma once

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillField.h"

class Boss1CaiTa : public BaseSkill {
public:
    const char* KindName() const override { return "Boss1CaiTa"; }
    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    bool IsTargetReady() override { return skill_field::OwnerHasTargetInRange(*this); }
    void OnTrigger() override;
    void AnimEvent(const std::string& name) override;
    // The stomp: the boss shows itself again and strikes what stands in its stomp area.
    void FireRound() override;
};

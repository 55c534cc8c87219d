// The mage's meteor: each "atk" of its animation "skill" drops one falling ball diagonally onto
// a target chosen by the row's target kind at that moment; it bursts on the other camp there.
#pragma once

#include <vector>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillField.h"

class YunShiSkill : public BaseSkill {
public:
    const char* KindName() const override { return "YunShiSkill"; }

    float atkF = 0;
    skill_field::ShotOwner unit;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    bool IsTargetReady() override { return skill_field::OwnerHasTargetInRange(*this); }
    void OnTrigger() override;
    void StartFire() override;
    void FireRound() override;
    // One meteor onto the target found now (none without a target).
    std::vector<BaseBullet*> AddBullet() override;
    void AnimEvent(const std::string& name) override;
};

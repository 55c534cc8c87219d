// The King's bow rage: every round a fan of arrows at the target aimed at when the firing began.
#pragma once

#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/GameObject.h"

class EquipWeaponBowRageSkill : public BaseSkill {
public:
    const char* KindName() const override { return "EquipWeaponBowRageSkill"; }

    int32_t targetId = 0;
    engine::Vector3 startPos;
    engine::Vector3 targetPos;
    float atkF = 0;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void OnTrigger() override;
    void StartFire() override;
    void FireRound() override;
    // The fan: the arrows flown.
    std::vector<BaseBullet*> AddBullet() override;
    void AnimEvent(const std::string& name) override;

private:
    bool OwnerExists() const;
};

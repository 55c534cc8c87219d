// The charge of melee units: the unit dashes at its target at a fixed speed, homing in while the
// target lives, and strikes it once on arrival.
#pragma once

#include "battle/skills/BaseSkill.h"

class ChongFengSkill : public BaseSkill {
public:
    const char* KindName() const override { return "ChongFengSkill"; }

    float time = 0;
    float speed = 3;
    float endDistance = 0.25f;
    engine::Vector3 startPos;
    engine::Vector3 targetPos;
    float TotalTime = 0;
    int32_t targetId = 0;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void OnTrigger() override;
    void StartFire() override;
    void FireRound() override;
    void FixedUpdate(float cdDelta) override;
    void EndFire() override;
    bool IsTargetReady() override;

private:
    // A new leg from `from` to `to`.
    void Leg(engine::Vector3 from, engine::Vector3 to);
};

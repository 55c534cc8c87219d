// The ranged attack of archer units and ranged props: on each event of the owner's attack
// animation a fan of arrows flies from the owner's muzzle at the aim taken when the firing
// started. FireBallSkill fires its fireballs the same way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Vector.h"

class ShotOwner;

class ArrowSkill : public BaseSkill {
public:
    const char* KindName() const override { return "ArrowSkill"; }

    int32_t targetId = 0;
    engine::Vector2 startPos;
    engine::Vector2 targetPos;
    float atkF = 0;
    bool canRebound = false;

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void OnTrigger() override;
    // Takes the aim once for the whole firing; a target already gone ends it without arrows.
    void StartFire() override;
    void AnimEvent(const std::string&) override { FireRound(); }
    // A fan while the owner is there to fire, else the end of the firing.
    void FireRound() override;
    std::vector<BaseBullet*> AddBullet() override;

protected:
    // The owner's attack, rebound permission, muzzle and target; false when it is gone.
    bool TakeAim(const ShotOwner& owner);
};

// The close-combat strike every skill id without a class of its own gets: on the attack
// animation's "atk" event it strikes the owner unit's target, or every enemy under the owner's
// area shape (rows with an area), and an enemy without a target strikes the wall.
#pragma once

#include "battle/skills/BaseSkill.h"

class MeleeSkill : public BaseSkill {
public:
    const char* KindName() const override { return "MeleeSkill"; }
    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void OnTrigger() override;
    void AnimEvent(const std::string& name) override;
    void FireRound() override;

    // The owner's target alone (not counted against the round's limit).
    void Single();
    // Every enemy under the owner's area shape, at most RoundAtkMax of them per round.
    void Aoe();

private:
    void StrikeWall(ZombieObject& owner);
};

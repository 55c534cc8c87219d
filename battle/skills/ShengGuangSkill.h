// The holy light (skill 10712), a passive of a prop: with its row's RunRatio each time the
// prop's default skill triggers, it blesses every living unit of the player's camp with the
// row's self buffs and lights the first Param1 wounded ones (registry order): each light heals
// Param2 of the unit's maximum hit points at its "Show" event and, when the row has a bomb
// attack, strikes the enemies within BombRange of the unit.
//
// Design note: the light object is pooled by the row's Prefab; its animator plays "bomb" or
// "hp" and raises "Show" (the heal) and "Hide" (back to the pool) through its AnimEventRelease.
// A light without its "bomb" child or without the state it should play does without it, with
// one warning per missing part.
#pragma once

#include "battle/skills/BaseSkill.h"

class ShengGuangSkill : public BaseSkill {
public:
    const char* KindName() const override { return "ShengGuangSkill"; }

    void Init(int32_t id, UnitType unitType, MinionType minionType, int32_t skillId, CampType camp,
              const QuickType::Lm1* cfg) override;
    void OnDefaultSkillTrigger() override;
    void OnTrigger() override;
    void StartFire() override;

private:
    void Light(ZombieObject& unit);
    void Heal(int32_t unitId);
};

// A death passive that flies a charge from where its unit fell to the battle screen's rage
// counter and then rolls the row's buffs onto the King. Nothing flies without the battle screen
// or without a King on the field.
#pragma once

#include "battle/skills/BaseSkill.h"

class DeadPassiveKingBuffSkill : public BaseSkill {
public:
    const char* KindName() const override { return "DeadPassiveKingBuffSkill"; }

    engine::Vector3 pos;

    void OnDead(engine::Vector3 pos) override;
    void StartFire() override;
};

// A death passive that sends up to Param1 flying charges to different units of the other camp,
// picked by the row's target type; each arrival rolls the row's buffs onto its unit, carrying
// the dead unit's attack for damage over time. Nothing flies without the battle screen.
#pragma once

#include "battle/skills/BaseSkill.h"

class DeadPassiveEnemyBuffSkill : public BaseSkill {
public:
    const char* KindName() const override { return "DeadPassiveEnemyBuffSkill"; }
    void OnDead(engine::Vector3 pos) override;
    void StartFire() override;
};

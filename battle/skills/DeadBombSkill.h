// A passive skill whose unit explodes where it dies: one blast that strikes every enemy of the
// unit under it, with the dead unit's attack, at most RoundAtkMax of them in all.
#pragma once

#include "battle/skills/BaseSkill.h"

class DeadBombSkill : public BaseSkill {
public:
    const char* KindName() const override { return "DeadBombSkill"; }
    void OnDead(engine::Vector3 pos) override;
};

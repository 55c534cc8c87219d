// The elite shield man's death passive: it may leave a trap where it fell that strikes the
// player's units, whatever its own camp.
#pragma once

#include "battle/skills/BaseSkill.h"

class DeadPassiveEliteDunBing : public BaseSkill {
public:
    const char* KindName() const override { return "DeadPassiveEliteDunBing"; }
    void OnDead(engine::Vector3 pos) override;
};

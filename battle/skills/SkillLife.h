// A skill's delayed steps (the links of a beam or bolt chain, the strikes of a volley) run on
// the scaled battle clock after the call that schedules them; a skill object may be dropped
// meanwhile (its unit re-spawned from the pool makes new skills), so each step holds the skill
// only through this token and is skipped once the skill is gone.
#pragma once

#include <functional>
#include <memory>

#include "engine/Tween.h"

class SkillLife {
public:
    // Runs `step` after `seconds` of battle time while the owner of this token lives.
    engine::Tween After(float seconds, std::function<void()> step) const {
        return engine::Tweens::Delay(seconds, [life = std::weak_ptr<const int>(token_), step = std::move(step)] {
            if (!life.expired() && step) step();
        });
    }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

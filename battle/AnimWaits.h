// Waits for an animator state to play through, for the battle's objects: one frame (and one
// more when the named state has not begun yet), then `count` times the state's length on the
// chosen clock, calling back after each. Started on the caller's own component, so it stops
// with it; stopping the routine drops the remaining calls.
#pragma once

#include <functional>
#include <string>

#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace battle {

enum class AnimClock {
    RealAtBattleSpeed,  // real seconds ÷ the battle speed
    Real,
    Game,               // scaled game seconds
};

engine::Routine AnimComplete(engine::Handle<engine::Animator> animator, std::string state, std::function<void()> callback,
                             int count, AnimClock clock, bool fromEndOfFrame = false);

}  // namespace battle

// Shots a skill launches later (the stones of a throw, the later shots of a series): timers on
// the scaled battle clock that hold their owner by its unit id and its pooled object.
//
// Design note: a launch after its owner died still runs, from the values captured when it was
// scheduled; it is skipped only when the owner's pooled object has since been taken by another
// unit (its unit id changed), which would otherwise fire from a stranger. The timer stands still
// while the time scale is 0, and a delay of 0 runs at the timer's next update, never inside the
// call that schedules it.
#pragma once

#include <cstdint>
#include <functional>

#include "battle/units/ZombieObject.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

struct LaunchOwner {
    engine::Handle<ZombieObject> object;
    int32_t unitId = 0;

    static LaunchOwner Of(ZombieObject* unit);
    // The pooled object now serves a different unit.
    bool Reused() const;
};

namespace delayed_launch {

// Runs `launch` after `seconds` of battle time unless the owner's object was reused by then.
engine::Tween After(float seconds, LaunchOwner owner, std::function<void()> launch);

}  // namespace delayed_launch

/*
 * Notes an owner's unit id beside its pooled object and compares the two again when the delay
 * ends.
 */
#include "battle/skills/DelayedLaunch.h"

#include <utility>

LaunchOwner LaunchOwner::Of(ZombieObject* unit) {
    // Without a unit the handle stays empty, which never counts as reused.
    if (!unit) return {};
    return {engine::Handle<ZombieObject>(unit), unit->id()};
}

bool LaunchOwner::Reused() const {
    const ZombieObject* now = object.Get();
    return now && now->id() != unitId;
}

namespace delayed_launch {

engine::Tween After(float seconds, LaunchOwner owner, std::function<void()> launch) {
    return engine::Tweens::Delay(seconds, [owner, launch = std::move(launch)] {
        if (!owner.Reused() && launch) launch();
    });
}

}  // namespace delayed_launch

// The thrown arc of stones and other curved shots: a cubic curve from the bullet to where its
// target will be when the shot lands, peaking half the throw's length above the higher end.
//
// Design note: the flight time comes from the distance to the target's present position at a
// fixed throw speed; a moving target is led by its speed over that time along its way to its
// destination, and the landing point of a living target is never below 0.7 above the desk line
// (so a stone never lands behind the wall). Positions are world positions; `parentOrigin` is the
// world position of the bullet's parent, whose layer is unscaled and unturned.
#pragma once

#include <optional>

#include "engine/Vector.h"

struct BulletArc {
    // What the throw needs of a living target.
    struct Target {
        bool moving = false;
        engine::Vector3 position;     // its world position
        engine::Vector3 destination;  // where it walks to
        float speed = 0;
    };

    engine::Vector2 start, control1, control2, end;  // in the parent's space
    float time = 0;                                  // seconds of flight

    // The curve from `startLocal` (the bullet's local position; `bulletWorld` its world position)
    // to `aim`; `target` is empty when the target unit is gone.
    static BulletArc Aim(engine::Vector2 startLocal, engine::Vector3 bulletWorld, engine::Vector3 aim,
                         const std::optional<Target>& target, float deskY, engine::Vector2 parentOrigin = {});
    // The local point at t in [0, 1].
    engine::Vector2 Point(float t) const;
};

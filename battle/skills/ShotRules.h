// The arithmetic that arrows and their kin share: the turn of each shot of a fan and the
// weakening of a shot by each unit it pierces or rebounds through.
#pragma once

#include <cstdint>

#include "engine/Vector.h"

namespace shot_rules {

// Degrees counter-clockwise from the aim of shot i of a fan: 0, +d, −d, +2d, −2d …
float FanAngle(int32_t i, int32_t dirDelta);
// The direction from one point to another; up when they coincide.
engine::Vector2 Toward(engine::Vector2 from, engine::Vector2 to);
// Signed degrees from the up direction (0, 1) to dir, counter-clockwise positive; 0 for a
// direction shorter than 1e-15.
float AngleFromUp(engine::Vector2 dir);
// The up direction turned counter-clockwise by the angle.
engine::Vector2 FromUp(float degrees);
// The aim direction turned by the fan angle of shot i.
engine::Vector2 FanDirection(engine::Vector2 aim, int32_t i, int32_t dirDelta);
// The shot's attack after this hit, from the value stored after its previous hit: pierces
// and rebounds after the first each weaken it once more, so the factors compound.
float AttenuatedAtk(float atkF, int32_t hitNum, int32_t reboundNum, float passAttenuation, float reboundAttenuation);

}  // namespace shot_rules

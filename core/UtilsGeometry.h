// Geometry answers for units, bullets and fly-in icons: on screen, line crossings, mirror points,
// angles, rotations and Bézier points.
#pragma once

#include <utility>

#include "engine/Vector.h"

namespace Utils {

// Cubic Bézier of four scalars.
float Bezier(float c1, float c2, float c3, float c4, float t);
engine::Vector2 Bezier2(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, float t);
engine::Vector2 Bezier3(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3, float t);
// The point at arc-length fraction s of the cubic Bézier (z 0).
engine::Vector3 GetPointUniformSpeed(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                     float s);

// On the main camera's view; with offset one view width to each side and half a height above.
bool IsVisible(engine::Vector3 pos, bool offset = false);
// The crossing of two infinite lines; (false, (0, 0)) for parallel ones.
std::pair<bool, engine::Vector2> GetTwoLineIntersection(engine::Vector2 from1, engine::Vector2 to1,
                                                        engine::Vector2 from2, engine::Vector2 to2);
// Mirror image of p across the line through lineA and lineB (p itself when they coincide).
engine::Vector3 GetSymmetricPoint(engine::Vector3 lineA, engine::Vector3 lineB, engine::Vector3 p);
// Degrees of asin(|opposite| / hypotenuse); 0 when either is 0.
float Arcsin(float opposite, float hypotenuse);
// dir rotated in the x–y plane by angle degrees; z dropped.
engine::Vector3 RotateVector(engine::Vector3 dir, float angle);

}  // namespace Utils

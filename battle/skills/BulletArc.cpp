/*
 * Computes a throw once, at launch: flight time first, then the landing point, then the two inner
 * control points of the curve. Point afterwards just evaluates the stored curve, so a target that
 * changes course is not followed.
 */
#include "battle/skills/BulletArc.h"

#include <algorithm>
#include <cmath>

#include "config/Constants.h"
#include "core/UtilsGeometry.h"

BulletArc BulletArc::Aim(engine::Vector2 startLocal, engine::Vector3 bulletWorld, engine::Vector3 aim,
                         const std::optional<Target>& target, float deskY, engine::Vector2 parentOrigin) {
    BulletArc arc;
    arc.start = startLocal;
    if (!target) aim.z = 0;
    arc.time = engine::Vector3::Distance(bulletWorld, aim) / Constants::FOOD_FLY_SPEED;
    if (target) {
        if (target->moving) {
            engine::Vector3 d = target->destination - target->position;
            const float len = d.Magnitude();
            // A target practically at its destination gets no direction, which avoids dividing by
            // a length near zero.
            d = len < 1e-5f ? engine::Vector3{} : d / len;
            // A flight of 0.5 seconds at a walking speed of 2 moves the aim 1 unit ahead. The time
            // itself is not recomputed for the new point.
            const float lead = arc.time * target->speed;
            aim = aim + d * lead;
            aim.z = d.z * lead;
        }
        // Applied after the lead, so a walk that would carry the aim below the line is corrected
        // too: with deskY -3 the lowest landing point is -2.3.
        aim.y = std::max(aim.y, deskY + 0.7f);
    }
    arc.end = engine::Vector2{aim.x, aim.y} - parentOrigin;
    // The peak is the control point of a quadratic curve, rewritten below as a cubic, and the
    // curve does not reach it. From (0, 0) to (4, 0) the peak is (2, 2), the controls are (4/3,
    // 4/3) and (8/3, 4/3), and the middle of the flight is at (2, 1).
    const engine::Vector2 peak{(arc.start.x + arc.end.x) / 2,
                               std::max(arc.start.y, arc.end.y) + engine::Vector2::Distance(arc.end, arc.start) / 2};
    arc.control1 = (arc.start + peak * 2) / 3;
    arc.control2 = (arc.end + peak * 2) / 3;
    return arc;
}

engine::Vector2 BulletArc::Point(float t) const { return Utils::Bezier3(start, control1, control2, end, t); }

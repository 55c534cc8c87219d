/*
 * Finds where a path leaves the battle area by crossing it with one horizontal and one vertical
 * edge.
 */
#include "battle/BattleArea.h"

#include <cmath>

#include "core/UtilsGeometry.h"

using engine::Vector2;
using engine::Vector3;

Vector3 BattleArea::EdgeCrossing(Vector3 fromPos, Vector3 toPos) const {
    // One infinite edge is enough to stop here, since the corners below must be finite.
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom))
        return Vector3(toPos.x, toPos.y, 0);
    const float L = left, T = top, R = right, W = bottom;
    const Vector2 from = fromPos.xy(), to = toPos.xy();
    const Vector2 none(100, 100);

    auto [found1, point1] = toPos.y - fromPos.y > 0 ? Utils::GetTwoLineIntersection(from, to, {L, T}, {R, T})
                                                    : Utils::GetTwoLineIntersection(from, to, {R, W}, {L, W});
    if (!found1) point1 = none;
    auto [found2, point2] = toPos.x - fromPos.x > 0 ? Utils::GetTwoLineIntersection(from, to, {R, W}, {R, T})
                                                    : Utils::GetTwoLineIntersection(from, to, {L, T}, {L, W});
    if (!found2) point2 = none;
    // From (0, 0) through (1, 2), with the right edge at 7 and the top at 12, the crossings are
    // (6, 12) and (7, 14); the top one is nearer.
    const Vector2 chosen = Vector2::Distance(point1, to) < Vector2::Distance(point2, to) ? point1 : point2;
    return Vector3(chosen, 0);
}

/*
 * Evaluates curves, view tests and plane geometry as independent functions without shared state.
 * The scalar and quadratic Béziers are computed in place, while the cubic point versions lift
 * their points to 3D and rely on the curve classes.
 */
#include "core/UtilsGeometry.h"

#include <cmath>

#include "core/GameView.h"
#include "core/ParametricCurve.h"

using engine::Vector2;
using engine::Vector3;

namespace Utils {

float Bezier(float c1, float c2, float c3, float c4, float t) {
    const float u = 1 - t;
    // Nested form of c1·u³ + 3·c2·t·u² + 3·c3·t²·u + c4·t³, so t 0 gives c1 and t 1 gives c4.
    return c4 * t * t * t + u * (3 * c3 * t * t + u * ((3 * c2 - c1) * t + c1));
}

Vector2 Bezier2(Vector2 p0, Vector2 p1, Vector2 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

Vector2 Bezier3(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    return CurveTool::GetBezierPoint({Vector3(p0), Vector3(p1), Vector3(p2), Vector3(p3)}, t).xy();
}

Vector3 GetPointUniformSpeed(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float s) {
    return ParametricCurve::CreateByBezier({Vector3(p0), Vector3(p1), Vector3(p2), Vector3(p3)}).GetPointByS(s);
}

bool IsVisible(Vector3 pos, bool offset) {
    auto v = GameView::WorldToViewport(pos);
    if (!v) return false;
    if (!offset) return v->x >= 0 && v->x <= 1 && v->y >= 0 && v->y <= 1;
    return v->x >= -1 && v->x <= 2 && v->y >= 0 && v->y <= 1.5f;
}

std::pair<bool, Vector2> GetTwoLineIntersection(Vector2 from1, Vector2 to1, Vector2 from2, Vector2 to2) {
    // Cross product of the two directions; near zero means parallel, and returning early avoids
    // dividing by it.
    const float d = (to1.x - from1.x) * (to2.y - from2.y) - (to1.y - from1.y) * (to2.x - from2.x);
    if (std::fabs(d) < 0.0001f) return {false, Vector2(0, 0)};
    // Position along the first line, not limited to 0–1. For (0,0)–(2,2) and (0,2)–(2,0), d is -8
    // and t is 0.5, giving (1, 1).
    const float t = ((from2.x - from1.x) * (to2.y - from2.y) - (from2.y - from1.y) * (to2.x - from2.x)) / d;
    return {true, from1 + (to1 - from1) * t};
}

Vector3 GetSymmetricPoint(Vector3 lineA, Vector3 lineB, Vector3 p) {
    const Vector3 d = lineB - lineA;
    const float dd = d.x * d.x + d.y * d.y + d.z * d.z;
    if (!(dd > 0)) return p;  // no line: nothing to mirror across
    const Vector3 ap = p - lineA;
    // Projects p onto the line: for (1,2) and the line (0,0)–(4,0), k is 4/16, the foot is (1,0)
    // and the mirror image (1,-2).
    const float k = (d.x * ap.x + d.y * ap.y + d.z * ap.z) / dd;
    const Vector3 foot = lineA + d * k;
    return foot * 2 - p;
}

float Arcsin(float opposite, float hypotenuse) {
    if (opposite == 0 || hypotenuse == 0) return 0;
    // Clamped so a leg longer than the hypotenuse gives 90 degrees, not NaN.
    return std::asin(std::fmin(std::fabs(opposite) / hypotenuse, 1.0f)) * 57.29578f;
}

Vector3 RotateVector(Vector3 dir, float angle) {
    // Degrees to radians; a positive angle turns counter-clockwise, so (1,0) by 90 becomes about
    // (0,1).
    const float a = angle * 0.017453292f;
    return {dir.x * std::cos(a) - dir.y * std::sin(a), dir.x * std::sin(a) + dir.y * std::cos(a), 0};
}

}  // namespace Utils

/*
 * Turns four control points into polynomial coefficients once, so that positions, speeds and
 * lengths all come from the same cubic. Length is integrated numerically from the speed, and S2T
 * inverts it so that equal steps of s cover nearly equal distances.
 */
#include "core/ParametricCurve.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

ParametricCurve ParametricCurve::CreateByBezier(const CurveTool::Points& p) {
    ParametricCurve c;
    c.points = p;
    // Bézier form multiplied out by powers of t: t = 0 leaves D, which is p[0], and at t = 1 the
    // four coefficients add up to p[3].
    c.A = -p[0] + p[1] * 3 - p[2] * 3 + p[3];
    c.B = p[0] * 3 - p[1] * 6 + p[2] * 3;
    c.C = p[1] * 3 - p[0] * 3;
    c.D = p[0];
    // Must come after the coefficients, because the length is computed from A, B and C.
    c.arcLength = c.GetArcLength(1);
    return c;
}

// The curve runs from p[1] to p[2]; the outer points only shape the tangents, so it starts with
// the velocity (p[2] - p[0]) / 2.
ParametricCurve ParametricCurve::CreateByCatmull(const CurveTool::Points& p) {
    ParametricCurve c;
    c.points = p;
    c.A = (-p[0] + p[1] * 3 - p[2] * 3 + p[3]) * 0.5f;
    c.B = (p[0] * 2 - p[1] * 5 + p[2] * 4 - p[3]) * 0.5f;
    c.C = (p[2] - p[0]) * 0.5f;
    c.D = p[1];
    c.arcLength = c.GetArcLength(1);
    return c;
}

Vector3 ParametricCurve::GetPoint(float t) const { return A * (t * t * t) + B * (t * t) + C * t + D; }

Vector3 ParametricCurve::GetPointDer(float t) const { return A * (3 * t * t) + B * (2 * t) + C; }

// Gauss quadrature of the speed over [0, t]. The table's nodes lie in [-1, 1], and h + h * x moves
// them into the range: for t = 1 a node at 0 samples t = 0.5. The final h rescales the sum.
float ParametricCurve::GetArcLength(float t) const {
    const float h = t / 2;
    float sum = 0;
    for (auto [w, x] : gaussWX) sum += w * GetPointDer(h + h * x).Magnitude();
    return h * sum;
}

float ParametricCurve::T2S(float t) const { return arcLength > 0 ? GetArcLength(t) / arcLength : 0.0f; }

float ParametricCurve::T2SDer(float t) const { return arcLength > 0 ? GetPointDer(t).Magnitude() / arcLength : 0.0f; }

// Newton's method on T2S(t) = s, starting from t = s, which is already exact on a curve of
// constant speed. It takes at most four steps, so the result is an approximation.
float ParametricCurve::S2T(float s) const {
    s = std::clamp(s, 0.0f, 1.0f);
    if (!(arcLength > 0)) return 0.0f;  // all points coincide: stay at the start
    float t = s;
    for (int i = 0; i < 4; ++i) {
        const float der = T2SDer(t);
        if (!(der > 0)) break;  // a cusp: Newton cannot go on
        t = t - (GetArcLength(t) / arcLength - s) / der;
    }
    return t;
}

Vector3 ParametricCurve::GetPointByS(float s) const { return GetPoint(S2T(s)); }

std::vector<Vector3> ParametricCurve::GetPointsByS(int segment) const {
    if (segment < 1) return {GetPoint(0)};
    std::vector<Vector3> out;
    for (int i = 0; i <= segment; ++i) out.push_back(GetPointByS(static_cast<float>(i) / segment));
    return out;
}

std::vector<float> ParametricCurve::SToTs(const std::vector<float>& sArr) const {
    std::vector<float> out;
    out.reserve(sArr.size());
    for (float s : sArr) out.push_back(S2T(s));
    return out;
}

/*
 * Evaluates cubic curves from four control points and builds quadrature tables once at start-up.
 * Both sampling methods go through Sample, which spaces t evenly and calls the matching point
 * function. A Bézier curve runs from its first to its last point, while a Catmull-Rom span runs
 * between the middle two and uses the outer ones only for direction. CatmullPointsToBezier links
 * the two forms, giving control points that trace the same span.
 */
#include "core/CurveTool.h"

#include <cmath>

using engine::Vector3;

CurveTool::GaussTable CurveTool::BuildGaussTable(int n) {
    // Roots of the Legendre polynomial P_n by Newton's method from Chebyshev guesses, in double.
    GaussTable table;
    std::vector<std::pair<double, double>> positive;
    // Runs once per non-negative root, the odd term adding the middle one: 3 passes for n = 5, 5
    // for n = 10.
    for (int i = 1; i <= n / 2 + n % 2; ++i) {
        // The guesses run from the largest root down to 0. For n = 5 the first is about 0.9096,
        // close to the root 0.9062, so Newton settles in a few steps on the intended root.
        double x = std::cos(M_PI * (i - 0.25) / (n + 0.5));
        double dp = 1;
        for (int iter = 0; iter < 100; ++iter) {
            double p0 = 1, p1 = x;
            // Three-term Legendre recurrence: afterwards p1 is P_n(x) and p0 is P_(n-1)(x), both
            // of which the slope needs.
            for (int k = 2; k <= n; ++k) {
                double p2 = ((2.0 * k - 1) * x * p1 - (k - 1.0) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            // The slope follows from the last two polynomials without a second recurrence. The
            // divisor is not zero because the roots and their guesses lie strictly between -1 and
            // 1.
            dp = n * (x * p1 - p0) / (x * x - 1);
            double dx = p1 / dp;
            x -= dx;
            if (std::fabs(dx) < 1e-15) break;
        }
        if (n == 1) dp = 1;
        double w = 2.0 / ((1 - x * x) * dp * dp);
        if (std::fabs(x) < 1e-12) x = 0;
        positive.emplace_back(w, x);
    }
    // The roots were stored from the outermost inward, so for an odd n the zero node is at the
    // back. It is taken out here because the pairing below would otherwise enter it twice.
    if (n % 2 == 1) {  // the zero node first
        table.emplace_back(static_cast<float>(positive.back().first), 0.0f);
        positive.pop_back();
    }
    // Inner nodes first, each as a + and - pair.
    for (auto it = positive.rbegin(); it != positive.rend(); ++it) {
        auto [w, x] = *it;
        table.emplace_back(static_cast<float>(w), static_cast<float>(x));
        table.emplace_back(static_cast<float>(w), static_cast<float>(-x));
    }
    return table;
}

// Filled during static initialisation, so a static initialiser in another source file must not
// count on these tables being ready. A rule of n nodes is exact for polynomials up to degree 2n -
// 1, so this one is exact up to degree 9. To integrate over t from 0 to 1, map a node x to (x + 1)
// / 2 and halve the weighted sum.
const CurveTool::GaussTable CurveTool::gaussWX5 = CurveTool::BuildGaussTable(5);
const CurveTool::GaussTable CurveTool::gaussWX10 = CurveTool::BuildGaussTable(10);
const CurveTool::GaussTable CurveTool::gaussWX15 = CurveTool::BuildGaussTable(15);
const CurveTool::GaussTable CurveTool::gaussWX20 = CurveTool::BuildGaussTable(20);

// The four weights add up to 1, so the curve moves with its control points: t = 0 gives p[0], t =
// 1 gives p[3], and t = 0.5 weighs them 1/8, 3/8, 3/8, 1/8. t is not clamped, so values outside 0
// to 1 extrapolate.
Vector3 CurveTool::GetBezierPoint(const Points& p, float t) {
    const float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

namespace {
template <class F>
std::vector<Vector3> Sample(int segment, Vector3 start, F at) {
    // Guards the division by segment below. The caller supplies the start because it is points[0]
    // for a Bézier curve but points[1] for Catmull-Rom.
    if (segment < 1) return {start};
    std::vector<Vector3> out;
    out.reserve(segment + 1);
    // Both ends are included: 4 segments give t = 0, 0.25, 0.5, 0.75 and 1. The cast keeps the
    // division in floating point; in integers each t before the last would be 0.
    for (int i = 0; i <= segment; ++i) out.push_back(at(static_cast<float>(i) / segment));
    return out;
}
}  // namespace

std::vector<Vector3> CurveTool::GetBezierPoints(const Points& points, int segment) {
    return Sample(segment, points[0], [&](float t) { return GetBezierPoint(points, t); });
}

Vector3 CurveTool::GetCatmullPoint(const Points& p, float t) {
    // For example, -0.25 becomes -0.25 - (-1) = 0.75. A t above 1 is not wrapped and extrapolates
    // past p[2].
    if (t < 0) t = t - std::floor(t);
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 only p[1] * 2 remains and halves to p[1]; at t = 1 the terms add up to p[2] * 2, so
    // spans sharing their points join without a gap.
    return (p[1] * 2 + (p[2] - p[0]) * t + (p[0] * 2 - p[1] * 5 + p[2] * 4 - p[3]) * t2 +
            (-p[0] + p[1] * 3 - p[2] * 3 + p[3]) * t3) *
           0.5f;
}

std::vector<Vector3> CurveTool::GetCatmullPoints(const Points& points, int segment) {
    return Sample(segment, points[1], [&](float t) { return GetCatmullPoint(points, t); });
}

// The Catmull-Rom slope at c[1] is (c[2] - c[0]) / 2, and a Bézier handle lies a third of the
// slope from its end, hence the sixth; the other end mirrors this. Evenly spaced points 0, 1, 2, 3
// give 1, 1.333, 1.667, 2.
CurveTool::Points CurveTool::CatmullPointsToBezier(const Points& c) {
    return {c[1], c[1] + (c[2] - c[0]) / 6.0f, c[2] + (c[1] - c[3]) / 6.0f, c[2]};
}

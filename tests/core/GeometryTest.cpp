/*
 * Checks the plane geometry helpers, the visibility test and the curve classes against values that
 * can be worked out by hand. Visibility depends on a static mapping from world to viewport, which
 * the fixture installs and clears again. The curve tests compare two ways of walking a curve, by
 * its parameter t and by the share s of its arc length, and also check that Bezier and Catmull
 * forms of the same curve agree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/CurveTool.h"
#include "core/GameView.h"
#include "core/ParametricCurve.h"
#include "core/UtilsGeometry.h"

namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A camera looking at x in [-5, 5], y in [-10, 10].
class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameView::worldToViewport = [](Vector3 w) { return Vector3((w.x + 5) / 10, (w.y + 10) / 20, w.z); };
    }
    void TearDown() override { GameView::Clear(); }
    // The inverse of the mapping above, so tests can name points by screen position: (0.5, -0.1)
    // gives the world point (0, -12, 0), just below the view.
    static Vector3 AtViewport(float x, float y) { return Vector3(x * 10 - 5, y * 20 - 10, 0); }
};

TEST_F(GeometryTest, LinesMirrorsAnglesAndRotations) {
    auto [found, at] = Utils::GetTwoLineIntersection({-1, 0}, {1, 0}, {0, -1}, {0, 1});
    EXPECT_TRUE(found);
    EXPECT_EQ(at, Vector2(0, 0));
    auto [parallel, none] = Utils::GetTwoLineIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1});
    EXPECT_FALSE(parallel);
    // Without an intersection the point is zero, which the crossing above also returns as a real
    // result; only the flag tells them apart.
    EXPECT_EQ(none, Vector2(0, 0));
    // The inputs define endless lines, not segments: the first runs on past (1, 1) and meets x = 5
    // at (5, 5).
    auto [outside, far] = Utils::GetTwoLineIntersection({0, 0}, {1, 1}, {5, 0}, {5, 1});
    EXPECT_TRUE(outside);
    EXPECT_NEAR(far.y, 5, 1e-5f);

    ExpectNear(Utils::GetSymmetricPoint({0, 0, 0}, {1, 0, 0}, {1, 1, 0}), {1, -1, 0});
    ExpectNear(Utils::GetSymmetricPoint({2, 2, 0}, {2, 2, 0}, {1, 1, 0}), {1, 1, 0});  // no line

    EXPECT_NEAR(Utils::Arcsin(3, 6), 30, 1e-4f);
    // The sign is dropped: 3 / 6 and -3 / 6 both give 30 degrees. A zero hypotenuse gives 0, and a
    // ratio above 1, such as 7 / 6, is held at 90.
    EXPECT_NEAR(Utils::Arcsin(-3, 6), 30, 1e-4f);
    EXPECT_EQ(Utils::Arcsin(0, 5), 0);
    EXPECT_EQ(Utils::Arcsin(3, 0), 0);
    EXPECT_NEAR(Utils::Arcsin(7, 6), 90, 1e-3f);

    // The rotation is in the plane, and the z of 5 does not survive it.
    ExpectNear(Utils::RotateVector({1, 0, 5}, 90), {0, 1, 0}, 1e-5f);
}

TEST_F(GeometryTest, Visibility) {
    EXPECT_FALSE(Utils::IsVisible(AtViewport(1.5f, 1.2f)));
    // The flag admits a point beyond the right and top edges, but not one below the view, as the
    // last case shows.
    EXPECT_TRUE(Utils::IsVisible(AtViewport(1.5f, 1.2f), true));
    EXPECT_FALSE(Utils::IsVisible(AtViewport(0.5f, -0.1f)));
    EXPECT_FALSE(Utils::IsVisible(AtViewport(0.5f, -0.1f), true));
    GameView::Clear();
    // With no mapping installed, even the centre of the view counts as not visible.
    EXPECT_FALSE(Utils::IsVisible({0, 0, 0}));
}

TEST(CurveTest, BezierForms) {
    EXPECT_FLOAT_EQ(Utils::Bezier(0, 1, 2, 3, 0.5f), 1.5f);
    EXPECT_EQ(Utils::Bezier2({0, 0}, {1, 2}, {2, 0}, 0.5f), Vector2(1, 1));
    auto p = Utils::Bezier3({0, 0}, {0, 1}, {1, 1}, {1, 0}, 1.0f);
    EXPECT_NEAR(p.x, 1, 1e-6f);
    EXPECT_NEAR(p.y, 0, 1e-6f);
}

TEST(CurveTest, UniformSpeedWalksByArcLength) {
    ExpectNear(Utils::GetPointUniformSpeed({0, 0}, {1, 2}, {3, 2}, {4, 0}, 0), {0, 0, 0});
    ExpectNear(Utils::GetPointUniformSpeed({0, 0}, {1, 2}, {3, 2}, {4, 0}, 1), {4, 0, 0}, 1e-2f);
    // Evenly spaced control points on one line: s = 0.5 is the midpoint.
    ExpectNear(Utils::GetPointUniformSpeed({0, 0}, {1, 1}, {2, 2}, {3, 3}, 0.5f), {1.5f, 1.5f, 0});
    // Unevenly spaced: t = 0.5 is not the midpoint, s = 0.5 still is.
    auto curve = ParametricCurve::CreateByBezier({Vector3(0, 0), Vector3(0.2f, 0), Vector3(0.4f, 0), Vector3(4, 0)});
    EXPECT_NEAR(curve.arcLength, 4, 1e-3f);
    // At t = 0.5 this curve has only reached x = (3 * 0.2 + 3 * 0.4 + 4) / 8 = 0.725; half of its
    // length of 4 is x = 2. The tolerance is wider because the length is found numerically.
    EXPECT_NEAR(curve.GetPointByS(0.5f).x, 2, 1e-2f);
    // Values of s outside 0 to 1 are held at the nearer end.
    EXPECT_NEAR(curve.S2T(-1), curve.S2T(0), 1e-6f);
    EXPECT_NEAR(curve.S2T(2), curve.S2T(1), 1e-6f);
}

TEST(CurveTest, DegenerateCurvesAndSegmentCountsStayAtTheStart) {
    const Vector3 p(2, 3, 0);
    auto dot = ParametricCurve::CreateByBezier({p, p, p, p});
    EXPECT_EQ(dot.arcLength, 0);
    // With a length of zero there is no share of it to look up, so each s maps to t = 0 and the
    // result stays finite.
    EXPECT_EQ(dot.S2T(0.5f), 0);
    ExpectNear(dot.GetPointByS(0.7f), p);
    ExpectNear(Utils::GetPointUniformSpeed({2, 3}, {2, 3}, {2, 3}, {2, 3}, 0.4f), p);

    CurveTool::Points pts{Vector3(0, 0), Vector3(1, 0), Vector3(2, 0), Vector3(3, 0)};
    EXPECT_EQ(CurveTool::GetBezierPoints(pts, 0), std::vector<Vector3>{pts[0]});
    // A Catmull span runs between the two inner points, so its start is pts[1], not pts[0].
    EXPECT_EQ(CurveTool::GetCatmullPoints(pts, -1), std::vector<Vector3>{pts[1]});
    EXPECT_EQ(dot.GetPointsByS(0).size(), 1u);
    // Four segments have five end points.
    EXPECT_EQ(CurveTool::GetBezierPoints(pts, 4).size(), 5u);
}

TEST(CurveTest, CatmullSpansAndGaussTables) {
    CurveTool::Points pts{Vector3(0, 0), Vector3(1, 1), Vector3(2, 1), Vector3(3, 0)};
    ExpectNear(CurveTool::GetCatmullPoint(pts, 0), pts[1]);
    ExpectNear(CurveTool::GetCatmullPoint(pts, 1), pts[2]);
    // A negative t wraps round by whole units, -0.75 to 0.25, while t = 1 above still means the
    // end of the span.
    ExpectNear(CurveTool::GetCatmullPoint(pts, -0.75f), CurveTool::GetCatmullPoint(pts, 0.25f));
    auto bez = CurveTool::CatmullPointsToBezier(pts);
    ExpectNear(CurveTool::GetBezierPoint(bez, 0.3f), CurveTool::GetCatmullPoint(pts, 0.3f));
    auto catmull = ParametricCurve::CreateByCatmull(pts);
    ExpectNear(catmull.GetPoint(0.3f), CurveTool::GetCatmullPoint(pts, 0.3f));

    for (const auto* table : {&CurveTool::gaussWX5, &CurveTool::gaussWX10, &CurveTool::gaussWX15, &CurveTool::gaussWX20}) {
        float weights = 0, x4 = 0;
        // Each entry holds the weight first and the position second; swapping them would break
        // both sums.
        for (auto [w, x] : *table) {
            weights += w;
            x4 += w * x * x * x * x;
        }
        // The weights add up to the integral of 1 over [-1, 1], which is 2.
        EXPECT_NEAR(weights, 2, 1e-5f);
        EXPECT_NEAR(x4, 0.4f, 1e-5f);  // integral of x^4 over [-1, 1]
    }
    EXPECT_EQ(CurveTool::gaussWX5.size(), 5u);
    EXPECT_EQ(CurveTool::gaussWX5[0].second, 0.0f);
    EXPECT_NEAR(CurveTool::gaussWX10[0].first, 0.2955242f, 1e-6f);
}

}  // namespace

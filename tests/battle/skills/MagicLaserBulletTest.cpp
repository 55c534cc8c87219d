// The staff beam: the smoothing and resampling of a path, the path through further targets
// (crowded ones dropped, nearest-first, out to the edge), the strike budget along the path, the
// memory of struck enemies across beams, and the fade.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "battle/skills/MagicLaserBullet.h"
#include "tests/battle/skills/BeamScene.h"

namespace beamtest {
namespace {

using engine::Vector3;

class StaffBeamTest : public BeamScene {
protected:
    void SetUp() override {
        BeamScene::SetUp();
        StaffHits::HitList.clear();
        Template("Test/Staff", {{"bullet", "MagicLaserBullet"}});
    }
    void TearDown() override {
        StaffHits::HitList.clear();
        BeamScene::TearDown();
    }
    // The staff on a King at (0, -6) with Param1 further targets.
    void Staff(float param1) {
        Row(110302, [&](SkillData& d) {
            d.Param1 = param1;
            d.Param2 = 2;     // the first enemy struck
            d.Param3 = 0.5f;  // every later one
            d.MinAtkRange1 = 1;
            d.AtkRange1 = 3;
        });
        staff = Own<BaseSkill>(110302);
    }
    MagicLaserBullet* Beam(ZombieObject* first) {
        BulletData record;
        record.originId = owner->id();
        record.targetId = first->id();
        record.atkF = 100;
        const Vector3 at = owner->GetBulletStartPos();
        return BaseBullet::Fire<MagicLaserBullet>(staff.get(), "Test/Staff", {at.x, at.y}, record, {0, 0});
    }
    static std::vector<engine::Vector2> Flat(const std::vector<Vector3>& points) {
        std::vector<engine::Vector2> out;
        for (const Vector3& p : points) out.push_back({std::round(p.x * 100) / 100, std::round(p.y * 100) / 100});
        return out;
    }
    std::unique_ptr<BaseSkill> staff;
};

TEST_F(StaffBeamTest, APathIsSmoothedIntoEvenlySpacedPointsThatRunStraightToTheEnd) {
    const auto points = MagicLaserBullet::GenLineBezier({{0, 0, 0}, {0, 2, 0}, {0, 4, 0}});
    // A curve of length 2 in 7 steps (8 points), the last piece's half curve in 4 (5 points,
    // its first repeating the join) and its straight half in 4.
    ASSERT_EQ(points.size(), 17u);
    EXPECT_NEAR(points[7].y, 2, 1e-3);
    EXPECT_NEAR(points[8].y, 2, 1e-3);
    EXPECT_NEAR(points.back().y, 4, 1e-5);
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_LE(points[i].y - points[i - 1].y, 0.3f + 1e-3) << i;
        EXPECT_NEAR(points[i].x, 0, 1e-4);
    }
    // A piece of zero length is one point.
    const auto still = MagicLaserBullet::GenLineBezier({{1, 1, 0}, {1, 1, 0}, {1, 2, 0}});
    EXPECT_FLOAT_EQ(still.front().x, 1);
    EXPECT_FLOAT_EQ(still.front().y, 1);
    EXPECT_FALSE(std::isnan(still.back().y));
}

TEST_F(StaffBeamTest, WithoutFurtherTargetsTheBeamRunsOnToTheEdgeAndStrikesTheFirstEnemyMet) {
    Staff(0);
    ZombieObject* first = Enemy(0, -3);
    ZombieObject* behind = Enemy(0, 0);
    MagicLaserBullet* beam = Beam(first);
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(beam->path.size(), 3u);
    EXPECT_NEAR(beam->path[2].x, 0, 1e-3);
    EXPECT_NEAR(beam->path[2].y, 9.8f, 1e-3);  // the battle area's top edge
    EXPECT_EQ(Lost(first), 200);               // budget 1, with Param2
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_EQ(beam->line.Get()->positionCount(), static_cast<int>(beam->points.size()));
}

// The resampling works many bisections at once, four lanes at a time: each point must still be
// the one a plain bisection over GetDistanceAtParameter finds, to the bit.
TEST_F(StaffBeamTest, ResampledPointsAreThoseOfAPlainBisection) {
    const std::vector<std::array<Vector3, 4>> curves{
        {{{0, 0, 0}, {0, 1.3f, 0}, {1, 0.7f, 0}, {1, 2, 0}}},
        {{{-3, -6, 0}, {-1, -2, 0}, {4, -3, 0}, {2.5f, 5, 0}}},                   // long, with most lanes far apart
        {{{1, 1, -200}, {1.2f, 1.1f, -3}, {0.9f, 1.3f, 2}, {1.1f, 1.4f, 1.4f}}},  // short, in depth
    };
    for (const auto& [p0, p1, p2, p3] : curves) {
        std::vector<Vector3> fast;
        MagicLaserBullet::AddUniformCurveSegment(fast, p0, p1, p2, p3);
        const float L = MagicLaserBullet::CalculateArcLength(p0, p1, p2, p3);
        const int n = static_cast<int>(std::ceil(L / MagicLaserBullet::LINE_STEP_LENGTH));
        ASSERT_EQ(fast.size(), static_cast<std::size_t>(n) + 1);
        for (int k = 0; k <= n; ++k) {
            const float want = static_cast<float>(k) * L / static_cast<float>(n);
            float lo = 0, hi = 1, best = 0, bestError = std::numeric_limits<float>::max();
            for (int i = 0; i < 20; ++i) {
                const float mid = (lo + hi) / 2, d = MagicLaserBullet::GetDistanceAtParameter(p0, p1, p2, p3, mid);
                if (std::fabs(d - want) < bestError) bestError = std::fabs(d - want), best = mid;
                (d < want ? lo : hi) = mid;
            }
            const Vector3 plain = MagicLaserBullet::CalculateBezierPoint(best, p0, p1, p2, p3);
            EXPECT_EQ(fast[static_cast<std::size_t>(k)], plain) << k << " of " << n;
        }
    }
}

// Units stand at their own depth (z): the beam between them still lies flat, its points as
// evenly spaced in the plane as along the curve, passing every path point in order and ending
// at the battle area's edge.
TEST_F(StaffBeamTest, ABeamThroughUnitsIsEvenlySpacedInThePlaneAndEndsAtTheEdge) {
    Staff(2);
    ZombieObject* first = Enemy(1, -3);
    Enemy(-0.5f, -0.8f);
    Enemy(1, 1);
    MagicLaserBullet* beam = Beam(first);
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(beam->path.size(), 5u);
    const auto& pts = beam->points;
    const Vector3 start = owner->GetBulletStartPos(), end = beam->path.back();
    EXPECT_NEAR(pts.front().x, start.x, 1e-4);
    EXPECT_NEAR(pts.front().y, start.y, 1e-4);
    EXPECT_NEAR(pts.back().x, end.x, 1e-4);
    EXPECT_NEAR(pts.back().y, end.y, 1e-4);
    EXPECT_TRUE(std::fabs(std::fabs(end.x) - 4.9f) < 1e-3 || std::fabs(end.y - 9.8f) < 1e-3) << end.x << "," << end.y;
    int joins = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        EXPECT_FLOAT_EQ(pts[i].z, 0) << i;
        const float step = std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
        if (step < 1e-3f) {
            ++joins;  // where two curve pieces meet
            continue;
        }
        EXPECT_LE(step, 0.3f + 1e-3f) << i;
        EXPECT_GE(step, 0.15f) << i;  // every piece here is longer than a step
    }
    EXPECT_EQ(joins, 3);
    // Each path point is met, in the path's order.
    std::size_t at = 0;
    for (const Vector3& p : beam->path) {
        while (at < pts.size() && std::hypot(pts[at].x - p.x, pts[at].y - p.y) > 1e-3f) ++at;
        EXPECT_LT(at, pts.size()) << p.x << "," << p.y;
    }
}

TEST_F(StaffBeamTest, CrowdedTargetsAreDroppedAndTheRestTakenNearestFirst) {
    Staff(3);
    ZombieObject* first = Enemy(0, -2);
    Enemy(0, 0);        // B, the nearest to the first target
    Enemy(0, 2.5f);     // C, the nearest to B at least 1 away
    Enemy(0.5f, 0.5f);  // D, found from C but within 1 of B: dropped
    MagicLaserBullet* beam = Beam(first);
    ASSERT_NE(beam, nullptr);
    const auto path = Flat(beam->path);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path[1], (engine::Vector2{0, -2}));
    EXPECT_EQ(path[2], (engine::Vector2{0, 0}));
    EXPECT_EQ(path[3], (engine::Vector2{0, 2.5f}));
    EXPECT_EQ(path[4], (engine::Vector2{0, 9.8f}));  // the mirror construction keeps a straight path straight
}

// After a bend the beam runs on from the King's mirror image across the last leg: King (0, -6),
// first target (0, -3), B (2, -1); the mirror is (-3, -3), so the ray through B meets the right
// edge at (4.9, 0.16).
TEST_F(StaffBeamTest, AfterABendTheEndLiesOnTheRayFromTheMirroredPoint) {
    Staff(1);
    ZombieObject* first = Enemy(0, -3);
    Enemy(2, -1);
    MagicLaserBullet* beam = Beam(first);
    ASSERT_NE(beam, nullptr);
    const auto path = Flat(beam->path);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[2], (engine::Vector2{2, -1}));
    EXPECT_EQ(path[3], (engine::Vector2{4.9f, 0.16f}));
}

TEST_F(StaffBeamTest, TheBudgetCapsTheStrikesAndStruckEnemiesAreSparedByLaterBeams) {
    Staff(2);
    std::vector<ZombieObject*> row;
    for (float y : {-3.0f, -1.0f, 1.0f, 3.0f, 5.0f}) row.push_back(Enemy(0, y));
    Beam(row[0]);
    std::vector<int32_t> lost;
    for (ZombieObject* z : row) lost.push_back(Lost(z));
    EXPECT_EQ(lost, (std::vector<int32_t>{200, 50, 50, 0, 0}));
    EXPECT_EQ(StaffHits::HitList.size(), 3u);

    MagicLaserBullet* second = Beam(row[3]);  // the staff picks only targets not yet struck
    lost.clear();
    for (ZombieObject* z : row) lost.push_back(Lost(z));
    EXPECT_EQ(lost, (std::vector<int32_t>{200, 50, 50, 200, 50}));
    EXPECT_EQ(Flat(second->path).size(), 4u);  // King, the fourth, the fifth, the end

    // Full width for 1 s, then fading to nothing at 1.2 s.
    for (int i = 0; i < 11; ++i) Step(*staff, 0.1f);
    EXPECT_NEAR(second->line.Get()->startWidth, 0.1f, 1e-4);
    EXPECT_NEAR(second->transEnd.Get()->localScale().x, 0.5f, 1e-4);
    Step(*staff, 0.1f);
    EXPECT_TRUE(second->removed);
}

}  // namespace
}  // namespace beamtest

// The thrown arc: its flight time, the lead on a walking target, the floor above the desk line
// for living targets only, and the curve's shape through its ends.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/skills/BulletArc.h"

namespace {

TEST(BulletArc, LandsWhereTheTargetWillBe) {
    struct Case {
        const char* name;
        engine::Vector3 aim;
        std::optional<BulletArc::Target> target;
        engine::Vector2 end;
        float time;
    };
    const BulletArc::Target still{false, {0, 3, 0}, {0, 3, 0}, 1};
    const BulletArc::Target walking{true, {0, 6.9f, 0}, {0, -10, 0}, 1};
    const BulletArc::Target low{false, {1, -2, 0}, {1, -2, 0}, 1};
    const std::vector<Case> cases = {
        {"still target", {0, 3, 0}, still, {0, 3}, 3 / 6.9f},
        {"led by one second of walking", {0, 6.9f, 0}, walking, {0, 5.9f}, 1},
        {"raised above the desk line", {1, -2, 0}, low, {1, 0.7f}, std::sqrt(5.0f) / 6.9f},
        {"a gone target is not raised", {1, -2, 0}, std::nullopt, {1, -2}, std::sqrt(5.0f) / 6.9f},
    };
    for (const Case& c : cases) {
        const BulletArc arc = BulletArc::Aim({0, 0}, {0, 0, 0}, c.aim, c.target, 0);
        EXPECT_NEAR(arc.end.x, c.end.x, 1e-5f) << c.name;
        EXPECT_NEAR(arc.end.y, c.end.y, 1e-5f) << c.name;
        EXPECT_NEAR(arc.time, c.time, 1e-5f) << c.name;
    }
}

TEST(BulletArc, PeaksHalfItsLengthAboveTheHigherEndInTheParentsSpace) {
    const BulletArc arc = BulletArc::Aim({0, 0}, {2, 1, 0}, {6, 1, 0}, std::nullopt, 0, {2, 1});
    EXPECT_EQ(arc.end, (engine::Vector2{4, 0}));  // world (6, 1) under a parent at (2, 1)
    EXPECT_EQ(arc.Point(0), arc.start);
    EXPECT_NEAR(arc.Point(1).x, 4, 1e-5f);
    // The peak P = (2, 2): control points at (4/3, 4/3) and (8/3, 4/3); the middle of the curve
    // is at three quarters of the peak's height.
    EXPECT_NEAR(arc.control1.y, 4 / 3.0f, 1e-5f);
    EXPECT_NEAR(arc.Point(0.5f).x, 2, 1e-5f);
    EXPECT_NEAR(arc.Point(0.5f).y, 1, 1e-5f);
}

}  // namespace

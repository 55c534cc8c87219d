// Where a line leaves the battle area (the staff beam's end), from the area alone: no camera.
#include <gtest/gtest.h>

#include "battle/BattleArea.h"

namespace {

using engine::Vector3;

TEST(BattleAreaTest, ALineLeavesByTheNearerEdgeCrossing) {
    // The frame x in [-5, 5], y in [-10, 10]; its edges one hundredth inside: ±4.9 and ±9.8.
    const BattleArea area = BattleArea::Frame(5, 10, 0);
    struct Case {
        const char* what;
        Vector3 from, to, expected;
    };
    const Case cases[] = {
        // The side crossing is parallel, so the top edge wins; z is dropped.
        {"straight up", {0, -5, 3}, {0, 0, 3}, {0, 9.8f, 0}},
        {"straight down", {1, 0, 0}, {1, -1, 0}, {1, -9.8f, 0}},
        // The bottom edge is nearer than the right one.
        {"steeply down to the right", {0, 0, 0}, {1, -3, 0}, {9.8f / 3, -9.8f, 0}},
        {"flat to the left", {0, 0, 0}, {-1, -0.1f, 0}, {-4.9f, -0.49f, 0}},
        {"up to the right, by the side", {0, 0, 0}, {2, 1, 0}, {4.9f, 2.45f, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 at = area.EdgeCrossing(c.from, c.to);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.what;
        EXPECT_EQ(at.z, 0) << c.what;
    }
    // The battle's own frame is the shipped 9:16 one: its top edge at 12.544 above a frame at 0.
    EXPECT_NEAR(BattleArea::FramedAt(0).EdgeCrossing({0, 0, 0}, {0, 1, 0}).y, 12.544f, 1e-4f);
    // An area without edges is never left.
    const Vector3 open = BattleArea{}.EdgeCrossing({0, 0, 0}, {1, 2, 5});
    EXPECT_EQ(open.x, 1);
    EXPECT_EQ(open.y, 2);
    EXPECT_EQ(open.z, 0);
}

TEST(BattleAreaTest, HoldsWithinItsInsetEdgesAndShowsTheFrame) {
    const BattleArea area = BattleArea::Frame(5, 10, 0);
    EXPECT_TRUE(area.Holds(0, 0));
    EXPECT_FALSE(area.Holds(4.95f, 0)) << "inside the frame, outside the inset edge";
    EXPECT_TRUE(area.Shows(4.95f, 0));
    EXPECT_FALSE(area.Holds(0, -9.9f));
}

}  // namespace

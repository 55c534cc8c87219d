// The endless strip's motion on a fixed frame time: a whole spin to its target, the approach's
// stopping window (also when one long frame jumps it), the overshoot, and targets off the table.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/events/StripMotion.h"

namespace {

struct SpinRun {
    int frames = 0, ticks = 0, peaks = 0;
    float approachDistance = -1;  // distance to the target when the approach ended
};

SpinRun Spin(StripMotion& strip, int target, float dt) {
    SpinRun run;
    strip.Start(target);
    while (!strip.stopped() && run.frames < 100000) {
        const StripMotion::Phase before = strip.phase();
        run.ticks += strip.Step(dt) ? 1 : 0;
        run.peaks += strip.overshootPeak() ? 1 : 0;
        if (before == StripMotion::Phase::Approach && strip.phase() == StripMotion::Phase::Ease)
            run.approachDistance = std::fabs(strip.TargetOffset(strip.ofx) - strip.ofx);
        ++run.frames;
    }
    return run;
}

TEST(StripMotion, ASpinRisesHoldsFallsAndEasesOntoItsTargetSlot) {
    StripMotion strip;  // eight slots of 100
    const SpinRun run = Spin(strip, 3, 1.0f / 60);
    ASSERT_TRUE(strip.stopped());
    EXPECT_EQ(strip.targetIndex, 2);
    EXPECT_NEAR(strip.ofx, 150, 1e-3);
    EXPECT_GT(run.approachDistance, 300);
    EXPECT_LT(run.approachDistance, 400);
    EXPECT_EQ(run.peaks, 1);   // the out-back ease passes the target once
    EXPECT_GT(run.ticks, 40);  // about 5 s at up to 1200 px/s over 100 px slots
    EXPECT_EQ(strip.speed, 0);
    // Slot x follows the offset: slot 0 sits at offset - width / 2.
    EXPECT_NEAR(strip.SlotX(0), 100, 1e-3);

    // The next spin starts from where the last one stopped and stops on its own target.
    Spin(strip, 5, 1.0f / 60);
    EXPECT_EQ(strip.targetIndex, 7);
    EXPECT_NEAR(strip.ofx, 650, 1e-3);
}

TEST(StripMotion, LongFramesThatJumpTheStoppingWindowStillStop) {
    for (float dt : {0.2f, 0.35f, 0.5f}) {
        StripMotion strip;
        const SpinRun run = Spin(strip, 1, dt);
        ASSERT_TRUE(strip.stopped()) << dt;
        EXPECT_NEAR(strip.ofx, 350, 1e-3) << dt;
        EXPECT_LT(run.frames, 200) << dt;
    }
}

TEST(StripMotion, TargetsOffTheTableAreClampedToIt) {
    StripMotion strip;
    strip.Start(9);
    EXPECT_EQ(strip.targetIndex, StripMotion::TargetTable().at(7));
    strip.Start(0);
    EXPECT_EQ(strip.targetIndex, StripMotion::TargetTable().at(1));
    const int expected[] = {0, 4, 3, 2, 1, 7, 6, 5};
    for (int t = 1; t <= 7; ++t) EXPECT_EQ(StripMotion::TargetTable().at(t), expected[t]);
}

}  // namespace

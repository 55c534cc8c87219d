// Delayed launches: on the scaled clock (still at time scale 0, a delay of 0 at the next update),
// still run after the owner's death, skipped once the owner's object serves another unit.
#include <gtest/gtest.h>

#include "battle/skills/DelayedLaunch.h"
#include "tests/battle/units/UnitScene.h"

namespace unittest {
namespace {

class DelayedLaunchTest : public UnitTest {
protected:
    void TearDown() override {
        engine::Tweens::Clear();
        UnitTest::TearDown();
    }
};

TEST_F(DelayedLaunchTest, DelaysRunOnTheScaledClockAndNeverInsideTheCall) {
    ZombieObject* owner = Make("e1", 0, 0);
    int runs = 0;
    delayed_launch::After(0, LaunchOwner::Of(owner), [&] { ++runs; });
    delayed_launch::After(0.1f, LaunchOwner::Of(owner), [&] { runs += 10; });
    EXPECT_EQ(runs, 0);
    engine::Tweens::Update(0, 0.02f);  // time scale 0: the zero delay still comes due
    EXPECT_EQ(runs, 1);
    for (int i = 0; i < 20; ++i) engine::Tweens::Update(0, 0.02f);
    EXPECT_EQ(runs, 1);  // the 0.1 s one stands still
    engine::Tweens::Update(0.1f, 0.1f);
    EXPECT_EQ(runs, 11);
}

TEST_F(DelayedLaunchTest, ALaunchOutlivesItsOwnerButNotTheReuseOfItsObject) {
    ZombieObject* dead = Make("e1", 0, 0);
    ZombieObject* reused = Make("e1", 1, 0);
    std::vector<int> ran;
    delayed_launch::After(0, LaunchOwner::Of(dead), [&] { ran.push_back(1); });
    delayed_launch::After(0, LaunchOwner::Of(reused), [&] { ran.push_back(2); });
    dead->Data()->mHp = 0;
    reused->Data()->id = 9999;  // the pool handed the object to another unit
    engine::Tweens::Update(0.02f, 0.02f);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_FALSE(LaunchOwner{}.Reused());  // an owner gone with its object: the launch runs
}

}  // namespace
}  // namespace unittest

// Fans turn outward from the aim in alternating steps; pierce weakening compounds hit by hit.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/skills/BulletHits.h"
#include "battle/skills/ShotRules.h"

namespace {

TEST(ShotRules, AFanTurnsOutwardAlternatingFromTheAim) {
    const float expected[] = {0, 10, -10, 20, -20};
    for (int32_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(shot_rules::FanAngle(i, 10), expected[i]) << i;
    const engine::Vector2 left = shot_rules::FanDirection({0, 1}, 1, 90);  // counter-clockwise from up
    EXPECT_NEAR(left.x, -1, 1e-6f);
    EXPECT_NEAR(left.y, 0, 1e-6f);
}

TEST(ShotRules, APiercingArrowWeakensByCompoundingFactors) {
    // Three pierces at attenuation 0.5, through the counters a real arrow keeps.
    BulletHits hits;
    hits.Reset(3, 0);
    float atk = 1;
    std::vector<float> dealt;
    BulletHits::Next next = BulletHits::Next::Pierce;
    while (next == BulletHits::Next::Pierce) {
        next = hits.CountHit();
        atk = shot_rules::AttenuatedAtk(atk, hits.hitNum, hits.reboundNum, 0.5f, 1);
        dealt.push_back(atk);
    }
    EXPECT_EQ(dealt, (std::vector<float>{1, 0.5f, 0.125f}));
    EXPECT_EQ(next, BulletHits::Next::Remove);                        // removed at the third
    EXPECT_FLOAT_EQ(shot_rules::AttenuatedAtk(8, 1, 3, 1, 0.5f), 2);  // rebounds: 0.5^(3−1)
}

}  // namespace

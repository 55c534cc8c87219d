// The battle's shared number rules: the saturating conversion, rounding through it, and the
// bounds-checked configuration list read.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "battle/BattleMath.h"
#include "config/Constants.h"
#include "engine/Log.h"

TEST(BattleMath, ConversionsSaturateAndNaNIsZero) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int32_t truncated, rounded, ceiled;
    };
    const Case cases[] = {
        {2.5, 2, 2, 3},       {3.5, 3, 4, 4},     {-2.5, -2, -2, -2},  {0.1, 0, 0, 1},
        {inf, kMax, kMax, kMax}, {-inf, kMin, kMin, kMin}, {std::nan(""), 0, 0, 0},
        {3e9, kMax, kMax, kMax}, {-3e9, kMin, kMin, kMin}, {2147483647.4, kMax, kMax, kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(battle::SaturatingInt(c.value), c.truncated) << c.value;
        EXPECT_EQ(battle::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(battle::CeilToInt(c.value), c.ceiled) << c.value;
    }
}

TEST(BattleMath, MissingListEntriesReadZeroWithOneErrorLine) {
    engine::LogCapture log;
    const std::vector<int> weights{4, 5};
    EXPECT_EQ(battle::ConfigAt(weights, 1, "ChooseWeight", 3, "Placed"), 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(battle::ConfigAt(weights, 6, "ChooseWeight", 3, "Placed"), 0);
    const std::vector<std::string_view> values{"0.5"};
    // Read at run time: with the index a constant, the compiler flags the guarded read past the end.
    volatile std::size_t past = 2;
    EXPECT_EQ(battle::ConfigAt(values, past, "Choose", 1009, "FuncValue"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Choose 1009: FuncValue has no entry 2"));
}

// The trail's boss ratio is its own, even while both ratios are equal in the shipped constants.
TEST(BattleMath, ABossHitsTheWallByItsModesRatio) {
    const battle::BossWallRatios ratios{3, 5, 4};
    struct Case {
        bool trail;
        int32_t level;
        float ratio;
    };
    for (const Case& c :
         {Case{false, 3, 1}, Case{false, 4, 3}, Case{false, 20, 3}, Case{true, 0, 5}, Case{true, 20, 5}})
        EXPECT_EQ(battle::BossAttackWallRatio(c.trail, c.level, ratios), c.ratio) << c.trail << " " << c.level;
    EXPECT_EQ(battle::BossAttackWallRatio(true, 0), static_cast<float>(Constants::BOSS_TRAIL_ATTACK_WALL_RATIO));
}

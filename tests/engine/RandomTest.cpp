/*
 * Pins down the ranges, seeding and scripting of two random number sources with static state.
 * Scripted values are consumed before generated ones and are clamped into the range asked for,
 * which lets a test dictate the outcome of game code. The sources treat bad bounds differently:
 * one returns its first argument, the other throws. Because scripts and default seeds are shared
 * by the whole process, the fixture resets them around each test.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/SystemRandom.h"

using engine::Random;
using engine::SystemRandom;

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::ClearScript();
        SystemRandom::ClearScript();
        SystemRandom::SetDefaultSeed(std::nullopt);
        Random::InitState(12345);
    }
    // Runs the reset again so that a leftover script or default seed cannot reach tests outside
    // this fixture.
    void TearDown() override { SetUp(); }
};

TEST_F(RandomTest, IntRangeExcludesTheUpperBoundAndGivesAWhenEmpty) {
    struct Case {
        int a, b;
    };
    for (Case c : {Case{5, 5}, Case{5, 4}, Case{-3, -10}, Case{INT_MAX, INT_MIN}}) {
        EXPECT_EQ(Random::Range(c.a, c.b), c.a) << c.a << "," << c.b;
    }
    // An empty range draws nothing: a script value stays for the next real draw.
    Random::Script({7});
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::ScriptRemaining(), 1u);
    Random::ClearScript();

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The possible results are -2, -1, 0, 1 and 2. With 2000 draws, each of the five should turn
    // up.
    EXPECT_EQ(seen.size(), 5u);
    for (int i = 0; i < 1000; ++i) {  // the full width must not overflow
        // The width here is 4294967295, which does not fit in an int, so subtracting the bounds as
        // plain ints would be undefined behaviour.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST_F(RandomTest, FloatDrawsIncludeBothBounds) {
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    // This input and the next both have their low 23 bits set, and both must give exactly 1, so
    // the upper bound is reachable.
    EXPECT_EQ(Random::UnitFromBits(0x7FFFFF), 1.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFF), 1.0f);
    for (int i = 0; i < 2000; ++i) {
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        float r = Random::Range(0.3f, 0.7f);
        ASSERT_GE(r, 0.3f);
        ASSERT_LE(r, 0.7f);
        float back = Random::Range(2.0f, -1.0f);  // reversed bounds: within [b, a]
        ASSERT_GE(back, -1.0f);
        ASSERT_LE(back, 2.0f);
    }
    // Scripted extremes land exactly on the bounds.
    Random::Script({1.0, 0.0, 5.0, -5.0});
    // For floats a scripted value is a fraction of the way from a to b. Comparing exactly rules
    // out a rounding error that would step past 0.7.
    EXPECT_EQ(Random::Range(0.3f, 0.7f), 0.7f);
    EXPECT_EQ(Random::Range(0.3f, 0.7f), 0.3f);
    // The scripted 5 and -5 lie outside the unit range and are clamped to 1 and 0.
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::value(), 0.0f);
}

TEST_F(RandomTest, SeedingRepeatsTheSequenceAndScriptsComeFirstInOrder) {
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(7);
    std::vector<int> again;
    for (int i = 0; i < 5; ++i) again.push_back(Random::Range(0, 1000));
    EXPECT_EQ(first, again);

    Random::InitState(7);
    // One queue serves both kinds of draw: integer draws take the number itself, float draws take
    // it as a fraction.
    Random::Script({3, 0.25, 99, -4});
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_FLOAT_EQ(Random::value(), 0.25f);
    EXPECT_EQ(Random::Range(0, 10), 9);   // clamped into [0, 10)
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Random::ScriptRemaining(), 0u);
    EXPECT_EQ(Random::Range(0, 1000), first[0]);  // the generator was not advanced by the script
}

TEST_F(RandomTest, SystemRandomBoundsAndErrors) {
    SystemRandom r(42);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(5, 5), 5);
    // Negative or reversed bounds throw here, while equal bounds are valid and return the lower
    // one.
    EXPECT_THROW(r.Next(-1), std::out_of_range);
    EXPECT_THROW(r.Next(3, 2), std::out_of_range);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LT(r.Next(3), 3);
        int v = r.Next(-5, 5);
        ASSERT_GE(v, -5);
        ASSERT_LT(v, 5);
        ASSERT_LT(r.Next(INT_MIN, INT_MAX), INT_MAX);
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_GE(r.Next(), 0);
    }
    SystemRandom zero(0);  // the sequence a seeded .NET generator gives for seed 0
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(zero.Next(), 1649316166);
    // The smallest int is included because its absolute value does not fit in an int.
    for (int seed : {0, -1, INT_MIN, INT_MAX}) {  // extreme seeds are valid
        SystemRandom a(seed), b(seed);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
    }
}

TEST_F(RandomTest, SystemRandomDefaultSeedsAndScriptReachNewGenerators) {
    // Each generator made without a seed takes the next number, starting from this one.
    SystemRandom::SetDefaultSeed(100);
    SystemRandom a, b;  // seeds 100 and 101
    SystemRandom a2(100), b2(101);
    EXPECT_EQ(a.Next(1000), a2.Next(1000));
    EXPECT_EQ(b.Next(1000), b2.Next(1000));

    // A generator made deep inside game code draws the scripted values, in order.
    SystemRandom::Script({2, 0, 9});
    SystemRandom inner;
    EXPECT_EQ(inner.Next(5), 2);
    EXPECT_EQ(inner.Next(1, 4), 1);  // clamped to the lower bound
    EXPECT_EQ(inner.Next(5), 4);     // clamped to n - 1
    EXPECT_EQ(SystemRandom::ScriptRemaining(), 0u);
}

/*
 * Pins the random helpers to exact results by scripting the numbers they draw. A ScriptedRandom
 * installs itself as the current source for as long as it lives, hands out its queued ints and
 * floats in order and notes each request in asked, so a test can check both the outcome and which
 * range was drawn. With an empty queue it answers the lower bound or 0, so a test that cares about
 * a draw must queue it first. The last test installs no such object and shows that draws then come
 * from the engine's own source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <stack>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/RandomUtils.h"
#include "engine/Random.h"
#include "tests/core/ScriptedRandom.h"

namespace {

// Returns the message of the exception f throws, or an empty string if it returns normally.
// Anything not derived from std::exception passes through and fails the test.
template <class F>
std::string ErrorOf(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(RandomUtilsTest, WeightedRandomMapsDrawsOntoStretches) {
    ScriptedRandom rnd;
    std::vector<WeightedItem<char>> items{{'a', 3}, {'b', 7}};
    struct Case {
        int r;
        char expected;
    };
    // The weights add up to 10, so 'a' owns draws 0 to 2 and 'b' owns 3 to 9. The cases sit on
    // both edges of each stretch, where an off-by-one comparison would show.
    for (Case c : {Case{0, 'a'}, Case{2, 'a'}, Case{3, 'b'}, Case{9, 'b'}}) {
        rnd.ints = {c.r};
        EXPECT_EQ(RandomUtils::WeightedRandom(items), c.expected) << c.r;
    }
    EXPECT_EQ(rnd.asked.back(), "int[0,10)");

    // Zero weights are never chosen.
    std::vector<WeightedItem<char>> zeroFirst{{'a', 0}, {'b', 5}};
    // A draw of 0 is the critical one: the first stretch has zero width, and a comparison that let
    // 0 match it would pick 'a'.
    rnd.ints = {0};
    EXPECT_EQ(RandomUtils::WeightedRandom(zeroFirst), 'b');
}

TEST(RandomUtilsTest, WeightedRandomFailures) {
    ScriptedRandom rnd;
    std::vector<WeightedItem<int>> empty;
    EXPECT_EQ(ErrorOf([&] { RandomUtils::WeightedRandom(empty); }), "Weighted items list cannot be empty");
    std::vector<WeightedItem<int>> zeros{{1, 0}, {2, 0}};
    EXPECT_THROW(RandomUtils::WeightedRandom(zeros), InvalidOperationError);
    EXPECT_EQ(ErrorOf([&] { RandomUtils::WeightedRandom(zeros); }), "Total weight must be greater than 0");

    // The constructor raises a negative weight to 0, but the field stays writable, so the draw has
    // to check for itself. Setting Weight directly is the way to reach that check.
    WeightedItem<int> clamped(42, -3);
    EXPECT_EQ(clamped.Weight, 0);
    std::vector<WeightedItem<int>> negative{{1, 5}, clamped};
    negative[1].Weight = -3;
    EXPECT_THROW(RandomUtils::WeightedRandom(negative), std::invalid_argument);
    EXPECT_EQ(ErrorOf([&] { RandomUtils::WeightedRandom(negative); }), "Negative weight detected for item: 42");
    // Every failure is found before a number is drawn, so a bad list does not shift the sequence
    // for later callers.
    EXPECT_TRUE(rnd.asked.empty());
}

TEST(RandomUtilsTest, WeightsBeyondInt32AreSummedWithoutWrapping) {
    ScriptedRandom rnd;
    // The weights total 4,000,000,000, more than an int can hold, so the draw has to go through a
    // float. A fraction of 0.75 lands at 3,000,000,000, past the first item's 2,000,000,000. An
    // int request would find its queue empty, get the lower bound and choose item 1.
    rnd.floats = {0.75f};
    std::vector<WeightedItem<int>> big{{1, 2'000'000'000}, {2, 2'000'000'000}};
    EXPECT_EQ(RandomUtils::WeightedRandom(big), 2);
}

TEST(RandomUtilsTest, HierarchicalRandomDrawsGroupThenItem) {
    ScriptedRandom rnd;
    std::vector<WeightedItem<WeightedItemGroup<int>>> cats{
        {WeightedItemGroup<int>({{10, 1}, {11, 1}}), 1},
        {WeightedItemGroup<int>({{20, 1}, {21, 3}}), 1}};
    // Draw 1 out of [0,2) selects the second group. Inside it, 20 owns draw 0 and 21 owns 1 to 3,
    // so draw 2 gives 21. The group's own weight plays no part in the second draw.
    rnd.ints = {1, 2};
    EXPECT_EQ(RandomUtils::HierarchicalRandom(cats), 21);
    EXPECT_EQ(rnd.asked, (std::vector<std::string>{"int[0,2)", "int[0,4)"}));

    std::vector<WeightedItem<WeightedItemGroup<int>>> emptyGroup{{WeightedItemGroup<int>(), 1}};
    EXPECT_EQ(ErrorOf([&] { RandomUtils::HierarchicalRandom(emptyGroup); }), "Weighted items list cannot be empty");
}

TEST(RandomUtilsTest, FisherYatesSwapsFromTheBack) {
    ScriptedRandom rnd;
    std::vector<int> list{1, 2, 3};
    // The list goes from {1,2,3} to {3,2,1} and then to {2,3,1}. No draw is made for the last
    // remaining element, so a list of one asks for nothing.
    rnd.ints = {0, 0};  // n=3: k=0 swaps 2<->0; n=2: k=0 swaps 1<->0
    RandomUtils::FisherYatesShuffle(list);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(rnd.asked, (std::vector<std::string>{"int[0,3)", "int[0,2)"}));

    rnd.asked.clear();
    std::vector<int> one{7};
    RandomUtils::FisherYatesShuffle(one);
    Utils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_TRUE(rnd.asked.empty());
}

// No script here, so the order is left open and only what holds for any order is checked: the same
// elements remain, and the copying versions leave the source queue and stack as they were.
TEST(RandomUtilsTest, UtilsShufflesKeepElementsAndLeaveTheOriginal) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    Utils::Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    std::queue<int> empty;
    EXPECT_TRUE(Utils::CopyAndShuffle(empty).empty());
    std::queue<int> q;
    for (int i = 1; i <= 5; ++i) q.push(i);
    auto shuffled = Utils::CopyAndShuffle(q);
    EXPECT_EQ(shuffled.size(), 5u);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(q.front(), i);
        q.pop();
    }
    std::stack<int> s;
    s.push(1);
    s.push(2);
    auto shuffledStack = Utils::CopyAndShuffle(s);
    EXPECT_EQ(shuffledStack.size(), 2u);
    EXPECT_EQ(s.top(), 2);
}

TEST(RandomUtilsTest, Probability100) {
    ScriptedRandom rnd;
    EXPECT_TRUE(RandomUtils::Probability100(100));
    EXPECT_TRUE(RandomUtils::Probability100(150));
    EXPECT_TRUE(rnd.asked.empty());
    // The rolls run from 1 to 100 and win when not above the chance: at 30, a roll of 30 passes
    // and 31 fails. Since the lowest roll is 1, a chance of 0 cannot win. From 100 upwards the
    // answer is given without drawing, as checked above.
    rnd.ints = {1, 100, 30, 31};
    EXPECT_FALSE(RandomUtils::Probability100(0));
    EXPECT_FALSE(RandomUtils::Probability100(-5));
    EXPECT_TRUE(RandomUtils::Probability100(30));
    EXPECT_FALSE(RandomUtils::Probability100(30));
    EXPECT_EQ(rnd.asked.front(), "int[1,101)");
}

TEST(RandomUtilsTest, ProbabilityHelpers) {
    ScriptedRandom rnd;
    rnd.floats = {0.0f, 0.75f};
    EXPECT_NEAR(RandomUtils::NextGaussian(), 0.0f, 1e-6f);
    EXPECT_EQ(rnd.asked.size(), 2u);

    rnd.floats = {0.5f, 0.5f, 0.1f};  // limit e^-1 = 0.37: p 0.5, 0.25 -> k = 1
    EXPECT_EQ(RandomUtils::Poisson(1.0f), 1);

    // A draw of 0.99 misses a chance of 0.1 both times. With a limit of 1 the first try is already
    // guaranteed; with a limit of 5 and two misses so far it fails and the count returned is 3.
    rnd.floats = {0.99f};
    EXPECT_TRUE(RandomUtils::PityMechanism(0.1f, 1, 0).first);
    rnd.floats = {0.99f};
    EXPECT_EQ(RandomUtils::PityMechanism(0.1f, 5, 2), std::make_pair(false, 3));

    EXPECT_FLOAT_EQ(RandomUtils::PseudoRandomDistribution(0.5f, 1), 0.75f);
    // Zero trials must give 0 and not divide by zero. In the second run calls 2 and 4 succeed, so
    // 2 / 4 = 0.5.
    EXPECT_EQ(RandomUtils::MonteCarloSimulate([] { return true; }, 0), 0.0f);
    int calls = 0;
    EXPECT_FLOAT_EQ(RandomUtils::MonteCarloSimulate([&] { return ++calls % 2 == 0; }, 4), 0.5f);
}

TEST(RandomUtilsTest, WithoutAnOverrideTheEngineSourceIsScripted) {
    engine::Random::Script({7, 99});
    std::vector<WeightedItem<char>> items{{'a', 3}, {'b', 7}};
    EXPECT_EQ(RandomUtils::WeightedRandom(items), 'b');  // r = 7
    EXPECT_FALSE(RandomUtils::Probability100(50));        // r = 99
    EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
    // The engine's script is global and, unlike ScriptedRandom, is not taken out by a destructor.
    engine::Random::ClearScript();
}

}  // namespace

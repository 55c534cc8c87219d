// The crowd core: an agent alone keeps its preferred velocity within its speed, two agents
// walking at each other pass without overlapping, an agent without avoidance walks straight,
// and the neighbour query finds the nearest first, the same as a plain scan and, where agents
// stand equally far, the same ones as it always did; a dense crowd steps to the bit as it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "battle/units/Orca.h"

namespace {

orca::Agent Walker(float x, float y, float vx, float vy) {
    orca::Agent a;
    a.position = {x, y};
    a.prefVelocity = {vx, vy};
    a.radius = 0.4f;
    a.maxSpeed = 1;
    return a;
}

float Gap(const orca::Agent& a, const orca::Agent& b) {
    return std::sqrt(orca::AbsSq(a.position - b.position)) - a.radius - b.radius;
}

TEST(Orca, AnAgentAloneTakesItsPreferredVelocityCappedAtItsSpeed) {
    orca::Simulator sim;
    sim.agents = {Walker(0, 0, 0.6f, 0), Walker(50, 0, 3, 4)};
    sim.Step(0.5f);
    EXPECT_NEAR(sim.agents[0].position.x, 0.3f, 1e-5);
    EXPECT_NEAR(std::sqrt(orca::AbsSq(sim.agents[1].velocity)), 1.0f, 1e-4);
}

TEST(Orca, TwoAgentsWalkingAtEachOtherPassWithoutTouching) {
    orca::Simulator sim;
    sim.agents = {Walker(-3, 0.01f, 1, 0), Walker(3, 0, -1, 0)};
    float closest = 100;
    for (int i = 0; i < 400; ++i) {
        // Each keeps heading for its far side.
        sim.agents[0].prefVelocity = {1, 0};
        sim.agents[1].prefVelocity = {-1, 0};
        sim.Step(0.02f);
        closest = std::min(closest, Gap(sim.agents[0], sim.agents[1]));
    }
    EXPECT_GT(closest, -0.02f);
    EXPECT_GT(sim.agents[0].position.x, 2.0f);
    EXPECT_LT(sim.agents[1].position.x, -2.0f);
}

TEST(Orca, WithoutAvoidanceAnAgentWalksStraightThroughTheCrowd) {
    orca::Simulator sim;
    sim.agents = {Walker(-1, 0, 1, 0), Walker(0, 0, 0, 0)};
    sim.agents[0].avoid = false;
    sim.agents[1].maxSpeed = 0;
    for (int i = 0; i < 50; ++i) sim.Step(0.02f);
    EXPECT_NEAR(sim.agents[0].position.x, 0.0f, 1e-4);
    EXPECT_NEAR(sim.agents[0].position.y, 0.0f, 1e-6);
}

TEST(Orca, TheNeighbourQueryFindsTheNearestFirstAcrossTheTree) {
    orca::Simulator sim;
    for (int i = 0; i < 60; ++i) sim.agents.push_back(Walker(static_cast<float>(i), 0, 0, 0));
    sim.Step(0.02f);  // builds the tree
    const auto near = sim.Neighbours({30.2f, 0}, 2.5f, 3);
    ASSERT_EQ(near.size(), 3u);
    EXPECT_EQ(near[0], 30u);
    EXPECT_EQ(near[1], 31u);
    EXPECT_EQ(near[2], 29u);
}

// Fields for the neighbour query: a lattice (many neighbours equally far), the lattice with
// every spot taken three times, twelve spots of 25 agents each, agents scattered at random.
std::vector<orca::Vec2> Lattice(int copies) {
    std::vector<orca::Vec2> out;
    for (int c = 0; c < copies; ++c)
        for (int i = 0; i < 256; ++i)
            out.push_back({-4.0f + 0.5f * static_cast<float>(i % 16), 0.5f * static_cast<float>(i / 16)});
    return out;
}

std::vector<orca::Vec2> Piled() {
    std::vector<orca::Vec2> out;
    for (int i = 0; i < 300; ++i) out.push_back({0.7f * static_cast<float>(i % 12), 0.4f * static_cast<float>(i % 3)});
    return out;
}

std::vector<orca::Vec2> Scattered() {
    std::vector<orca::Vec2> out;
    uint32_t s = 7;
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 300; ++i) {
        const float x = 10 * next() - 5;
        out.push_back({x, 8 * next()});
    }
    return out;
}

orca::Simulator FieldOf(const std::vector<orca::Vec2>& points) {
    orca::Simulator sim;
    for (orca::Vec2 p : points) {
        orca::Agent a;
        a.position = p;
        a.maxSpeed = 0;
        sim.agents.push_back(a);
    }
    sim.Step(0.02f);  // builds the tree over these places
    return sim;
}

// Each query point a field's own places and two off them, within three ranges, for four counts.
template <class Check>
void ForEachQuery(const std::vector<orca::Vec2>& points, const orca::Simulator& sim, Check check) {
    for (orca::Vec2 p : points)
        for (orca::Vec2 at : {p, p + orca::Vec2{0.25f, 0.0f}, p + orca::Vec2{0.1f, 0.3f}})
            for (float range : {0.5f, 1.1f, 3.0f})
                for (int max : {1, 4, 12, 25}) check(at, range, max, sim.Neighbours(at, range, max));
}

// Against every agent measured: the nearest within range, by distance then index, all of them
// when fewer than the count; only which of several agents exactly as far as the last found
// are taken is the tree's own (the next test holds that).
TEST(Orca, TheNeighbourQueryFindsWhatAPlainScanFinds) {
    for (const auto& points : {Lattice(1), Lattice(3), Piled(), Scattered()}) {
        const orca::Simulator sim = FieldOf(points);
        ForEachQuery(points, sim, [&](orca::Vec2 at, float range, int max, const std::vector<std::size_t>& found) {
            std::vector<std::pair<float, std::size_t>> all;
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (const float d = orca::AbsSq(at - points[i]); d < range * range) all.push_back({d, i});
            }
            std::sort(all.begin(), all.end());
            ASSERT_EQ(found.size(), std::min(all.size(), static_cast<std::size_t>(max)));
            if (found.empty()) return;
            const float last = orca::AbsSq(at - points[found.back()]);
            std::size_t k = 0;
            for (; k < all.size() && all[k].first < last; ++k) ASSERT_EQ(found[k], all[k].second);
            for (const std::size_t ties = k; k < found.size(); ++k) {
                ASSERT_EQ(orca::AbsSq(at - points[found[k]]), last);
                if (k > ties) {
                    ASSERT_LT(found[k - 1], found[k]) << "ties by index";
                }
            }
        });
    }
}

// Which of the agents exactly as far as the last found a query takes depends on the order the
// tree meets them in: every battle's course depends on it, so it stays as it was, on fields
// where such ties are everywhere and on one with places off the plane.
TEST(Orca, TheNeighbourQueryBreaksTiesAsItDid) {
    std::vector<orca::Vec2> offThePlane = Lattice(1);
    offThePlane[17] = {std::numeric_limits<float>::infinity(), 1};
    offThePlane[40] = {std::numeric_limits<float>::quiet_NaN(), 2};
    offThePlane[41].y = -std::numeric_limits<float>::infinity();
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (const auto& points : {Lattice(1), Lattice(3), Piled(), Scattered(), offThePlane}) {
        const orca::Simulator sim = FieldOf(points);
        ForEachQuery(points, sim, [&](orca::Vec2, float, int, const std::vector<std::size_t>& found) {
            mix(found.size());
            for (std::size_t k : found) mix(k);
        });
    }
    EXPECT_EQ(h, 9886787377286762473u);
}

// Every bit of a crowd's course: two camps meeting on a lattice (many neighbours equally far,
// so the query's ties count), agents of three sizes, some not avoiding and some standing,
// stepped until they are packed. Each battle walks in this core: a change of the figure is a
// change of every battle's course (its goldens move with it).
orca::Simulator DenseCrowd() {
    orca::Simulator sim;
    for (int i = 0; i < 320; ++i) {
        const bool up = i % 2 == 0;
        const int k = i / 2;
        orca::Agent a = Walker(-4.0f + 0.5f * static_cast<float>(k % 16),
                               (up ? -1.0f : 1.0f) * (0.5f + 0.5f * static_cast<float>(k / 16)),
                               0.3f * static_cast<float>(k % 3 - 1), up ? 1.0f : -1.0f);
        a.radius = 0.2f + 0.05f * static_cast<float>(i % 3);
        a.maxSpeed = i % 11 == 0 ? 0.0f : 1.0f + 0.1f * static_cast<float>(i % 4);
        if (a.maxSpeed == 0) a.prefVelocity = {};
        a.avoid = i % 17 != 0;
        a.neighborDist = 2;
        a.maxNeighbors = 8 + i % 3;
        sim.agents.push_back(a);
    }
    return sim;
}

TEST(Orca, ADenseCrowdStepsToTheBitAsItDid) {
    orca::Simulator sim = DenseCrowd();
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float f) { h = (h ^ std::bit_cast<uint32_t>(f)) * 1099511628211ull; };
    for (int step = 0; step < 150; ++step) {
        sim.Step(0.02f);
        for (const orca::Agent& a : sim.agents) {
            mix(a.position.x);
            mix(a.position.y);
            mix(a.velocity.x);
            mix(a.velocity.y);
        }
    }
    EXPECT_EQ(h, 1039789932288469905u);
}

// An idle agent is left out of the step, yet settled afterwards it gets what the step would have
// given it, while the others already hold something else (the caller's next step); the others
// still steer around it.
TEST(Orca, AnIdleAgentSettledGetsWhatTheStepWouldHaveGivenIt) {
    orca::Simulator eager = DenseCrowd(), lazy = DenseCrowd();
    auto same = [](orca::Vec2 a, orca::Vec2 b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); };
    for (int step = 0; step < 60; ++step) {
        lazy.agents = eager.agents;
        for (std::size_t i = 0; i < lazy.agents.size(); ++i) lazy.agents[i].idle = (i + step) % 3 == 0;
        eager.Step(0.02f);
        lazy.Step(0.02f);
        std::vector<orca::Agent> stepped = lazy.agents;
        for (orca::Agent& a : lazy.agents) {
            a.position = a.position + orca::Vec2{7, 7};
            a.velocity = {};
        }
        for (std::size_t i = 0; i < lazy.agents.size(); ++i) {
            if (!stepped[i].idle) continue;
            lazy.Settle(i);
            stepped[i] = lazy.agents[i];
        }
        for (std::size_t i = 0; i < eager.agents.size(); ++i) {
            const orca::Agent &a = eager.agents[i], &b = stepped[i];
            ASSERT_TRUE(same(a.position, b.position) && same(a.velocity, b.velocity) &&
                        same(a.newVelocity, b.newVelocity))
                << "step " << step << " agent " << i;
        }
    }
}

}  // namespace

// The crowd core: an agent alone keeps its preferred velocity within its speed, two agents
// walking at each other pass without overlapping, an agent without avoidance walks straight,
// and the neighbour query finds the nearest first; a dense crowd steps to the bit as it did.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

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

// Every bit of a crowd's course: two camps meeting on a lattice (many neighbours equally far,
// so the query's ties count), agents of three sizes, some not avoiding and some standing,
// stepped until they are packed. Each battle walks in this core: a change of the figure is a
// change of every battle's course (its goldens move with it).
TEST(Orca, ADenseCrowdStepsToTheBitAsItDid) {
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

}  // namespace

// The crowd core: an agent alone keeps its preferred velocity within its speed, two agents
// walking at each other pass without overlapping, an agent without avoidance walks straight,
// and the neighbour query finds the nearest first.
#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace

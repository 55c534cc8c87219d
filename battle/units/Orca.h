// The crowd-avoidance core of the battle: reciprocal velocity obstacles (ORCA) among circular
// agents in the plane, with a k-d tree to find each agent's neighbours. Each step every agent
// picks the velocity nearest its preferred one that keeps it clear of its neighbours for a time
// horizon, assuming each neighbour takes half the avoiding; then all move.
//
// Design note. The new velocity of an agent solves a small 2-D linear program: one half-plane
// per neighbour, the disc of the maximum speed, and the preferred velocity as the optimum. When
// the half-planes leave nothing (a dense crowd), the velocity that least violates them is taken
// instead (a 3-D program over the penetration depth). The tree is rebuilt every step; queries
// shrink their search radius to the farthest of the closest `maxNeighbors` found so far, so
// which of several agents exactly as far as the last found are taken depends on the order the
// tree meets them in (formations on a lattice tie often): that order is part of every battle's
// course, and a faster walk must keep it. The step is deterministic: each agent's new velocity
// depends on the step's starting places and velocities only, so agents are processed in tree
// order (one query after another down the same paths), and ties fall to the lower index.
// An idle agent (one whose results the caller would throw away: it stands, and its velocity is
// set anew for the next step) is not worked out in the step; the step keeps a copy of its inputs
// and its tree until the next step, so that Settle can still work one out, to the same bits, if
// the caller wants it after all (a unit that starts walking keeps the velocity of the step before).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orca {

struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    float operator*(Vec2 o) const { return x * o.x + y * o.y; }  // dot product
};
inline float Det(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float AbsSq(Vec2 v) { return v * v; }

// A half-plane of allowed velocities: left of the directed line through the point.
struct Line {
    Vec2 point;
    Vec2 direction;
};

struct Agent {
    Vec2 position;
    Vec2 velocity;
    Vec2 prefVelocity;
    float radius = 0.5f;
    float maxSpeed = 1;
    float neighborDist = 3;
    float timeHorizon = 1.5f;
    int maxNeighbors = 10;
    // Off: the agent takes its preferred velocity and does not steer around others (others still
    // steer around it).
    bool avoid = true;
    // On: the step leaves this agent's velocity, new velocity and position as they were, unless
    // Settle asks for them before the next step (the agent still counts as everyone's neighbour).
    bool idle = false;
    Vec2 newVelocity;
};

class Simulator {
public:
    std::vector<Agent> agents;

    void Step(float dt);
    // Works out what the last step left undone for idle agent `i` (its new velocity, velocity and
    // position after that step) as the step would have; nothing for an agent the step worked out
    // or one already settled. Other agents may already hold the next step's inputs.
    void Settle(std::size_t i);
    // Indexes of the agents within range of the point (at most `max`, nearest first).
    std::vector<std::size_t> Neighbours(Vec2 at, float range, int max) const;

private:
    // A tree node holds its children's boxes side by side (left, right), so that a visit reads
    // one node to test both. A leaf (left == 0) holds its points [begin, end) in tree order.
    struct Node {
        float minX[2], maxX[2], minY[2], maxY[2];
        uint32_t begin = 0, end = 0, left = 0, right = 0;
    };
    // A found neighbour: the bits of its squared distance above its index.
    using Found = uint64_t;
    void BuildTree();
    // Returns the box of [begin, end) for its parent to keep.
    void BuildRecursive(uint32_t begin, uint32_t end, uint32_t node, float box[4]);
    // The `max` nearest agents within the range, sorted by (squared distance, index); the
    // range shrinks to the farthest of them once there are `max`. Fills `best` (room for `max`)
    // and returns how many it found.
    std::size_t Query(Vec2 at, float rangeSq, uint32_t self, Found* best, int max) const;
    template <bool kFinite>
    std::size_t Search(Vec2 at, float rangeSq, uint32_t self, Found* best, int max) const;
    // The new velocity of agent `i` of `all`, the agents the tree was built over.
    Vec2 NewVelocity(const std::vector<Agent>& all, std::size_t i);

    float invTimeStep_ = 50.0f;  // of the step's length
    float timeStep_ = 0.02f;
    // The last step's agents as it found them, kept while any of them is idle and unsettled.
    std::vector<Agent> held_;
    std::vector<Found> found_;
    std::vector<Line> lines_;
    std::vector<Line> projected_;
    mutable std::vector<std::pair<uint32_t, float>> pending_;
    std::vector<uint32_t> order_;
    // The agents' positions in tree order (order_[k] is at xs_[k], ys_[k]): a leaf scans them
    // without touching the agents.
    std::vector<float> xs_, ys_;
    std::vector<Node> tree_;
    bool finite_ = true;  // every agent's position
};

}  // namespace orca

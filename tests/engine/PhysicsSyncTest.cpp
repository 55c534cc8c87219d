// A collider brought up to date piece by piece (moved, turned, scaled or reshaped between
// queries, in any mix) must answer every query as one built fresh where it now stands.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/PhysicsWorld.h"

using namespace engine;

namespace {

// The test's own record of one collider, kept in step with the live one so that an equal collider
// can be built from it at any time. Offset belongs to the shape, pose to the collider.
struct Spec {
    int kind = 0;  // 0 circle, 1 box, 2 polygon
    float size = 1;
    Vector2 offset;
    Pose2D pose;
};

// Starts from a placeholder circle and reshapes it with the same proportions as the reshape step
// in the test below; the two must stay equal, or the worlds would differ by construction. Size is
// a circle's diameter, so size 1 gives radius 0.5.
ColliderPtr Make(PhysicsWorld& world, const Spec& s) {
    ColliderPtr c = world.CreateCircle(1);
    if (s.kind == 0) c->SetCircle(s.size * 0.5f, s.offset);
    if (s.kind == 1) c->SetBox({s.size, s.size * 0.4f}, s.offset);
    if (s.kind == 2) c->SetPolygon({{0, 0}, {s.size, 0}, {0, s.size * 0.7f}}, s.offset);
    c->SetPose(s.pose);
    return c;
}

TEST(PhysicsSync, ChangesBetweenQueriesAnswerAsAFreshWorld) {
    PhysicsWorld kept;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-6, 6), unit(0, 1);
    std::vector<Spec> specs(120);
    std::vector<ColliderPtr> live;
    for (Spec& s : specs) {
        // The remainder keeps kind within 0 to 2 even if rounding makes unit return exactly 1,
        // where 3 * 1 would give 3.
        s = {static_cast<int>(3 * unit(rng)) % 3, 0.2f + unit(rng), {}, {{coord(rng), coord(rng)}, 0, {1, 1}}};
        live.push_back(Make(kept, s));
    }
    // The two worlds hold different objects, so results are compared as indices into each world's
    // list. The order of the results is kept and must match too; a pointer not in the list, such
    // as null, adds nothing.
    auto order = [](const std::vector<ColliderPtr>& all, const std::vector<PhysicsCollider*>& found) {
        std::vector<size_t> out;
        for (PhysicsCollider* c : found)
            for (size_t i = 0; i < all.size(); ++i)
                if (all[i].get() == c) out.push_back(i);
        return out;
    };
    std::vector<PhysicsCollider*> found;
    for (int round = 0; round < 30; ++round) {
        for (size_t i = 0; i < specs.size(); ++i) {
            Spec& s = specs[i];
            // One draw picks the change: 40% move, 15% turn, 10% scale, 10% move and reshape, and
            // the remaining 25% only set the same pose again.
            const float pick = unit(rng);
            if (pick < 0.4f) {  // moved only, within its cells or across them
                s.pose.position =
                    s.pose.position + Vector2{unit(rng) - 0.5f, unit(rng) - 0.5f} * (unit(rng) < 0.5f ? 0.05f : 3.0f);
            } else if (pick < 0.55f) {
                s.pose.rotationDegrees = 360 * unit(rng);
            } else if (pick < 0.65f) {
                s.pose.scale = {0.5f + unit(rng), 0.5f + unit(rng)};
            } else if (pick < 0.75f) {  // reshaped after a move in the same round
                s.pose.position = s.pose.position + Vector2{0.3f, -0.2f};
                live[i]->SetPose(s.pose);
                // Stepping the kind by one changes the shape type each time: circle to box, box to
                // polygon, polygon to circle.
                s.kind = (s.kind + 1) % 3;
                s.size = 0.2f + unit(rng);
                s.offset = {unit(rng) - 0.5f, unit(rng) - 0.5f};
                if (s.kind == 0) live[i]->SetCircle(s.size * 0.5f, s.offset);
                if (s.kind == 1) live[i]->SetBox({s.size, s.size * 0.4f}, s.offset);
                if (s.kind == 2) live[i]->SetPolygon({{0, 0}, {s.size, 0}, {0, s.size * 0.7f}}, s.offset);
            }
            live[i]->SetPose(s.pose);
        }
        // Built anew each round in the order of specs, the order in which the kept colliders were
        // first created, so result order can be compared.
        PhysicsWorld fresh;
        std::vector<ColliderPtr> rebuilt;
        for (const Spec& s : specs) rebuilt.push_back(Make(fresh, s));
        for (int q = 0; q < 15; ++q) {
            const Vector2 at{coord(rng), coord(rng)};
            const float r = 2 * unit(rng), angle = 360 * unit(rng);
            EXPECT_EQ(order(live, kept.OverlapCircleAll(at, r, LayerMask::kAllLayers)),
                      order(rebuilt, fresh.OverlapCircleAll(at, r, LayerMask::kAllLayers)))
                << "round " << round;
            EXPECT_EQ(order(live, kept.OverlapBoxAll(at, {r, 1}, angle, LayerMask::kAllLayers)),
                      order(rebuilt, fresh.OverlapBoxAll(at, {r, 1}, angle, LayerMask::kAllLayers)))
                << "round " << round;
            EXPECT_EQ(order(live, kept.OverlapPointAll(at, LayerMask::kAllLayers)),
                      order(rebuilt, fresh.OverlapPointAll(at, LayerMask::kAllLayers)))
                << "round " << round;
            // Steps through the colliders by 7 and wraps at 120: query 14 of round 29 gives 127,
            // so collider 7.
            const size_t probe = static_cast<size_t>(q * 7 + round) % specs.size();
            // The same vector is passed for every query, so earlier results must be replaced, or
            // the comparison below would see extra indices.
            kept.OverlapColliderAll(*live[probe], {}, found);
            EXPECT_EQ(order(live, found), order(rebuilt, fresh.OverlapColliderAll(*rebuilt[probe])))
                << "round " << round;
            // The factor turns degrees into radians; the same angle also turned the box above.
            const Vector2 dir{std::cos(angle * 0.0174533f), std::sin(angle * 0.0174533f)};
            const RaycastHit2D a = kept.Raycast(at, dir, 8, LayerMask::kAllLayers);
            const RaycastHit2D b = fresh.Raycast(at, dir, 8, LayerMask::kAllLayers);
            EXPECT_EQ(order(live, {a.collider}), order(rebuilt, {b.collider})) << "round " << round;
            // Distances must be exactly equal, with no tolerance, so a kept collider may not drift
            // even by rounding as its changes add up.
            EXPECT_EQ(a.distance, b.distance) << "round " << round;
        }
    }
}

}  // namespace

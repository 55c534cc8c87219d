/*
 * Runs spatial queries against a small physics world and compares results with hand-placed shapes,
 * so order, filtering and timing are all checked by exact expected lists. Colliders come from the
 * world but are owned by the fixture's vector; the tests work with borrowed raw pointers, which
 * stay valid until their entry is erased. Changing a collider's pose, layer or enabled flag takes
 * effect in the next query without an explicit step in between. Creation order matters throughout,
 * because it fixes the order of overlap results and breaks ties between ray hits.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/PhysicsWorld.h"

using namespace engine;

namespace {

class PhysicsWorldTest : public ::testing::Test {
protected:
    // Declared before the vector of colliders, so that the world is still alive when the colliders
    // are destroyed.
    PhysicsWorld world;
    std::vector<ColliderPtr> keep;

    // The returned pointer is borrowed from the entry just added to the vector. The vector may
    // reallocate as more are added, but that moves only the owning pointers, not the colliders.
    PhysicsCollider* Circle(Vector2 at, float r = 0.5f, int layer = 0) {
        keep.push_back(world.CreateCircle(r, {at}));
        keep.back()->layer = layer;
        return keep.back().get();
    }
    PhysicsCollider* Box(Vector2 at, Vector2 size = {1, 1}, int layer = 0) {
        keep.push_back(world.CreateBox(size, {at}));
        keep.back()->layer = layer;
        return keep.back().get();
    }
    void TearDown() override { keep.clear(); }
};

TEST_F(PhysicsWorldTest, OverlapsReturnCreationOrderAndBoundedBuffersKeepTheFirst) {
    // Created far-to-near so that any distance- or tree-based order would differ.
    PhysicsCollider* c = Circle({0.6f, 0});
    PhysicsCollider* a = Box({0, 0});
    PhysicsCollider* b = Circle({-0.3f, 0.2f});
    Circle({5, 5});  // elsewhere

    EXPECT_EQ(world.OverlapCircleAll({0, 0}, 0.5f), (std::vector<PhysicsCollider*>{c, a, b}));
    EXPECT_EQ(world.OverlapBoxAll({0, 0}, {1, 1}, 45), (std::vector<PhysicsCollider*>{c, a, b}));
    // The point lies 0.3 from the centre of c and inside box a, but about 0.63 from the centre of
    // b, whose radius is 0.5, so b is missing.
    EXPECT_EQ(world.OverlapPointAll({0.3f, 0}), (std::vector<PhysicsCollider*>{c, a}));
    EXPECT_EQ(world.OverlapPoint({0.3f, 0}), c);
    EXPECT_EQ(world.OverlapCircle({0, 0}, 0.5f), c);

    std::array<PhysicsCollider*, 2> two{};
    // The return value counts what was written, not what matched: three colliders overlap, the
    // buffer holds two, so the result is 2.
    EXPECT_EQ(world.OverlapCircle({0, 0}, 0.5f, {}, two), 2);
    EXPECT_EQ(two[0], c);
    EXPECT_EQ(two[1], a);
    // The collider query leaves the collider itself out.
    EXPECT_EQ(a->OverlapAll(), (std::vector<PhysicsCollider*>{c, b}));
    std::array<PhysicsCollider*, 1> one{};
    EXPECT_EQ(b->Overlap({}, one), 1);
    EXPECT_EQ(one[0], c);
}

TEST_F(PhysicsWorldTest, FiltersOnLayersTriggersAndEnabledFlags) {
    PhysicsCollider* ob = Box({0, 0}, {1, 1}, LayerMask::kOB);
    PhysicsCollider* shadow = Circle({0, 0}, 0.5f, LayerMask::kShadow);
    PhysicsCollider* shadowTrigger = Circle({0.1f, 0}, 0.5f, LayerMask::kShadow);
    shadowTrigger->isTrigger = true;
    PhysicsCollider* off = Circle({0, 0}, 0.5f, LayerMask::kShadow);
    off->SetEnabled(false);
    PhysicsCollider* ignored = Circle({0, 0}, 0.5f, LayerMask::kIgnoreRaycast);
    PhysicsCollider* probe = Circle({0.2f, 0}, 0.3f);

    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
    uint32_t shadowMask = LayerMask::GetMask({"Shadow"});
    // Passing false as the second argument leaves triggers out; the next check omits it and gets
    // the trigger too.
    EXPECT_EQ(probe->OverlapAll(ContactFilter2D::Layers(shadowMask, false)), (std::vector<PhysicsCollider*>{shadow}));
    EXPECT_EQ(probe->OverlapAll(ContactFilter2D::Layers(shadowMask)), (std::vector<PhysicsCollider*>{shadow, shadowTrigger}));
    EXPECT_EQ(world.OverlapCircleAll({0, 0}, 1, LayerMask::GetMask({"OB"})), (std::vector<PhysicsCollider*>{ob}));
    // Default masks skip "Ignore Raycast"; an empty filter does not.
    EXPECT_EQ(world.OverlapPointAll({0, 0}).size(), 4u);
    // The four are ob, shadow, shadowTrigger and ignored. The probe itself is left out and the
    // disabled circle is not seen.
    EXPECT_EQ(probe->OverlapAll().size(), 4u);
    EXPECT_EQ(probe->OverlapAll().back(), ignored);
    off->SetEnabled(true);
    EXPECT_EQ(world.OverlapPointAll({0, 0}, shadowMask), (std::vector<PhysicsCollider*>{shadow, shadowTrigger, off}));
    // Moved and scaled while off (out of the broad phase), it is found where it stands once on.
    off->SetEnabled(false);
    // Scale 2 turns radius 0.5 into 1, so the circle spans x from 4 to 6. That is why the point at
    // 5.9 and the ray from 3 must both find it once it is enabled.
    off->SetPose({{5, 0}, 0, {2, 2}});
    EXPECT_TRUE(world.OverlapPointAll({5.9f, 0}, shadowMask).empty());
    EXPECT_FALSE(world.Raycast({3, 0}, {1, 0}, 10, shadowMask));
    off->SetEnabled(true);
    EXPECT_EQ(world.OverlapPointAll({5.9f, 0}, shadowMask), (std::vector<PhysicsCollider*>{off}));
    EXPECT_EQ(world.Raycast({3, 0}, {1, 0}, 10, shadowMask).collider, off);
    EXPECT_EQ(world.OverlapPointAll({0, 0}, shadowMask), (std::vector<PhysicsCollider*>{shadow, shadowTrigger}));
}

TEST_F(PhysicsWorldTest, SeesMovesAndScalesMadeJustBeforeTheQuery) {
    PhysicsCollider* c = Circle({10, 0}, 0.5f);
    EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);
    c->SetPose({{0, 0}});
    EXPECT_EQ(world.OverlapPoint({0, 0}), c);
    c->SetPose({{0, 0}, 0, {3, 3}});
    // The scaled radius is 0.5 * 3 = 1.5, so 1.4 is inside, while the unscaled circle would miss
    // it.
    EXPECT_EQ(world.OverlapPoint({1.4f, 0}), c);
    EXPECT_FLOAT_EQ(c->Bounds().size.x, 3);

    // A box rotated by 45 degrees reaches further along its diagonal.
    PhysicsCollider* b = Box({20, 0}, {2, 2});
    EXPECT_EQ(world.OverlapPoint({21.3f, 0}), nullptr);
    // Unrotated, the box ends at x = 21. Turned by 45 degrees its corner reaches 20 + 1.414, just
    // past the tested 21.3.
    b->SetPose({{20, 0}, 45});
    EXPECT_EQ(world.OverlapPoint({21.3f, 0}), b);

    // A hook registered by the owner runs before every query (transforms synchronised).
    Vector2 pushed{30, 30};
    // The hook captures local variables by reference, so it has to be removed before the test body
    // ends.
    world.SetBeforeQuery([&] { c->SetPose({pushed}); });
    EXPECT_EQ(world.OverlapPoint({30, 30}), c);
    pushed = {40, 40};
    EXPECT_EQ(world.OverlapPoint({40, 40}), c);
    world.SetBeforeQuery(nullptr);
}

TEST_F(PhysicsWorldTest, BoundsFollowShapeOffsetAndScale) {
    // The offset is scaled with the shape: centre x is 1 + 0.5 * 2 = 2 and width is 2 * 2 = 4. The
    // negative y scale mirrors the box but its height must still come out as a positive 1.
    keep.push_back(world.CreateBox({2, 1}, {{1, 1}, 0, {2, -1}}, {0.5f, 0}));
    Bounds2D b = keep.back()->Bounds();
    EXPECT_FLOAT_EQ(b.center.x, 2);
    EXPECT_FLOAT_EQ(b.center.y, 1);
    EXPECT_FLOAT_EQ(b.size.x, 4);
    EXPECT_FLOAT_EQ(b.size.y, 1);
    keep.push_back(world.CreatePolygon({{0, 0}, {2, 0}, {0, 3}}, {{1, 0}}));
    b = keep.back()->Bounds();
    EXPECT_FLOAT_EQ(b.center.x, 2);
    EXPECT_FLOAT_EQ(b.size.y, 3);
    EXPECT_EQ(world.OverlapPoint({1.2f, 0.3f}), keep.back().get());
    // This point is inside the triangle's bounding box but beyond its slanted edge, so a test on
    // bounds alone would wrongly report a hit.
    EXPECT_EQ(world.OverlapPoint({2.9f, 2.9f}), nullptr);
}

TEST_F(PhysicsWorldTest, RayCastsSortByDistanceThenCreationOrder) {
    PhysicsCollider* far = Box({6, 0});
    PhysicsCollider* tieB = Box({3, 1});
    PhysicsCollider* near = Circle({1.5f, 0}, 0.5f);
    PhysicsCollider* tieA = Box({3, -1});  // same distance as tieB, created later
    // At its first size the box covers y from 0.5 to 1.5 and misses the ray along y = 0. Three
    // units high, both tie boxes cross it and are entered at x = 2.5.
    tieB->SetBox({1, 3});
    tieA->SetBox({1, 3});
    PhysicsCollider* ob = Box({4.5f, 0}, {0.2f, 4}, LayerMask::kOB);
    ob->tag = "Wall";
    Circle({0, 5});  // off the ray

    // The direction has length 2, yet distances are expected in world units, so it must be
    // normalised. Entry points are 1, 2.5, 2.5, 4.4 and 5.5, which gives the order checked below.
    auto hits = world.RaycastAll({0, 0}, {2, 0}, 20);
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, tieB);
    EXPECT_EQ(hits[2].collider, tieA);
    EXPECT_EQ(hits[3].collider, ob);
    EXPECT_EQ(hits[4].collider, far);
    EXPECT_NEAR(hits[0].distance, 1.0f, 1e-4);
    EXPECT_NEAR(hits[0].point.x, 1.0f, 1e-4);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4);
    EXPECT_EQ(hits[3].Tag(), "Wall");

    RaycastHit2D first = world.Raycast({0, 0}, {1, 0}, 20, LayerMask::GetMask({"OB"}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider, ob);
    EXPECT_NEAR(first.distance, 4.4f, 1e-4);
    EXPECT_EQ(world.Raycast({0, 0}, {1, 0}).collider, near);
    // Too short, and pointing away.
    EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 0.9f));
    EXPECT_FALSE(world.Raycast({0, 0}, {-1, 0}, 20));
    // Zero direction hits nothing.
    EXPECT_TRUE(world.RaycastAll({0, 0}, {0, 0}).empty());
}

TEST_F(PhysicsWorldTest, RayStartingInsideHitsAtItsOriginAndSeesMovedColliders) {
    PhysicsCollider* inside = Circle({0, 0}, 1);
    PhysicsCollider* later = Box({3, 0});
    RaycastHit2D hit = world.Raycast({0.2f, 0}, {1, 0}, 10);
    EXPECT_EQ(hit.collider, inside);
    EXPECT_FLOAT_EQ(hit.distance, 0);
    // A ray that starts inside has no entry surface, so the normal is the reverse of the ray's
    // direction.
    EXPECT_FLOAT_EQ(hit.normal.x, -1);
    // Now behind the origin, the box drops out of the results. Moved to 1.5 it spans x from 1 to 2
    // and comes second, after the hit at distance 0.
    later->SetPose({{-3, 0}});
    auto hits = world.RaycastAll({0.2f, 0}, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 1u);
    later->SetPose({{1.5f, 0}});
    hits = world.RaycastAll({0.2f, 0}, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].collider, later);
}

TEST_F(PhysicsWorldTest, DestroyedCollidersLeaveTheWorld) {
    PhysicsCollider* a = Circle({0, 0});
    Circle({0, 0});
    // Erasing the owning pointer destroys the collider, and that alone must take it out of the
    // world.
    keep.erase(keep.begin() + 1);
    EXPECT_EQ(world.OverlapPointAll({0, 0}), (std::vector<PhysicsCollider*>{a}));
    EXPECT_EQ(world.ColliderCount(), 1u);
    // Destroyed before its first sync.
    keep.push_back(world.CreateBox({1, 1}));
    keep.pop_back();
    EXPECT_EQ(world.OverlapPointAll({0, 0}).size(), 1u);
}

}  // namespace

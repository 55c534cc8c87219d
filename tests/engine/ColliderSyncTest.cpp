// Collider components told of their changes by their transforms (moves above them, reparenting,
// activation, colliders coming, going and turning on or off between queries, layers, a move put
// back) must answer every query as colliders placed fresh where they now stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "WorldFixture.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/PhysicsWorld.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

using ColliderSyncTest = engine_test::WorldTest;

// Changes a random tree of objects, then asks the same queries of the live world and of one built
// from scratch out of the transforms as they stand. The fixed seed makes a run repeatable, and the
// round number in a failure tells how far the sequence got.
TEST_F(ColliderSyncTest, EveryChangeReachesTheNextQueryAsInAFreshWorld) {
    std::mt19937 rng(23);
    std::uniform_real_distribution<float> unit(0, 1);
    // Scales a draw from 0 to 1 up to an index: 0.5 with 24 objects gives 12. The modulo catches a
    // product that rounds up to n itself. n must not be zero, which is why the collider branches
    // below test for an empty list first.
    auto pick = [&](size_t n) { return static_cast<size_t>(unit(rng) * static_cast<float>(n)) % n; };
    std::vector<GameObject*> objects;
    // The first four objects are roots; each later one hangs under an object made before it, so
    // the starting tree has no cycles.
    for (int i = 0; i < 24; ++i) {
        GameObject* parent = i >= 4 ? objects[pick(objects.size())] : nullptr;
        objects.push_back(GameObject::Create("o" + std::to_string(i), parent));
        objects.back()->transform()->SetLocalPosition({unit(rng) * 4 - 2, unit(rng) * 4 - 2, 0});
    }
    std::vector<CircleCollider2D*> colliders;  // in creation order
    // Objects are picked with repeats, so one may carry several colliders while others have none.
    // Radii run from 0.3 to 1.3.
    auto add = [&] {
        auto* c = objects[pick(objects.size())]->AddComponent<CircleCollider2D>();
        c->SetRadius(0.3f + unit(rng));
        c->SetOffset({unit(rng) - 0.5f, 0});
        colliders.push_back(c);
    };
    for (int i = 0; i < 16; ++i) add();
    std::vector<Collider2D*> found;

    for (int round = 0; round < 60; ++round) {
        for (int step = 0; step < 6; ++step) {
            GameObject* go = objects[pick(objects.size())];
            Transform* t = go->transform();
            // One draw chooses the change by its band. With no colliders left, a guarded band
            // falls through to the next one: 0.55 then adds a collider, and 0.7 switches a layer.
            const float r = unit(rng);
            if (r < 0.2f) {
                t->SetLocalPosition(t->localPosition() + Vector3{unit(rng) - 0.5f, unit(rng) - 0.5f, 0} * 3);
            } else if (r < 0.3f) {
                t->SetLocalEulerZ(360 * unit(rng));
            } else if (r < 0.38f) {
                // The same scale on x and y keeps a circle round under rotated parents, so a
                // single radius can describe it in the fresh world.
                const float s = 0.5f + unit(rng);
                t->SetLocalScale({s, s, 1});
            } else if (r < 0.46f) {  // under another one (never its own below), or made a root
                GameObject* to = objects[pick(objects.size())];
                if (unit(rng) < 0.2f) to = nullptr;
                if (!to || !to->IsChildOf(go)) go->SetParent(to, unit(rng) < 0.5f);
            } else if (r < 0.54f) {
                go->SetActive(!go->activeSelf());
            } else if (r < 0.62f && !colliders.empty()) {
                CircleCollider2D* c = colliders[pick(colliders.size())];
                c->SetEnabled(!c->enabled());
            } else if (r < 0.68f) {
                add();
            } else if (r < 0.73f && !colliders.empty()) {
                const size_t i = pick(colliders.size());
                Object::Destroy(colliders[i]);
                // Erasing keeps the rest in creation order, which the fresh world copies, and
                // stops later steps from picking the destroyed collider.
                colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(i));
                Frames(1);
            } else if (r < 0.8f) {
                go->SetLayer(go->layer() == LayerMask::kOB ? LayerMask::kDefault : LayerMask::kOB);
            } else if (r < 0.9f) {  // moved and put back before any query
                const Vector3 was = t->localPosition();
                t->SetLocalPosition(was + Vector3{1, 1, 0});
                t->SetLocalPosition(was);
            } else {
                (void)t->position();  // a placement read between changes
            }
        }

        PhysicsWorld fresh;
        std::vector<ColliderPtr> placed;
        std::vector<Collider2D*> owners;
        for (CircleCollider2D* c : colliders) {
            // Skipped colliders enter neither list, so placed[i] and owners[i] go on describing
            // the same collider.
            if (!c->isActiveAndEnabled()) continue;
            // The offset goes through the whole transform, so parents' moves, turns and scales
            // shift the centre too. The radius takes only the scale: 0.5 under a scale of 1.5
            // becomes 0.75.
            const Vector3 at = c->transform()->TransformPoint({c->offset().x, c->offset().y, 0});
            const Vector3 s = c->transform()->lossyScale();
            placed.push_back(
                fresh.CreateCircle(c->radius() * std::max(std::fabs(s.x), std::fabs(s.y)), {{at.x, at.y}}));
            placed.back()->layer = c->gameObject()->layer();
            owners.push_back(c);
        }
        // Translates the fresh world's shapes into the components they stand for, in the order the
        // query gave them. The vectors are compared element by element, so a different order fails
        // as well as a wrong hit.
        auto expected = [&](const std::vector<PhysicsCollider*>& shapes) {
            std::vector<Collider2D*> out;
            for (PhysicsCollider* s : shapes)
                for (size_t i = 0; i < placed.size(); ++i)
                    if (placed[i].get() == s) out.push_back(owners[i]);
            return out;
        };
        for (int q = 0; q < 8; ++q) {
            const Vector2 at{unit(rng) * 12 - 6, unit(rng) * 12 - 6};
            const float radius = 1.5f * unit(rng);
            Physics2D::OverlapCircleAll(at, radius, LayerMask::kAllLayers, found);
            EXPECT_EQ(found, expected(fresh.OverlapCircleAll(at, radius, LayerMask::kAllLayers))) << "round " << round;
            const uint32_t ob = 1u << LayerMask::kOB;
            EXPECT_EQ(Physics2D::OverlapPointAll(at, ob), expected(fresh.OverlapPointAll(at, ob))) << "round " << round;
        }
    }
}

}  // namespace

// The units' grid: whatever moved, came or went since it last looked, a query returns every unit
// within reach in registry order and the nearest-first walk finds the nearest, first registered
// among equals; the searches built on it keep the registry's tie-breaks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/units/UnitGrid.h"
#include "engine/Random.h"
#include "engine/SceneInternals.h"
#include "tests/battle/units/UnitScene.h"

namespace unittest {
namespace {

float Dist(const ZombieObject* z, engine::Vector2 at) {
    const engine::Vector3 p = z->transform()->position();
    return std::hypot(p.x - at.x, p.y - at.y);
}

class UnitGridTest : public UnitTest {
protected:
    // Every live unit of the registry within `r` of `at` is returned, and the list keeps the
    // registry's order; the nearest-first walk agrees with a walk over the whole registry.
    void Check(const char* after) {
        SCOPED_TRACE(after);
        const engine::Vector2 points[] = {{0, 0}, {-6.5f, 13}, {7.5f, -15.5f}, {2.3f, -4.7f}, {-20, 3}};
        const float radii[] = {0, 0.6f, 1.5f, 4, 11};
        std::vector<ZombieObject*> order;
        for (const auto& [id, h] : registry)
            if (ZombieObject* z = h.Get()) order.push_back(z);
        auto rank = [&](ZombieObject* z) { return std::find(order.begin(), order.end(), z) - order.begin(); };
        for (engine::Vector2 at : points) {
            for (float r : radii) {
                const std::vector<ZombieObject*> near = grid.Near(at, r);
                for (std::size_t i = 1; i < near.size(); ++i) ASSERT_LT(rank(near[i - 1]), rank(near[i]));
                for (ZombieObject* z : order)
                    if (Dist(z, at) <= r)
                        ASSERT_NE(std::find(near.begin(), near.end(), z), near.end())
                            << "unit " << z->id() << " at " << Dist(z, at) << " of (" << at.x << ", " << at.y << ") r "
                            << r;
            }
            ZombieObject* expected = nullptr;
            for (ZombieObject* z : order)
                if (!expected || Dist(z, at) < Dist(expected, at)) expected = z;
            // The controller's own grid may watch these units first (they are then in every
            // query here, and the nearest walk defers): when this one answers, it agrees.
            ZombieObject* found = nullptr;
            if (grid.Nearest(at, [&](ZombieObject* z) { return Dist(z, at); }, found))
                EXPECT_EQ(found, expected) << "from (" << at.x << ", " << at.y << ")";
        }
    }
    void Add(int n) {
        for (int i = 0; i < n; ++i) {
            ZombieObject* z =
                Make(i % 2 ? "e1" : "m1", engine::Random::Range(-9.0f, 9.0f), engine::Random::Range(-18.0f, 18.0f));
            registry.insert_or_assign(next++, engine::Handle<ZombieObject>(z));
        }
    }
    ZombieObject* Nth(int i) {
        for (const auto& [id, h] : registry)
            if (h.Get() && i-- == 0) return h.Get();
        return nullptr;
    }

    UnitGrid::Registry registry;  // the test's own: the controller's grid watches its units
    UnitGrid grid{registry};
    int32_t next = 1;
};

TEST_F(UnitGridTest, QueriesFindEveryUnitInReachWhateverMovedCameOrWent) {
    engine::Random::InitState(7);
    Add(60);
    Check("first look");
    for (int i = 0; i < 20; ++i)
        Nth(i * 3)->transform()->SetPosition(
            {engine::Random::Range(-9.0f, 9.0f), engine::Random::Range(-18.0f, 18.0f), 0});
    Check("units moved");
    layer->transform()->SetPosition({2.5f, -1.5f, 0});
    Check("their layer moved");
    layer->transform()->SetLocalEulerZ(30);
    Check("their layer turned");
    ZombieObject* carrier = Nth(5);
    Nth(6)->gameObject()->SetParent(carrier->gameObject());
    carrier->transform()->SetPosition({-3, 7, 0});
    Check("a unit carried by another that moved");
    for (int i = 0; i < 10; ++i) registry.erase(i * 4 + 1);
    Add(6);  // into freed places, last freed first
    Check("units gone and new ones in their places");
    engine::Object::Destroy(Nth(8)->gameObject());
    Check("a unit destroyed");
    engine::detail::DestroyQueue::Flush();
    Nth(9)->transform()->SetPosition({40, -70, 0});
    Check("a unit far off the grid and a destroyed one gone");
    registry.clear();
    Add(3);
    Check("the registry cleared and filled again");
}

TEST_F(UnitGridTest, AUnitWithoutAPlaceIsInEveryQueryAndTheNearestWalkDefers) {
    engine::Random::InitState(3);
    Add(10);
    ZombieObject* lost = Nth(4);
    lost->transform()->SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_NE(std::find(grid.Near({5, 5}, 0.5f).begin(), grid.Near({5, 5}, 0.5f).end(), lost),
              grid.Near({5, 5}, 0.5f).end());
    ZombieObject* found = nullptr;
    EXPECT_FALSE(grid.Nearest(
        {0, 0}, [](ZombieObject*) { return 1.0f; }, found));
    lost->transform()->SetPosition({1, 1, 0});
    Check("placed again");
}

TEST_F(UnitTest, TheWholeFieldSearchTakesTheFirstRegisteredOfTheNearestAndAMarkedUnitFirst) {
    ZombieObject* m = Make("m1", 0.5f, 0.5f);
    // All three 3 away; the grid meets the later two first.
    ZombieObject* first = units->SummonZombie("e1", 0.5f, 3.5f, nullptr);
    units->SummonZombie("e1", 3.5f, 0.5f, nullptr);
    units->SummonZombie("e1", -2.5f, 0.5f, nullptr);
    EXPECT_EQ(units->FindTargetOnField(*m), first);
    ZombieObject* far = units->SummonZombie("e1", -4, 9, nullptr);
    far->IsAttackTarget = true;
    EXPECT_EQ(units->FindTargetOnField(*m), far);
    far->IsAttackTarget = false;
    first->transform()->SetPosition({0.5f, 3.6f, 0});
    EXPECT_NE(units->FindTargetOnField(*m), first);
}

}  // namespace
}  // namespace unittest

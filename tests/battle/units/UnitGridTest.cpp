// The units' grid: whatever moved, came or went since it last looked, a query returns every unit
// within reach in registry order and the nearest-first walk finds the nearest, first registered
// among equals; the searches built on it keep the registry's tie-breaks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/BattleRoot.h"
#include "battle/units/Unit.h"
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
                    if (Dist(z, at) <= r) {
                        ASSERT_NE(std::find(near.begin(), near.end(), z), near.end())
                            << "unit " << z->id() << " at " << Dist(z, at) << " of (" << at.x << ", " << at.y << ") r "
                            << r;
                    }
            }
            ZombieObject* expected = nullptr;
            for (ZombieObject* z : order)
                if (!expected || Dist(z, at) < Dist(expected, at)) expected = z;
            // The controller's own grid may watch these units first (they are then in every
            // query here, and the nearest walk defers): when this one answers, it agrees.
            ZombieObject* found = nullptr;
            auto distance = [&](ZombieObject* z, engine::Vector2 place) {
                // The place handed over is the one the unit's transform reads.
                const engine::Vector3 p = z->transform()->position();
                EXPECT_TRUE(place.x == p.x && place.y == p.y) << "unit " << z->id();
                return Dist(z, at);
            };
            if (grid.Nearest(at, distance, found)) {
                EXPECT_EQ(found, expected) << "from (" << at.x << ", " << at.y << ")";
            }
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
        {0, 0}, [](ZombieObject*, engine::Vector2) { return 1.0f; }, found));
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


// A searcher where the test puts it, with the ranges and cone it is given.
struct Searcher final : Unit {
    engine::Vector3 pos;
    CampType camp = CampType::Player;
    float seek = 0, atk = 0, minAtk = 0, angle = 0;

    int32_t GetId() override { return 0; }
    std::string GetName() override { return "searcher"; }
    engine::Vector3 GetPos() override { return pos; }
    engine::Vector3 GetCenterPos() override { return pos; }
    engine::Vector3 GetBulletStartPos() override { return pos; }
    int32_t GetTargetId(const std::vector<int32_t>&) override { return 0; }
    engine::Vector3 GetTargetPos() override { return {}; }
    const QuickType::Monster* GetMonster() override { return nullptr; }
    CampType GetCampType() override { return camp; }
    UnitType GetUnitType() override { return UnitType::Minion; }
    float GetHpRate() override { return 1; }
    MinionType GetMinionType() override { return MinionType::DunBing; }
    bool CanRebound() override { return false; }
    bool DeadState() override { return false; }
    float GetSeekRange() override { return seek; }
    float GetAtkRange() override { return atk; }
    float GetMinAtkRange() override { return minAtk; }
    float GetAtk() override { return 0; }
    float GetAtkAngle() override { return angle; }
    int32_t GetCurSkillId() override { return 0; }
    void OnKillUnit(ZombieData*) override {}
    void AddBuff(const BuffData&) override {}
    std::shared_ptr<BuffData> RemoveBuff(int32_t) override { return nullptr; }
    void RemoveBuff(BuffObject*) override {}
    void RemoveAllBuff() override {}
    bool IsImmune(const BuffData&) override { return false; }
    bool ContainsBuff(int32_t) override { return false; }
    void OnBuffStartEffect(const std::string&, const BuffData&) override {}
    void OnBuffEndEffect(const std::string&, const BuffData&) override {}
    void OnBuffIntervalEffect(const std::string&, const BuffData&) override {}
};

// The plain scan the grid's walks stand in for: the unit's own search over the whole registry in
// its order, the nearest target within the range (and its 0.2 slack), the first met among equals.
ZombieObject* PlainOwnSearch(ZombieController& units, Searcher& s, float range) {
    ZombieObject* best = nullptr;
    float bd = 0;
    for (const auto& [id, h] : units.zombies) {
        ZombieObject* z = h.Get();
        if (!units.CanAttack(s, z, nullptr)) continue;
        const engine::Vector3 p = z->transform()->position();
        const float d = std::hypot(p.x - s.pos.x, p.y - s.pos.y);
        if (!ZombieController::CheckAtkAngle(static_cast<int32_t>(s.camp), static_cast<int32_t>(z->campType()),
                                             {s.pos.x, s.pos.y}, {p.x, p.y}, s.angle, d))
            continue;
        if (d < s.minAtk || d - 0.2f > range) continue;
        if (!best || d < bd) {
            best = z;
            bd = d;
        }
    }
    return best;
}

// A prop's nearest search over the whole registry: the nearest in range and cone, and the
// others within 0.2 of it that it may pick instead.
std::vector<ZombieObject*> PlainNearCandidates(ZombieController& units, CampType ct, engine::Vector2 at, float range,
                                               float angle) {
    std::vector<std::pair<ZombieObject*, float>> found;
    for (const auto& [id, h] : units.zombies) {
        ZombieObject* z = h.Get();
        if (!z || !z->Data() || z->campType() == ct || z->minionType() == MinionType::FeiXing || z->IsDead() ||
            z->Concealed())
            continue;
        const engine::Vector3 p = z->transform()->position();
        if (!BattleRoot::Current().area.Shows(p.x, p.y)) continue;
        const float d = std::sqrt((at.x - p.x) * (at.x - p.x) + (at.y - p.y) * (at.y - p.y));
        if (d >= range || !ZombieController::CheckAtkAngle(static_cast<int32_t>(ct), static_cast<int32_t>(z->campType()),
                                                           at, {p.x, p.y}, angle, d))
            continue;
        found.emplace_back(z, d);
    }
    std::vector<ZombieObject*> out;
    if (found.empty()) return out;
    auto nearest = found.front();
    for (const auto& f : found)
        if (f.second < nearest.second) nearest = f;
    out.push_back(nearest.first);
    for (const auto& f : found)
        if (f.first != nearest.first && f.second - nearest.second < 0.2f) out.push_back(f.first);
    return out;
}

TEST_F(UnitTest, ASearchForOneCampFollowsAUnitTakenAgainAsTheOtherCamp) {
    ZombieObject* enemy = Make("e1", 3, 0);
    ZombieObject* minion = Make("m1", 1, 0);
    Searcher s;
    s.pos = {2.5f, 0, 0};
    EXPECT_EQ(units->FindTargetOnField(s), enemy);
    s.camp = CampType::Enemy;
    EXPECT_EQ(units->FindTargetOnField(s), minion);
    // Out of the registry and back under a new id, as a pooled unit comes back: the same object
    // in the same slot and cell, now of the player's camp.
    units->zombies.erase(enemy->id());
    enemy->Init(500, Kind("m1"), nullptr, 0, 0, false, false, 3, 0, false);
    units->zombies.insert_or_assign(500, engine::Handle<ZombieObject>(enemy));
    EXPECT_EQ(units->FindTargetOnField(s), enemy);
    s.camp = CampType::Player;
    EXPECT_EQ(units->FindTargetOnField(s), nullptr);
}

TEST_F(UnitTest, GridSearchesChooseWhatAPlainScanChoosesOnRandomFieldsWithTiesAndRangeEdges) {
    engine::Random::InitState(17);
    // A half-unit lattice: many units stand equally far from a searcher, and the ranges below
    // put units exactly on their edges (with and without the own search's 0.2 slack).
    auto lattice = [] {
        return engine::Vector3(0.5f * static_cast<float>(engine::Random::Range(-11, 12)),
                               0.5f * static_cast<float>(engine::Random::Range(-21, 22)), 0);
    };
    std::vector<ZombieObject*> all;
    for (int i = 0; i < 90; ++i) {
        const engine::Vector3 p = lattice();
        all.push_back(Make(i % 3 ? "e1" : "m1", p.x, p.y));
    }
    const float ranges[] = {0.3f, 1.0f, 1.3f, 2.5f, 4.8f, 9};
    const float angles[] = {0, 90, 360};
    int compared = 0, found = 0;
    // The last fields gather every unit in a patch of a few cells, so that most searchers stand
    // outside the ground holding units (the walk then passes the rings before it and after it).
    auto patch = [&](engine::Vector3 corner) {
        return engine::Vector3(corner.x + 0.5f * static_cast<float>(engine::Random::Range(0, 4)),
                               corner.y + 0.5f * static_cast<float>(engine::Random::Range(0, 3)), 0);
    };
    for (int field = 0; field < 18; ++field) {
        const engine::Vector3 corner = field < 12 ? engine::Vector3{} : lattice();
        for (ZombieObject* z : all) z->transform()->SetPosition(field < 12 ? lattice() : patch(corner));
        for (int k = 0; k < 40; ++k) {
            Searcher s;
            s.pos = lattice();
            s.camp = k % 2 ? CampType::Enemy : CampType::Player;
            s.seek = ranges[k % 6];
            s.atk = ranges[(k / 6) % 6];
            s.minAtk = k % 5 == 0 ? 1.0f : 0.0f;
            s.angle = angles[k % 3];
            SCOPED_TRACE(testing::Message() << "field " << field << " searcher " << k << " at (" << s.pos.x << ", "
                                            << s.pos.y << ")");
            ZombieObject* plain = PlainOwnSearch(*units, s, s.seek);
            EXPECT_EQ(units->FindTargetInSeekRange(s), plain);
            EXPECT_EQ(units->FindTargetInAtkRange(s), PlainOwnSearch(*units, s, s.atk));
            EXPECT_EQ(units->FindTargetOnField(s), PlainOwnSearch(*units, s, std::numeric_limits<float>::infinity()));
            const std::vector<ZombieObject*> near =
                PlainNearCandidates(*units, s.camp, {s.pos.x, s.pos.y}, s.atk, s.angle);
            ZombieObject* picked =
                units->GetNearZombie(0, static_cast<int32_t>(s.camp), {s.pos.x, s.pos.y}, 0, s.atk, s.angle, s.atk, nullptr);
            if (near.size() <= 1) {
                EXPECT_EQ(picked, near.empty() ? nullptr : near.front());
            } else {
                EXPECT_NE(std::find(near.begin(), near.end(), picked), near.end()) << near.size() << " candidates";
            }
            ++compared;
            found += plain != nullptr;
        }
    }
    // The fields were neither empty nor out of reach.
    EXPECT_GT(found, compared / 4);
    EXPECT_LT(found, compared);
}

}  // namespace
}  // namespace unittest

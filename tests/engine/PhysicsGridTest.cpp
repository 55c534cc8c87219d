// The world's broad phase must never hide a collider: circles (whose overlaps and ray hits the
// test works out exactly) of every size, some wider than the grid files by cell, some far off,
// moved across cells and destroyed, queried every way and compared with the plain answer; and
// shapes standing just within or just beyond touch, near the origin and far from it, found
// exactly as the exact test finds them (a broad phase box too tight would lose the grazing ones).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/PhysicsWorld.h"

using namespace engine;

namespace {

struct Disc {
    ColliderPtr c;
    Vector2 at;
    float r = 0;
};

// Whether the segment from o along the unit d for `length` meets the circle; `unsure` when it
// only grazes it (float rounding may go either way).
bool RayMeets(Vector2 o, Vector2 d, float length, const Disc& s, bool& unsure) {
    const Vector2 m = o - s.at;
    const float b = m.x * d.x + m.y * d.y, c = m.x * m.x + m.y * m.y - s.r * s.r;
    unsure = std::fabs(c) < 1e-3f;
    if (c <= 0) return true;
    const float disc = b * b - c;
    if (std::fabs(disc) < 1e-3f) unsure = true;
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    if (std::fabs(t - length) < 1e-3f) unsure = true;
    return t >= 0 && t <= length;
}

TEST(PhysicsGrid, QueriesFindWhatAPlainScanFinds) {
    PhysicsWorld world;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-20, 20), unit(0, 1);
    std::vector<Disc> discs;
    auto place = [&](Disc& s) {
        const float kind = unit(rng);
        s.at = {coord(rng), coord(rng)};
        if (kind < 0.05f) s.at = s.at * 1e6f;  // far beyond any cell
        s.r = kind < 0.15f ? 2 + 20 * unit(rng) : 0.02f + 1.5f * unit(rng);
        s.c->SetCircle(s.r);
        s.c->SetPose({s.at});
    };
    for (int i = 0; i < 300; ++i) {
        discs.push_back({world.CreateCircle(1), {}, 0});
        place(discs.back());
    }
    auto ids = [](const std::vector<PhysicsCollider*>& v) {
        std::vector<uint64_t> out;
        for (auto* c : v) out.push_back(c->Id());
        return out;
    };
    for (int round = 0; round < 40; ++round) {
        // Moves of every size, some within a cell; a few destroyed and made anew.
        for (Disc& s : discs) {
            if (unit(rng) < 0.05f) {
                s.c = world.CreateCircle(1);
                place(s);
            } else if (unit(rng) < 0.5f) {
                s.at = s.at + Vector2{unit(rng) - 0.5f, unit(rng) - 0.5f} * (unit(rng) < 0.5f ? 0.1f : 8.0f);
                s.c->SetPose({s.at});
            }
        }
        std::vector<const Disc*> byId;
        for (const Disc& s : discs) byId.push_back(&s);
        std::sort(byId.begin(), byId.end(), [](const Disc* a, const Disc* b) { return a->c->Id() < b->c->Id(); });
        for (int q = 0; q < 20; ++q) {
            const Vector2 at{coord(rng), coord(rng)};
            const float r = unit(rng) < 0.2f ? 30 * unit(rng) : unit(rng);
            std::vector<uint64_t> circle, point;
            for (const Disc* s : byId) {
                const float d = Vector2::Distance(at, s->at);
                // Grazing circles may be in either list: the lists compared leave them out.
                if (d < r + s->r && std::fabs(d - (r + s->r)) >= 1e-3f) circle.push_back(s->c->Id());
                if (d < s->r && std::fabs(d - s->r) >= 1e-3f) point.push_back(s->c->Id());
            }
            auto found = ids(world.OverlapCircleAll(at, r, LayerMask::kAllLayers));
            auto foundPoint = ids(world.OverlapPointAll(at, LayerMask::kAllLayers));
            auto sure = [&](std::vector<uint64_t> got, const std::vector<uint64_t>& want, float probe) {
                std::erase_if(got, [&](uint64_t id) {
                    const Disc* s =
                        *std::find_if(byId.begin(), byId.end(), [&](const Disc* d) { return d->c->Id() == id; });
                    const float d = Vector2::Distance(at, s->at);
                    return std::fabs(d - (probe + s->r)) < 1e-3f;
                });
                EXPECT_EQ(got, want) << "round " << round << " query " << q;
            };
            sure(found, circle, r);
            sure(foundPoint, point, 0);

            const float angle = 6.2831853f * unit(rng);
            const Vector2 dir{std::cos(angle), std::sin(angle)};
            const float length = unit(rng) < 0.3f ? -1 : 40 * unit(rng);
            std::vector<uint64_t> want, maybe;
            for (const Disc* s : byId) {
                bool unsure = false;
                const bool hit = RayMeets(at, dir, length < 0 ? 1e6f : length, *s, unsure);
                if (unsure)
                    maybe.push_back(s->c->Id());
                else if (hit)
                    want.push_back(s->c->Id());
            }
            std::vector<uint64_t> got;
            for (const RaycastHit2D& h : world.RaycastAll(at, dir, length, LayerMask::kAllLayers))
                if (std::find(maybe.begin(), maybe.end(), h.collider->Id()) == maybe.end())
                    got.push_back(h.collider->Id());
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, want) << "round " << round << " ray " << q;
        }
    }
}

// Circles placed a few float steps either side of touching, near the origin and far off (their
// exact test is a squared distance against the squared sum of the radii, worked out here in the
// same float steps, so every case has one right answer), and boxes either side of their skins.
TEST(PhysicsGrid, GrazingShapesAreFoundAsTheExactTestFindsThem) {
    const float magnitudes[] = {0.3f, 7, 180, 3000};
    const float radii[][2] = {{0.15f, 0.15f}, {0.35f, 0.05f}, {1.3f, 0.6f}};
    int found = 0, missed = 0;
    for (float m : magnitudes)
        for (const auto& r : radii)
            for (int a = 0; a < 8; ++a)
                for (int nudge = -3; nudge <= 3; ++nudge) {
                    PhysicsWorld world;
                    const Vector2 at{m, -0.6f * m};
                    const float angle = 0.785398f * static_cast<float>(a) + 0.1f;
                    Vector2 other = at + Vector2{std::cos(angle), std::sin(angle)} * (r[0] + r[1]);
                    for (int i = 0; i < std::abs(nudge); ++i) {
                        const float away = nudge > 0 ? 1e30f : -1e30f;
                        other.x = std::nextafter(other.x, other.x > at.x ? away : -away);
                        other.y = std::nextafter(other.y, other.y > at.y ? away : -away);
                    }
                    ColliderPtr probe = world.CreateCircle(r[0], {at});
                    probe->layer = 1;  // the circle query below finds the target alone
                    ColliderPtr target = world.CreateCircle(r[1], {other});
                    const float dx = at.x - other.x, dy = at.y - other.y, sum = r[0] + r[1];
                    const bool exact = dx * dx + dy * dy <= sum * sum;
                    (exact ? found : missed)++;
                    const bool byCircle = !world.OverlapCircleAll(at, r[0], 1u << 0).empty();
                    const bool byCollider = !world.OverlapColliderAll(*probe).empty();
                    EXPECT_EQ(byCircle, exact)
                        << "at " << m << " radii " << r[0] << "," << r[1] << " turn " << a << " nudge " << nudge;
                    EXPECT_EQ(byCollider, exact) << "at " << m << " turn " << a << " nudge " << nudge;
                }
    // The cases straddle the touch: both answers occur.
    EXPECT_GT(found, 100);
    EXPECT_GT(missed, 100);

    // Boxes carry a skin of 0.01 each (Box2D's polygon radius): side by side, they touch while
    // their cores stand less than 0.02 apart.
    const struct {
        float gap;
        bool touch;
    } gaps[] = {{0.005f, true}, {0.0195f, true}, {0.0205f, false}, {0.04f, false}};
    for (float m : {0.3f, 180.0f})
        for (const auto& g : gaps) {
            PhysicsWorld world;
            ColliderPtr left = world.CreateBox({0.6f, 0.25f}, {{m, m}});
            ColliderPtr right = world.CreateBox({0.3f, 0.3f}, {{m + 0.45f + g.gap, m + 0.1f}});
            EXPECT_EQ(!world.OverlapColliderAll(*left).empty(), g.touch) << "at " << m << " gap " << g.gap;
        }
}

}  // namespace

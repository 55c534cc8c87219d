// Query cost of the engine's physics world beside the same query made directly on Box2D,
// with 300 and 1,000 colliders spread over a battlefield-sized area.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/PhysicsWorld.h"
#include "engine/Transform.h"

namespace {

// Two pairs of parallel arrays: bodies[i] goes with radius[i], and probes[i] with directions[i].
// Code that adds to one of a pair must add to the other.
struct Layout {
    std::vector<b2Vec2> bodies;
    std::vector<float> radius;
    std::vector<b2Vec2> probes;
    std::vector<b2Vec2> directions;
};

// The fixed seed gives the Box2D and engine arms the same layout for the same n. Probes are drawn
// after the bodies from the same generator, so 300 and 1,000 colliders get different probes, and
// reordering the draws changes every layout.
Layout MakeLayout(int n) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-4.5f, 4.5f), y(-8, 8), r(0.2f, 0.4f), a(0, 6.2831853f);
    Layout l;
    for (int i = 0; i < n; ++i) {
        l.bodies.push_back({x(rng), y(rng)});
        l.radius.push_back(r(rng));
    }
    for (int i = 0; i < 256; ++i) {
        l.probes.push_back({x(rng), y(rng)});
        float t = a(rng);
        // Cosine and sine of one angle give a unit vector, so a ray's length is set by its
        // multiplier alone.
        l.directions.push_back({std::cos(t), std::sin(t)});
    }
    return l;
}

struct Box2DWorld {
    b2World world{b2Vec2(0, 0)};
    explicit Box2DWorld(const Layout& l) {
        for (size_t i = 0; i < l.bodies.size(); ++i) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = l.bodies[i];
            b2Body* body = world.CreateBody(&def);
            b2CircleShape c;
            c.m_radius = l.radius[i];
            body->CreateFixture(&c, 0);
        }
        // A step of zero time moves nothing, but lets Box2D work off the pairs buffered by the new
        // fixtures before any timing starts.
        world.Step(0, 0, 0);
    }
};

struct EngineWorld {
    engine::PhysicsWorld world;
    std::vector<engine::ColliderPtr> colliders;
    explicit EngineWorld(const Layout& l) {
        for (size_t i = 0; i < l.bodies.size(); ++i)
            colliders.push_back(world.CreateCircle(l.radius[i], {{l.bodies[i].x, l.bodies[i].y}}));
        // Done once after the last circle is made, so this cost stays outside the timed queries.
        world.SyncTransforms();
    }
    // Releases the colliders while the world still exists. The member order gives the same result,
    // since colliders is declared after world; keep it that way.
    ~EngineWorld() { colliders.clear(); }
};

// Box2D directly: broad phase by AABB, exact test per candidate, every hit kept.
void BM_OverlapCircle_Box2D(benchmark::State& state) {
    Layout l = MakeLayout(static_cast<int>(state.range(0)));
    Box2DWorld w(l);
    b2CircleShape probe;
    probe.m_radius = 1;
    std::vector<b2Fixture*> hits;
    size_t i = 0, total = 0;
    for (auto _ : state) {
        b2Vec2 c = l.probes[i++ % l.probes.size()];
        b2Transform xf(c, b2Rot(0));
        struct Cb : b2QueryCallback {
            b2CircleShape* probe;
            b2Transform* xf;
            std::vector<b2Fixture*>* hits;
            bool ReportFixture(b2Fixture* f) override {
                // The broad phase only compares boxes, so a candidate can still miss. With the
                // probe at (0, 0), a circle of radius 0.2 at (1, 1) has a box that overlaps the
                // query box, yet its centre is 1.41 away and the radii sum to 1.2, so it is
                // dropped here.
                if (b2TestOverlap(probe, 0, f->GetShape(), 0, *xf, f->GetBody()->GetTransform())) hits->push_back(f);
                // True tells Box2D to go on with the query; false would stop it at the first
                // candidate.
                return true;
            }
        } cb;
        cb.probe = &probe;
        cb.xf = &xf;
        cb.hits = &hits;
        // Clearing keeps the vector's capacity, so allocations die out once the fullest probe has
        // been seen.
        hits.clear();
        b2AABB box;
        box.lowerBound = c - b2Vec2(1, 1);
        box.upperBound = c + b2Vec2(1, 1);
        w.world.QueryAABB(&cb, box);
        total += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    // Mean hits per query, which the engine arm reports too, so the two can be compared. The means
    // cover exactly the same probes only when both arms run whole rounds of 256.
    state.counters["hits/query"] = benchmark::Counter(static_cast<double>(total) / static_cast<double>(state.iterations()));
}

void BM_OverlapCircle_Engine(benchmark::State& state) {
    Layout l = MakeLayout(static_cast<int>(state.range(0)));
    EngineWorld w(l);
    // Allocated once, before the loop, so making this buffer is not part of the query's time.
    std::vector<engine::PhysicsCollider*> results(64);
    size_t i = 0, total = 0;
    for (auto _ : state) {
        b2Vec2 c = l.probes[i++ % l.probes.size()];
        int n = w.world.OverlapCircle({c.x, c.y}, 1, {}, results);
        total += static_cast<size_t>(n);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits/query"] = benchmark::Counter(static_cast<double>(total) / static_cast<double>(state.iterations()));
}

// Builds the world for the state's collider count and casts one ray of length 20 per iteration,
// from the layout's probe points in its directions.
template <class World, class CastFn>
void Rays(benchmark::State& state, CastFn cast) {
    Layout l = MakeLayout(static_cast<int>(state.range(0)));
    World w(l);
    size_t i = 0;
    for (auto _ : state) {
        b2Vec2 o = l.probes[i % l.probes.size()];
        // Only this line advances i, so the origin and the direction come from the same index.
        b2Vec2 d = l.directions[i++ % l.directions.size()];
        cast(w, o, d);
    }
}

void BM_RaycastAll_Box2D(benchmark::State& state) {
    struct Hit {
        b2Fixture* f;
        float fraction;
    };
    std::vector<Hit> hits;
    Rays<Box2DWorld>(state, [&](Box2DWorld& w, b2Vec2 o, b2Vec2 d) {
        struct Cb : b2RayCastCallback {
            std::vector<Hit>* hits;
            float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
                hits->push_back({f, fraction});
                // Returning 1 leaves the ray at full length, so fixtures behind this one are still
                // reported.
                return 1;
            }
        } cb;
        cb.hits = &hits;
        hits.clear();
        // The direction has length 1, so the ray is 20 long and a fraction of 0.25 means a hit 5
        // units from the origin.
        w.world.RayCast(&cb, o, o + 20 * d);
        // Box2D reports hits in the order its tree is walked, not by distance, so nearest-first
        // order needs this sort, and its cost counts in the timing.
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
        benchmark::DoNotOptimize(hits.data());
    });
}

void BM_RaycastAll_Engine(benchmark::State& state) {
    Rays<EngineWorld>(state, [](EngineWorld& w, b2Vec2 o, b2Vec2 d) {
        auto hits = w.world.RaycastAll({o.x, o.y}, {d.x, d.y}, 20);
        benchmark::DoNotOptimize(hits.data());
    });
}

// The nearest hit only: Box2D clips the ray at each hit.
void BM_RaycastClosest_Box2D(benchmark::State& state) {
    Rays<Box2DWorld>(state, [](Box2DWorld& w, b2Vec2 o, b2Vec2 d) {
        struct Cb : b2RayCastCallback {
            b2Fixture* best = nullptr;
            float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
                // Overwriting without a comparison is enough because the ray was cut at the
                // previous hit: after a hit at 0.5, one at 0.7 is out of reach and one at 0.3
                // replaces it. With no hit, best stays null.
                best = f;
                return fraction;
            }
        } cb;
        w.world.RayCast(&cb, o, o + 20 * d);
        benchmark::DoNotOptimize(cb.best);
    });
}

void BM_RaycastClosest_Engine(benchmark::State& state) {
    Rays<EngineWorld>(state, [](EngineWorld& w, b2Vec2 o, b2Vec2 d) {
        auto hit = w.world.Raycast({o.x, o.y}, {d.x, d.y}, 20);
        benchmark::DoNotOptimize(hit.collider);
    });
}

// The same circle query through collider components, which bring every collider to its
// transform before the query.
void BM_OverlapCircle_Components(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    Layout l = MakeLayout(static_cast<int>(state.range(0)));
    engine::LaunchOptions o;
    o.headless = true;
    o.frameTime = 1.0 / 60;
    // Made before the first game object and kept until the loop is done, since the objects and the
    // queries belong to its lifetime.
    auto app = std::make_unique<engine::Application>(o);
    for (size_t k = 0; k < l.bodies.size(); ++k) {
        auto* g = engine::GameObject::Create("unit");
        g->transform()->SetLocalPosition({l.bodies[k].x, l.bodies[k].y, 0});
        g->AddComponent<engine::CircleCollider2D>()->SetRadius(l.radius[k]);
    }
    std::vector<engine::Collider2D*> results(64);
    size_t i = 0;
    for (auto _ : state) {
        b2Vec2 c = l.probes[i++ % l.probes.size()];
        int n = engine::Physics2D::OverlapCircle({c.x, c.y}, 1, {}, results);
        benchmark::DoNotOptimize(n);
    }
    app.reset();
}

}  // namespace

// Each argument reaches its benchmark as state.range(0), the collider count. Keep the counts equal
// across the arms, or their times no longer compare.
BENCHMARK(BM_OverlapCircle_Box2D)->Arg(300)->Arg(1000);
BENCHMARK(BM_OverlapCircle_Engine)->Arg(300)->Arg(1000);
BENCHMARK(BM_RaycastAll_Box2D)->Arg(300)->Arg(1000);
BENCHMARK(BM_RaycastAll_Engine)->Arg(300)->Arg(1000);
BENCHMARK(BM_RaycastClosest_Box2D)->Arg(300)->Arg(1000);
BENCHMARK(BM_RaycastClosest_Engine)->Arg(300)->Arg(1000);
BENCHMARK(BM_OverlapCircle_Components)->Arg(300)->Arg(1000);

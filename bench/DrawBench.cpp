// A frame of 1,000 sprites drawn by the headless software backend.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/GraphicsSystem.h"
#include "engine/Log.h"
#include "engine/RenderComponents.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"

namespace {

void BM_SoftwareFrame_Sprites(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::LaunchOptions o;
    o.headless = true;
    o.frameTime = 1.0 / 60;
    auto app = std::make_unique<engine::Application>(o);
    engine::GraphicsSystem gfx({true, 540, 960, "bench", ""});
    auto* cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    cam->gameObject()->SetTag("MainCamera");
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-2.8f, 2.8f), y(-5, 5);
    engine::SpritePtr sprites[4] = {
        engine::PlaceholderArt::MakeSprite("Assets/Prefab/Game/Unit/m1.prefab", 48, 48),
        engine::PlaceholderArt::MakeSprite("Assets/Prefab/Game/Unit/m2.prefab", 48, 48),
        engine::PlaceholderArt::MakeSprite("Assets/Prefab/Game/Bullet/arrow.prefab", 32, 32),
        engine::PlaceholderArt::MakeSprite("Assets/Prefab/Game/Prop/door.prefab", 64, 64),
    };
    for (int i = 0; i < state.range(0); ++i) {
        auto* g = engine::GameObject::Create("s");
        float py = y(rng);
        g->transform()->SetLocalPosition({x(rng), py, py});
        auto* sr = g->AddComponent<engine::SpriteRenderer>();
        sr->sprite = sprites[i % 4];
        sr->flipX = i % 3 == 0;
    }
    for (auto _ : state) {
        gfx.DrawFrame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    app.reset();
}

}  // namespace

BENCHMARK(BM_SoftwareFrame_Sprites)->Arg(1000)->Unit(benchmark::kMillisecond);

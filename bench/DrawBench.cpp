// Drawing headless at 540 × 960 through the software backend.
//
// BM_FrameDrawRatio/<screen>: a screen of the real game drawn whole (the cost of every frame
// that changed), the same frame drawn with the renderer's shortcuts off (every call blended as
// it comes, as the renderer drew before), and the bare SDL fill of the same rectangles, in turn
// in one loop so that machine noise hits them alike. "ratio" is the frame over the bare fill.
// Goal for the home frame: at most 2 ms.
// BM_IdleHomeFrame: a frame-loop frame of the home screen left alone, as an idle player's
// machine runs it; "core_at_60fps" is the share of one core it takes at 60 frames a second.
// BM_SoftwareFrame_Sprites: 1,000 sprites of placeholder art.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "battle/BattleRoot.h"
#include "bench/BenchGame.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/GraphicsSystem.h"
#include "engine/Log.h"
#include "engine/RenderComponents.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/ui/UISystem.h"
#include "ui/GameRoot.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Notes the rectangle every call covers, drawing nothing.
class RectangleRecorder final : public engine::Renderer {
public:
    struct Area {
        SDL_Rect rect;
        engine::Color color;
    };
    std::vector<Area> areas;

    int Width() const override { return 540; }
    int Height() const override { return 960; }
    int OutputWidth() const override { return 540; }
    int OutputHeight() const override { return 960; }
    bool Headless() const override { return true; }
    engine::TexturePtr CreateTexture(const engine::Image& image) override {
        return std::make_shared<Sized>(image.width, image.height);
    }
    engine::TexturePtr CreateRenderTarget(int width, int height) override {
        return std::make_shared<Sized>(width, height);
    }
    void SetTarget(const engine::TexturePtr&) override {}
    void Clear(engine::Color color) override { Note({0, 0, 540, 960}, color); }
    void SetClip(std::optional<engine::RectF>) override {}
    void DrawTexture(const engine::Texture&, engine::RectF, engine::RectF dst, float, engine::Flip,
                     engine::Color tint) override {
        Note(dst, tint);
    }
    void FillRect(engine::RectF rect, engine::Color color) override { Note(rect, color); }
    void DrawRect(engine::RectF rect, engine::Color color) override { Note(rect, color); }
    void DrawTriangles(const std::vector<engine::Vertex>& vertices, const engine::Texture*) override {
        if (vertices.empty()) return;
        float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        for (const auto& v : vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        Note({x0, y0, x1 - x0, y1 - y0}, vertices[0].color);
    }
    engine::Image ReadPixels() override { return {}; }
    void Present() override {}
    void Resize(int, int) override {}

private:
    struct Sized final : engine::Texture {
        Sized(int w, int h) {
            width_ = w;
            height_ = h;
        }
    };
    void Note(engine::RectF r, engine::Color c) {
        SDL_Rect frame{0, 0, 540, 960}, rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                                            static_cast<int>(r.h)},
            cut{};
        if (SDL_IntersectRect(&frame, &rect, &cut)) areas.push_back({cut, c});
    }
};

// What the display draws in a frame (the cameras, then the UI overlay the executable adds),
// drawn onto the recorder.
std::vector<RectangleRecorder::Area> FrameAreas() {
    RectangleRecorder recorder;
    recorder.Clear(engine::Color::Black());
    for (engine::Camera* c : engine::Camera::allCameras())
        if (!c->targetTexture) engine::GraphicsSystem::DrawCamera(recorder, *c);
    engine::UISystem::DrawCanvases(recorder);
    return recorder.areas;
}

void OpenHome(BenchGame&) {}

// Stage 1 from the home screens, as its button starts it, drawn once its board waits in the
// edit phase (time stands still there, so every timed frame is the same picture).
void OpenBattle(BenchGame& game) {
    GameRoot* root = GameRoot::Instance();
    if (!root) return;
    if (auto* ui = UIManager::Instance()) {
        for (const std::string& name : ui->GetAllUI())
            if (name != "UIGame" && name != "UIEdit") ui->CloseUI(name);
    }
    root->LoadGame(1, 0);
    for (int i = 0; i < 600; ++i) {
        auto* ui = UIManager::Instance();
        if (root->isGaming && BattleRoot::Current().boardController && ui && ui->GetUI("UIEdit")) break;
        game.Step();
    }
    for (int i = 0; i < 30; ++i) game.Step();  // the board's entry tweens end
}

void BM_FrameDrawRatio(benchmark::State& state, void (*open)(BenchGame&)) {
    BenchGame game;
    if (!game.home()) {
        state.SkipWithError("the home screens did not open");
        return;
    }
    open(game);
    engine::GraphicsSystem& display = game.display();
    engine::Renderer& renderer = *display.renderer();
    const auto areas = FrameAreas();
    SDL_Surface* bare = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    std::vector<Uint32> colours;
    for (const auto& a : areas) colours.push_back(SDL_MapRGBA(bare->format, a.color.r, a.color.g, a.color.b, 255));
    // Pictures, texts and the copies kept of scaled pictures (made at a size's second drawing)
    // made before timing.
    display.DrawFrame();
    display.DrawFrame();
    double frame = 0, blended = 0, fill = 0;
    const engine::RenderStats before = renderer.Stats();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        display.DrawFrame();
        auto t1 = std::chrono::steady_clock::now();
        renderer.SetShortcuts(false);
        display.DrawFrame();
        renderer.SetShortcuts(true);
        auto t2 = std::chrono::steady_clock::now();
        for (size_t i = 0; i < areas.size(); ++i) SDL_FillRect(bare, &areas[i].rect, colours[i]);
        benchmark::ClobberMemory();
        auto t3 = std::chrono::steady_clock::now();
        frame += Seconds(t1 - t0);
        blended += Seconds(t2 - t1);
        fill += Seconds(t3 - t2);
    }
    const engine::RenderStats after = renderer.Stats();
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frame * 1000 / n;
    state.counters["blended_ms"] = blended * 1000 / n;
    state.counters["bare_fill_ms"] = fill * 1000 / n;
    state.counters["ratio"] = frame / fill;
    state.counters["calls"] = static_cast<double>(areas.size());
    // Over both kinds of frame; the blended one skips nothing.
    state.counters["culled"] = static_cast<double>(after.culled - before.culled) / n;
    SDL_FreeSurface(bare);
}
BENCHMARK_CAPTURE(BM_FrameDrawRatio, home, &OpenHome)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameDrawRatio, battle, &OpenBattle)->Unit(benchmark::kMillisecond);

// Counters: CPU per idle frame, as the frame loop runs it and with every frame drawn (as before
// unchanged frames were kept), and the share of a core each takes at 60 frames a second. One
// iteration is a second of each, in turn.
void BM_IdleHomeFrame(benchmark::State& state) {
    BenchGame game;
    if (!game.home()) {
        state.SkipWithError("the home screens did not open");
        return;
    }
    engine::Renderer& renderer = *game.display().renderer();
    // A new player's home greets them with a line typed out letter by letter: idle means after
    // it, once a second of frames in a row is kept (within a minute of frames).
    for (int frame = 0, still = 0; frame < 3600 && still < 60; ++frame) {
        const uint64_t kept = renderer.Stats().framesKept;
        game.Step();
        still = renderer.Stats().framesKept > kept ? still + 1 : 0;
    }
    constexpr int kFrames = 60;
    double idle = 0, drawn = 0;
    const uint64_t keptBefore = renderer.Stats().framesKept;
    for (auto _ : state) {
        // The first frame after those drawn the old way is drawn again: untimed.
        game.Step();
        double t0 = CpuSeconds();
        for (int i = 0; i < kFrames; ++i) game.Step();
        double t1 = CpuSeconds();
        renderer.SetShortcuts(false);
        for (int i = 0; i < kFrames; ++i) game.Step();
        renderer.SetShortcuts(true);
        double t2 = CpuSeconds();
        idle += t1 - t0;
        drawn += t2 - t1;
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    if (static_cast<double>(renderer.Stats().framesKept - keptBefore) < frames)
        state.SkipWithError("idle frames were drawn");
    state.counters["idle_ms"] = idle * 1000 / frames;
    state.counters["drawn_ms"] = drawn * 1000 / frames;
    state.counters["core_at_60fps"] = idle / frames * 60;
    state.counters["drawn_core_at_60fps"] = drawn / frames * 60;
}
BENCHMARK(BM_IdleHomeFrame)->Unit(benchmark::kMillisecond)->Iterations(4);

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

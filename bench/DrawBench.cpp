// Drawing headless at 540 × 960 through the software backend.
//
// BM_FrameDrawRatio/<screen>: a screen of the real game drawn whole (the cost of every frame
// that changed), the same frame drawn with the renderer's shortcuts off (every call blended as
// it comes, as the renderer drew before), and the baseline: the same calls (the same textured,
// tinted, blended quads, texts and fills, kept from one frame) drawn straight onto the same
// renderer, without the game's walk over its cameras, renderers and UI, in turn in one loop so
// that machine noise hits them alike. "ratio" is the frame over that: the walk's share.
// Goal for the home frame: at most 2 ms.
// BM_IdleHomeFrame: a frame-loop frame of the home screen left alone, as an idle player's
// machine runs it; "core_at_60fps" is the share of one core it takes at 60 frames a second.
// BM_SoftwareFrame_Sprites: 1,000 sprites of placeholder art.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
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

// Passes every call on to the renderer it wraps and keeps it, so that the frame can be drawn
// again straight from the list. The pictures and texts are made for this wrapper (their caches
// follow the renderer they are drawn with) and kept alive by it, so the list stays drawable
// after the game's own frames have made theirs again.
class CallRecorder final : public engine::Renderer {
public:
    struct Call {
        enum Kind { Target, Clear, Clip, Texture, Fill, Outline, Triangles } kind;
        const engine::Texture* texture = nullptr;
        engine::TexturePtr target;
        engine::RectF src{}, dst{};
        float rotation = 0;
        engine::Flip flip = engine::Flip::None;
        engine::Color color;
        std::optional<engine::RectF> clip;
        std::vector<engine::Vertex> vertices;
    };
    std::vector<Call> calls;

    explicit CallRecorder(engine::Renderer& to) : to_(to) {}
    int Width() const override { return to_.Width(); }
    int Height() const override { return to_.Height(); }
    int OutputWidth() const override { return to_.OutputWidth(); }
    int OutputHeight() const override { return to_.OutputHeight(); }
    bool Headless() const override { return to_.Headless(); }
    engine::TexturePtr CreateTexture(const engine::Image& image) override {
        return made_.emplace_back(to_.CreateTexture(image));
    }
    engine::TexturePtr CreateRenderTarget(int width, int height) override {
        return made_.emplace_back(to_.CreateRenderTarget(width, height));
    }
    void SetTarget(const engine::TexturePtr& target) override {
        calls.push_back({.kind = Call::Target, .target = target});
        to_.SetTarget(target);
    }
    void Clear(engine::Color color) override {
        calls.push_back({.kind = Call::Clear, .color = color});
        to_.Clear(color);
    }
    void SetClip(std::optional<engine::RectF> clip) override {
        calls.push_back({.kind = Call::Clip, .clip = clip});
        to_.SetClip(clip);
    }
    void DrawTexture(const engine::Texture& texture, engine::RectF src, engine::RectF dst, float rotation,
                     engine::Flip flip, engine::Color tint) override {
        calls.push_back({.kind = Call::Texture,
                         .texture = &texture,
                         .src = src,
                         .dst = dst,
                         .rotation = rotation,
                         .flip = flip,
                         .color = tint});
        to_.DrawTexture(texture, src, dst, rotation, flip, tint);
    }
    void FillRect(engine::RectF rect, engine::Color color) override {
        calls.push_back({.kind = Call::Fill, .dst = rect, .color = color});
        to_.FillRect(rect, color);
    }
    void DrawRect(engine::RectF rect, engine::Color color) override {
        calls.push_back({.kind = Call::Outline, .dst = rect, .color = color});
        to_.DrawRect(rect, color);
    }
    void DrawTriangles(const std::vector<engine::Vertex>& vertices, const engine::Texture* texture) override {
        calls.push_back({.kind = Call::Triangles, .texture = texture, .vertices = vertices});
        to_.DrawTriangles(vertices, texture);
    }
    engine::Image ReadPixels() override { return to_.ReadPixels(); }
    void Present() override {}
    void Flush() override { to_.Flush(); }
    void Resize(int, int) override {}

    // The kept calls drawn again onto the renderer, as they came.
    void Replay() const {
        engine::Renderer& r = to_;
        for (const Call& c : calls) {
            switch (c.kind) {
                case Call::Target: r.SetTarget(c.target); break;
                case Call::Clear: r.Clear(c.color); break;
                case Call::Clip: r.SetClip(c.clip); break;
                case Call::Texture: r.DrawTexture(*c.texture, c.src, c.dst, c.rotation, c.flip, c.color); break;
                case Call::Fill: r.FillRect(c.dst, c.color); break;
                case Call::Outline: r.DrawRect(c.dst, c.color); break;
                case Call::Triangles: r.DrawTriangles(c.vertices, c.texture); break;
            }
        }
        r.SetTarget(nullptr);
        r.Flush();
    }
    std::size_t Count(Call::Kind kind) const {
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [kind](const Call& c) { return c.kind == kind; }));
    }

private:
    engine::Renderer& to_;
    std::vector<engine::TexturePtr> made_;
};

// A frame as the display draws it (the render-texture cameras, the screen's cameras, then the UI
// overlay the executable adds), kept call by call.
void RecordFrame(CallRecorder& recorder) {
    const auto cameras = engine::Camera::allCameras();
    for (engine::Camera* c : cameras) {
        if (!c->targetTexture) continue;
        if (engine::TexturePtr t = c->targetTexture->TextureFor(recorder)) {
            recorder.SetTarget(t);
            engine::GraphicsSystem::DrawCamera(recorder, *c);
        }
    }
    recorder.SetTarget(nullptr);
    recorder.Clear(engine::Color::Black());
    for (engine::Camera* c : cameras)
        if (!c->targetTexture) engine::GraphicsSystem::DrawCamera(recorder, *c);
    engine::UISystem::DrawCanvases(recorder);
    recorder.Flush();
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
        if (root->State().isGaming && BattleRoot::Current().boardController && ui && ui->GetUI("UIEdit")) break;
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
    CallRecorder recorder(renderer);
    RecordFrame(recorder);
    // Pictures, texts and the copies kept of scaled pictures (made at a size's second drawing)
    // made before timing, for the game's frame and for the list alike.
    for (int i = 0; i < 2; ++i) {
        display.DrawFrame();
        recorder.Replay();
    }
    // The baseline must draw the very picture the frame does.
    display.DrawFrame();
    const engine::Image drawn = renderer.ReadPixels();
    renderer.Clear(engine::Color{255, 0, 255, 255});  // so that a call the list lacks shows
    renderer.Flush();
    recorder.Replay();
    if (renderer.ReadPixels().rgba != drawn.rgba) {
        state.SkipWithError("the kept calls draw another picture");
        return;
    }
    double frame = 0, blended = 0, replay = 0;
    const engine::RenderStats before = renderer.Stats();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        display.DrawFrame();
        auto t1 = std::chrono::steady_clock::now();
        renderer.SetShortcuts(false);
        display.DrawFrame();
        renderer.SetShortcuts(true);
        auto t2 = std::chrono::steady_clock::now();
        recorder.Replay();
        auto t3 = std::chrono::steady_clock::now();
        frame += Seconds(t1 - t0);
        blended += Seconds(t2 - t1);
        replay += Seconds(t3 - t2);
    }
    const engine::RenderStats after = renderer.Stats();
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frame * 1000 / n;
    state.counters["blended_ms"] = blended * 1000 / n;
    state.counters["calls_only_ms"] = replay * 1000 / n;
    state.counters["ratio"] = frame / replay;
    state.counters["calls"] = static_cast<double>(recorder.calls.size());
    state.counters["textured"] = static_cast<double>(recorder.Count(CallRecorder::Call::Texture) +
                                                     recorder.Count(CallRecorder::Call::Triangles));
    // Over all three kinds of frame; the blended one skips nothing.
    state.counters["culled"] = static_cast<double>(after.culled - before.culled) / n;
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

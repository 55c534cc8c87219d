// The software renderer's shortcuts against its plain path: opaque work drawn without
// blending, hidden work skipped and like fills batched must leave every pixel as blending
// each call as it comes would.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Renderer.h"
#include "engine/TextRenderer.h"

using namespace engine;

namespace {

struct Pictures {
    TexturePtr opaque, translucent, turnedOpaque, turnedTranslucent, clipped, panel, target, second;
};
void DrawMixedPass(Renderer& r, const Pictures& p);

// Every kind of call the game makes, at whole, fractional, negative and off-edge places, with
// opaque and translucent colours, pictures and tints, under clips and into a render target.
// Drawn `passes` times over (each pass clears first): pictures drawn again at a size come from
// copies kept of that size, but for the translucent picture's last size (one more than it keeps).

void DrawMixedScene(Renderer& r, int passes = 1) {
    Image solid(12, 8, {40, 160, 90, 255});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; x += 3) solid.Set(x, y, {220, 200, 30, 255});  // stripes show sampling
    Image fading(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            fading.Set(x, y, {static_cast<uint8_t>(x * 16), 90, static_cast<uint8_t>(y * 16), static_cast<uint8_t>(x * 17)});
    // Pictures of their own where one picture would be drawn at more sizes than it keeps copies of.
    Pictures p{r.CreateTexture(solid),       r.CreateTexture(fading),     r.CreateTexture(solid),
               r.CreateTexture(fading),      r.CreateTexture(fading),     r.CreateTexture(solid),
               r.CreateRenderTarget(32, 32), r.CreateRenderTarget(24, 24)};
    for (int pass = 0; pass < passes; ++pass) DrawMixedPass(r, p);
}

void DrawMixedPass(Renderer& r, const Pictures& p) {
    const TexturePtr &opaque = p.opaque, &translucent = p.translucent, &target = p.target, &second = p.second;
    r.Clear({20, 24, 32, 255});
    // Fills: whole, fractional, negative, off the edge, thin, covered, partly covered.
    r.FillRect({4, 4, 50, 30}, {200, 40, 40, 255});
    r.FillRect({10.3f, 40.7f, 20.5f, 10.4f}, {40, 200, 40, 255});
    r.FillRect({-5.5f, -3.2f, 12.6f, 9.9f}, {40, 40, 200, 255});
    r.FillRect({190.6f, 150.2f, 30, 30}, {250, 250, 250, 255});
    r.FillRect({60.2f, 4, 0.4f, 30}, {250, 250, 0, 255});
    r.FillRect({8, 8, 10, 10}, {10, 10, 10, 255});  // covered by the next
    r.FillRect({6, 6, 20, 20}, {120, 60, 200, 255});
    r.FillRect({30, 10, 20, 20}, {60, 120, 200, 255});  // partly covered by the next
    r.FillRect({40, 15, 20, 20}, {200, 120, 60, 255});
    r.FillRect({20, 20, 40, 20}, {255, 255, 255, 100});
    r.FillRect({70, 4, 30, 30}, {0, 255, 128, 1});
    r.FillRect({72, 6, 10, 10}, {90, 90, 90, 255});
    r.FillRect({74, 8, 10, 10}, {90, 90, 90, 255});  // same colour: batched
    r.DrawRect({100.5f, 4.5f, 20, 15}, {255, 0, 255, 255});
    r.DrawRect({102, 6, 16, 11}, {255, 0, 255, 128});

    // Pictures: placed, moved by fractions, scaled up and down, tinted, faded, flipped, turned,
    // cut from their source, off the edge.
    for (const TexturePtr& t : {opaque, translucent}) {
        const bool solid = t == opaque;
        float y = solid ? 60 : 110;
        r.DrawTexture(*t, {}, {4, y, 12, 8});
        r.DrawTexture(*t, {}, {20.4f, y + 0.6f, 12, 8});
        r.DrawTexture(*t, {}, {36, y, 30, 21});
        r.DrawTexture(*t, {}, {70, y, 7, 5});
        r.DrawTexture(*t, {}, {80, y, 12, 8}, 0, Flip::None, {200, 100, 50, 255});
        r.DrawTexture(*t, {}, {96, y, 24, 16}, 0, Flip::None, {255, 255, 255, 128});
        r.DrawTexture(*t, {}, {124, y, 12, 8}, 0, Flip::Horizontal);
        r.DrawTexture(*t, {}, {140, y, 16, 12}, 30);
        r.DrawTexture(*t, {3, 2, 5, 4}, {160, y, 15, 12});
        r.DrawTexture(*t, {}, {-6, y + 30, 20, 14});
        r.DrawTexture(*t, {}, {188, y + 30, 24, 16});
        // Tinted past the edge (a picture with copies to spare).
        r.DrawTexture(solid ? *p.panel : *p.clipped, {}, {-8, y + 46, 30, 12}, 0, Flip::None,
                      {120, 200, 90, solid ? uint8_t(255) : uint8_t(200)});
        r.DrawTexture(*t, {}, {181, y + 1, 10, 6});  // under the next when opaque
        r.DrawTexture(*t, {}, {180, y, 12, 8});
        // Turned and mirrored: at its own size, at fractional and negative places, tinted and
        // faded, cut from its source, a whole turn, across the edges.
        const Texture& u = solid ? *p.turnedOpaque : *p.turnedTranslucent;
        r.DrawTexture(u, {}, {4, y + 16, float(u.Width()), float(u.Height())}, 45);
        r.DrawTexture(u, {}, {24.6f, y + 16.3f, 13.5f, 9.25f}, -17.5f, Flip::Vertical);
        r.DrawTexture(u, {}, {44, y + 16, float(u.Width()), float(u.Height())}, 0, Flip::Both);
        r.DrawTexture(u, {}, {-4.5f, y + 34.5f, 14, 10}, 100, Flip::None, {90, 200, 255, 170});
        r.DrawTexture(u, {2, 1, 7, 6}, {60.2f, y + 30, 21, 18}, 200);
        r.DrawTexture(u, {}, {84, y + 30, 14, 9}, 360);
        r.DrawTexture(u, {}, {190.5f, y + 40, 20, 14}, 33, Flip::Horizontal, {255, 255, 255, 90});
    }
    r.DrawNineSlice(*p.panel, {}, {3, 3, 3, 3}, {100, 36, 50, 20});

    // Triangles, plain and textured, and shapes built on them.
    r.DrawTriangles({{{130, 4}, {255, 128, 0, 255}, {}}, {{160, 4}, {0, 128, 255, 255}, {}}, {{145, 30}, {0, 255, 0, 180}, {}}});
    r.DrawTriangles({{{164, 4}, Color::White(), {0, 0}}, {{196, 4}, Color::White(), {1, 0}},
                     {{164, 30}, Color::White(), {0, 1}}, {{196, 4}, Color::White(), {1, 0}},
                     {{196, 30}, Color::White(), {1, 1}}, {{164, 30}, Color::White(), {0, 1}}},
                    opaque.get());
    r.FillCircle({30, 150}, 9.5f, {255, 200, 0, 255});
    r.DrawLine({50, 140}, {90, 155}, 3, {0, 200, 255, 200});

    // Clipped: inside, across and wholly outside the clip.
    r.SetClip(RectF{100.5f, 140.25f, 40.5f, 14.5f});
    r.FillRect({90, 130, 60, 40}, {180, 30, 90, 255});
    r.DrawTexture(*opaque, {}, {110, 135, 24, 16});
    r.DrawTexture(*translucent, {}, {120, 145, 16, 16});
    r.DrawTexture(*p.clipped, {}, {104, 142, 19, 11});      // wholly inside the clip
    r.DrawTexture(*p.clipped, {}, {126, 138, 18, 18}, 20);  // turned across it
    r.FillRect({2, 2, 30, 30}, {255, 0, 0, 255});
    r.DrawTexture(*opaque, {}, {0, 0, 40, 40});
    r.SetClip(RectF{60, 40, 0, 30});  // a mask folded to nothing
    r.FillRect({50, 30, 40, 40}, {255, 0, 0, 255});
    r.SetClip(std::nullopt);

    // A render target cleared to nothing, drawn into, then shown translucently.
    r.SetTarget(target);
    r.Clear({0, 0, 0, 0});
    r.FillRect({2, 2, 20, 20}, {255, 255, 0, 255});
    r.FillRect({12, 12, 18, 18}, {0, 255, 255, 140});
    r.DrawTexture(*opaque, {}, {4, 20, 12, 8});
    r.SetTarget(nullptr);
    r.DrawTexture(*target, {}, {150, 120, 32, 32});
    r.DrawTexture(*target, {}, {150, 100, 16, 16}, 0, Flip::None, {255, 255, 255, 160});

    // The frame's clip outlasts a turn on a render target, whose own clip starts afresh; a
    // clear ignores any clip.
    r.SetClip(RectF{170, 130, 20, 20});
    r.SetTarget(second);
    r.FillRect({0, 0, 24, 24}, {255, 0, 0, 255});
    r.SetClip(RectF{4, 4, 8, 8});
    r.SetTarget(second);
    r.Clear({0, 0, 255, 200});
    r.FillRect({0, 0, 24, 24}, {0, 255, 0, 255});
    r.SetTarget(nullptr);
    r.DrawTexture(*second, {}, {160, 120, 40, 40});
    r.SetClip(std::nullopt);

    TextStyle style = TextStyle::Preset("Outline", 14);
    TextRenderer::Shared().Draw(r, "Hold 守住", style, {4, 136, 80, 20});
}

bool SamePixels(const Image& a, const Image& b, std::string& where) {
    if (a.width != b.width || a.height != b.height) {
        where = "sizes differ";
        return false;
    }
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                Color p = a.At(x, y), q = b.At(x, y);
                where = "first difference at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                        std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
                        std::to_string(p.a) + " against " + std::to_string(q.r) + "," + std::to_string(q.g) + "," +
                        std::to_string(q.b) + "," + std::to_string(q.a);
                return false;
            }
    return true;
}

Image DrawScene(bool shortcuts, RenderStats* stats = nullptr) {
    auto r = CreateSoftwareRenderer(200, 160);
    if (!r) return {};
    r->SetShortcuts(shortcuts);
    DrawMixedScene(*r, shortcuts ? 3 : 1);
    Image img = r->ReadPixels();
    if (stats) *stats = r->Stats();
    return img;
}

TEST(SoftwareRendererTest, ShortcutsLeaveEveryPixelAsThePlainPath) {
    RenderStats plainStats, fastStats;
    Image plain = DrawScene(false, &plainStats);
    Image fast = DrawScene(true, &fastStats);
    ASSERT_FALSE(plain.Empty());
    EXPECT_EQ(plainStats.culled, 0u);
    EXPECT_EQ(plainStats.batches, plainStats.calls);
    // The scene leaves each shortcut something to do.
    EXPECT_GE(fastStats.culled, 5u);
    EXPECT_LT(fastStats.batches + fastStats.culled, fastStats.calls);
    fast.SavePng((std::filesystem::path(testing::TempDir()) / "keepline_renderer_scene.png").string());  // to look at
    std::string where;
    EXPECT_TRUE(SamePixels(plain, fast, where)) << where;
}

TEST(SoftwareRendererTest, WorkWhollyUnderOpaqueWorkIsSkippedAndPartlyHiddenWorkIsNot) {
    auto r = CreateSoftwareRenderer(100, 100);
    ASSERT_TRUE(r);
    struct Case {
        const char* what;
        std::function<void(Renderer&)> draw;
        uint64_t culled;
    };
    Image opaqueImage(10, 10, {9, 9, 9, 255}), glassImage(10, 10, {9, 9, 9, 254});
    TexturePtr opaque = r->CreateTexture(opaqueImage), glass = r->CreateTexture(glassImage);
    const Case cases[] = {
        {"the clear under a full-frame panel", [](Renderer& q) { q.FillRect({0, 0, 100, 100}, {1, 2, 3, 255}); }, 1},
        {"a panel under a larger one",
         [](Renderer& q) {
             q.FillRect({10, 10, 20, 20}, {200, 0, 0, 255});
             q.FillRect({5, 5, 40, 40}, {0, 200, 0, 255});
         },
         1},
        {"a panel partly under another",
         [](Renderer& q) {
             q.FillRect({10, 10, 20, 20}, {200, 0, 0, 255});
             q.FillRect({15, 5, 40, 40}, {0, 200, 0, 255});
         },
         0},
        {"a panel under a translucent one",
         [](Renderer& q) {
             q.FillRect({10, 10, 20, 20}, {200, 0, 0, 255});
             q.FillRect({5, 5, 40, 40}, {0, 200, 0, 254});
         },
         0},
        {"a picture under an opaque picture", [&](Renderer& q) {
             q.DrawTexture(*glass, {}, {12, 12, 8, 8});
             q.DrawTexture(*opaque, {}, {10, 10, 10, 10});
         },
         1},
        {"a picture under a picture with a translucent pixel", [&](Renderer& q) {
             q.DrawTexture(*opaque, {}, {12, 12, 8, 8});
             q.DrawTexture(*glass, {}, {10, 10, 10, 10});
         },
         0},
        {"a panel outside the clip",
         [](Renderer& q) {
             q.SetClip(RectF{0, 0, 10, 10});
             q.FillRect({20, 20, 20, 20}, {200, 0, 0, 255});
             q.SetClip(std::nullopt);
         },
         1},
        {"a panel off the frame", [](Renderer& q) { q.FillRect({100, 20, 20, 20}, {200, 0, 0, 255}); }, 1},
    };
    for (const Case& c : cases) {
        r->SetShortcuts(false);
        r->Clear({50, 50, 50, 255});
        c.draw(*r);
        Image plain = r->ReadPixels();
        r->SetShortcuts(true);
        r->Clear({50, 50, 50, 255});
        const uint64_t before = r->Stats().culled;
        c.draw(*r);
        Image fast = r->ReadPixels();
        EXPECT_EQ(r->Stats().culled - before, c.culled) << c.what;
        std::string where;
        EXPECT_TRUE(SamePixels(plain, fast, where)) << c.what << ": " << where;
    }
}

// A picture let go while its drawing is still queued is drawn first, from its kept copies too.
TEST(SoftwareRendererTest, APictureLetGoWhileQueuedIsDrawnFirst) {
    Image fading(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) fading.Set(x, y, {200, static_cast<uint8_t>(y * 16), 40, static_cast<uint8_t>(x * 16 + 8)});
    auto draw = [&](bool shortcuts) {
        auto r = CreateSoftwareRenderer(64, 48);
        if (!r) return Image();
        r->SetShortcuts(shortcuts);
        TexturePtr picture = r->CreateTexture(fading);
        for (int i = 0; i < 3; ++i) {  // kept by the second
            r->Clear({30, 30, 60, 255});
            r->DrawTexture(*picture, {}, {3, 5, 40, 30});
            r->DrawTexture(*picture, {}, {30, 10, 20, 20}, 25);
            if (i < 2) r->Flush();
        }
        picture.reset();
        return r->ReadPixels();
    };
    Image plain = draw(false), fast = draw(true);
    ASSERT_FALSE(plain.Empty());
    std::string where;
    EXPECT_TRUE(SamePixels(plain, fast, where)) << where;
}

}  // namespace

namespace {

// Frame-loop frames: one that repeats the last is kept; anything that could make drawing it
// again change a pixel draws it.
TEST(SoftwareRendererTest, AFrameIsKeptOnlyWhenDrawingItAgainCouldChangeNothing) {
    auto r = CreateSoftwareRenderer(60, 40);
    ASSERT_TRUE(r);
    Image redImage(4, 4, {255, 0, 0, 255}), blueImage(4, 4, {0, 0, 255, 255});
    TexturePtr picture = r->CreateTexture(redImage);
    TexturePtr target = r->CreateRenderTarget(8, 8);
    Color panel{0, 128, 0, 255};
    bool clearFirst = true, clearTarget = true, readInBetween = false;
    auto frame = [&] {
        r->BeginFrame();
        r->SetTarget(target);
        if (clearTarget) r->Clear({0, 0, 0, 0});
        r->FillRect({0, 0, 4, 4}, {255, 255, 255, 100});
        r->SetTarget(nullptr);
        if (clearFirst) r->Clear(Color::Black());
        r->FillRect({5, 5, 20, 20}, panel);
        r->FillRect({0, 0, 60, 10}, {255, 255, 255, 60});
        r->DrawTexture(*picture, {}, {30, 20, 8, 8});
        if (readInBetween) {
            EXPECT_EQ(r->ReadPixels().At(10, 15), panel);
        }
        r->DrawTexture(*target, {}, {40, 20, 16, 16});
        return r->EndFrame();
    };
    EXPECT_TRUE(frame());
    Image first = r->ReadPixels();
    EXPECT_FALSE(frame()) << "the same frame again";
    EXPECT_FALSE(frame());
    EXPECT_EQ(r->Stats().framesKept, 2u);
    std::string where;
    EXPECT_TRUE(SamePixels(first, r->ReadPixels(), where)) << where;

    panel = {0, 200, 0, 255};
    EXPECT_TRUE(frame()) << "a colour changed";
    EXPECT_EQ(r->ReadPixels().At(10, 15), panel);
    EXPECT_FALSE(frame());

    // A picture made anew, even where the old one lay in memory, is a change.
    picture.reset();
    picture = r->CreateTexture(blueImage);
    EXPECT_TRUE(frame()) << "a new picture";
    EXPECT_EQ(r->ReadPixels().At(32, 22), (Color{0, 0, 255, 255}));

    // Drawn between frames, the frame no longer holds what the last frame left.
    r->FillRect({0, 30, 60, 10}, {255, 0, 255, 255});
    r->Present();
    EXPECT_TRUE(frame()) << "drawn on between frames";
    EXPECT_FALSE(frame());

    // A target not cleared first gathers what is drawn on it: every frame draws.
    clearTarget = false;
    EXPECT_TRUE(frame());
    EXPECT_TRUE(frame()) << "a render target drawn on without a clear";
    clearTarget = true;
    clearFirst = false;
    EXPECT_TRUE(frame());
    EXPECT_TRUE(frame()) << "the frame drawn on without a clear";
    clearFirst = true;
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());

    // Read in the middle, a frame is drawn so far and then to its end.
    readInBetween = true;
    EXPECT_TRUE(frame());
    EXPECT_TRUE(frame()) << "read in the middle";
}

}  // namespace

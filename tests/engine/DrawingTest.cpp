// Drawing through the software renderer: cameras, sprites, tiles, lines, text and screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <unistd.h>

#include "WorldFixture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/GraphicsSystem.h"
#include "engine/RenderComponents.h"
#include "engine/RichText.h"
#include "engine/Screen.h"
#include "engine/TextRenderer.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

// Gives each test a headless 200 x 100 px screen and a main camera. An orthographic size of 1 is
// half the visible height, so 100 px cover 2 units and world x lands on column 100 + 50x while the
// camera stands at x = 0.
struct DrawingTest : engine_test::WorldTest {
    std::unique_ptr<GraphicsSystem> gfx;
    Camera* cam = nullptr;
    void SetUp() override {
        WorldTest::SetUp();
        gfx = std::make_unique<GraphicsSystem>(GraphicsOptions{true, 200, 100, "test", ""});
        GameObject* c = GameObject::Create("cam");
        c->SetTag("MainCamera");
        c->transform()->SetLocalPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        cam->orthographicSize = 1;  // 50 px per unit, 4 x 2 units seen
        cam->backgroundColor = Color::Black();
    }
    // Takes things down in the reverse order of SetUp: graphics first, while the world it draws
    // still exists.
    void TearDown() override {
        gfx.reset();
        WorldTest::TearDown();
    }
    // A sprite of one solid colour, 10 x 10 px (0.2 world units at 50 px per unit... at 100 ppu).
    SpritePtr Solid(Color c, int w = 10, int h = 10) {
        return std::make_shared<Sprite>("solid", std::make_shared<Image>(w, h, c));
    }
    // Renders one frame and returns its pixels as an image of their own, so a test can keep an
    // earlier picture while it changes the scene and draws again.
    Image Draw() {
        gfx->DrawFrame();
        return gfx->renderer()->ReadPixels();
    }
};

// The camera's own position maps to the screen centre, (100, 50). The point (3, -1.5) lies 2 units
// right and 1 up, exactly half the view each way, hence viewport (1, 1). Screen (0, 0) is the
// lower left corner: 1 - 2 = -1 and -2.5 - 1 = -3.5, and a depth of 10 from z = -10 gives z = 0.
TEST_F(DrawingTest, CameraConversionsRoundTrip) {
    EXPECT_EQ(Screen::width(), 200);
    cam->transform()->SetLocalPosition({1, -2.5f, -10});
    Vector3 s = cam->WorldToScreenPoint({1, -2.5f, 0});
    EXPECT_FLOAT_EQ(s.x, 100);
    EXPECT_FLOAT_EQ(s.y, 50);
    Vector3 v = cam->WorldToViewportPoint({3, -1.5f, 0});
    EXPECT_FLOAT_EQ(v.x, 1);
    EXPECT_FLOAT_EQ(v.y, 1);
    Vector3 w = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_FLOAT_EQ(w.x, -1);
    EXPECT_FLOAT_EQ(w.y, -3.5f);
    EXPECT_FLOAT_EQ(w.z, 0);
    Vector3 back = cam->ViewportToWorldPoint(cam->WorldToViewportPoint({0.3f, 0.7f, 0}));
    EXPECT_NEAR(back.x, 0.3f, 1e-5);
    EXPECT_NEAR(back.y, 0.7f, 1e-5);
    EXPECT_EQ(Camera::main(), cam);
}

TEST_F(DrawingTest, SpritesSortByLayerOrderThenDepth) {
    auto add = [&](Color c, float x, float z, int order, const char* layer = "Default") {
        GameObject* g = GameObject::Create("s");
        g->transform()->SetLocalPosition({x, 0, z});
        g->transform()->SetLocalScale({5, 5, 1});  // 0.5 world units = 25 px
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->sprite = Solid(c);
        sr->sortingOrder = order;
        sr->sortingLayerName = layer;
        return sr;
    };
    // Three overlapping pairs stand at x = 0, 1 and -1, seen at columns 100, 150 and 50. Each pair
    // lets one sorting rule decide: depth, then order, then layer.
    add({255, 0, 0, 255}, 0, 0, 0);
    add({0, 255, 0, 255}, 0, 5, 0);    // further back: under red
    add({0, 0, 255, 255}, 1, -1, 0);   // nearer
    add({255, 255, 0, 255}, 1, 5, 1);  // higher order wins over depth
    // Has the lower order and the greater depth of its pair, so only its layer can bring it out on
    // top of the cyan sprite.
    auto* ui = add({255, 0, 255, 255}, -1, 9, -5, "UI");
    add({0, 255, 255, 255}, -1, -9, 50);
    Image img = Draw();
    EXPECT_EQ(img.At(100, 50), (Color{255, 0, 0, 255}));
    EXPECT_EQ(img.At(150, 50), (Color{255, 255, 0, 255}));
    EXPECT_EQ(img.At(50, 50), (Color{255, 0, 255, 255}));
    EXPECT_EQ(img.At(10, 10), Color::Black());
    // Tint, alpha, fill amount and culling by layer.
    ui->color = {255, 255, 255, 0};
    ui->gameObject()->SetLayer(3);
    // Clears bit 3 alone, so the cyan sprite on its own layer is still drawn and shows where the
    // magenta one was.
    cam->cullingMask = ~(1u << 3);
    Image after = Draw();
    EXPECT_EQ(after.At(50, 50), (Color{0, 255, 255, 255}));
}

TEST_F(DrawingTest, TiledSpritesFillTheirSizeAndFillAmountCuts) {
    GameObject* g = GameObject::Create("wall");
    auto* sr = g->AddComponent<SpriteRenderer>();
    Image tile(10, 10, {200, 0, 0, 255});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x) tile.Set(x, y, {0, 0, 200, 255});  // blue left half per tile
    sr->sprite = std::make_shared<Sprite>("tile", std::make_shared<Image>(tile));
    sr->drawMode = SpriteDrawMode::Tiled;
    sr->size = {1, 0.5f};  // 50 x 25 px: five tiles across at 0.1 units each
    Image img = Draw();
    // The wall covers 50 columns from 75, so the scan from 70 to 129 has background on both sides.
    // Ideally 25 columns are blue and 25 red. The count of changes is what proves the tiling: one
    // stretched tile would give the same totals but only 3 changes, where ten tiles give about 20.
    int blueColumns = 0, redColumns = 0, changes = 0;
    for (int x = 70; x < 130; ++x) {
        if (img.At(x, 50).b > 150) ++blueColumns;
        if (img.At(x, 50).r > 150) ++redColumns;
        if (x > 70 && img.At(x, 50) != img.At(x - 1, 50)) ++changes;
    }
    EXPECT_GE(blueColumns, 20);  // ten tiles of 5 px, half blue, half red
    EXPECT_GE(redColumns, 20);
    EXPECT_GE(changes, 15);
    EXPECT_EQ(img.At(100, 60).r > 150 || img.At(100, 60).b > 150, true);
    EXPECT_EQ(img.At(100, 70), Color::Black());  // 25 px tall: rows 37..62
    // The cut applies to the whole wall and not to each tile: half of 50 columns leaves 75 to 99,
    // so column 80 is still painted and 120 is background.
    sr->SetPropertyFloat("_FillAmount", 0.5f);
    Image half = Draw();
    EXPECT_NE(half.At(80, 50), Color::Black());
    EXPECT_EQ(half.At(120, 50), Color::Black());
}

TEST_F(DrawingTest, LinesAndTextDraw) {
    GameObject* g = GameObject::Create("line");
    auto* line = g->AddComponent<LineRenderer>();
    // The line runs across the full 4 units in view. At 10 px thick it reaches about 5 px either
    // side of row 50, so row 57 is already clear.
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
    line->SetWidth(0.2f);  // 10 px
    line->startColor = line->endColor = {0, 255, 0, 255};
    Image img = Draw();
    EXPECT_EQ(img.At(30, 50), (Color{0, 255, 0, 255}));
    EXPECT_EQ(img.At(30, 57), Color::Black());

    // Latin, Chinese and Japanese text go through the same style, so a script without usable
    // glyphs shows up as an empty or nearly empty image.
    for (const char* text : {"Hello", "守住防线", "防衛ラインを守れ"}) {
        Image t = TextRenderer::Shared().Render(text, TextStyle::Preset("Outline", 20));
        ASSERT_FALSE(t.Empty()) << text;
        std::set<uint32_t> colours;
        int opaque = 0;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x) {
                Color c = t.At(x, y);
                if (c.a > 200) ++opaque;
                colours.insert(c.r << 16 | c.g << 8 | c.b);
            }
        EXPECT_GT(opaque, 40) << text;  // glyphs, not boxes of nothing
    }
    // Colour tags colour their run; the text without tags measures the same.
    TextStyle plain;
    Vector2 a = TextRenderer::Shared().Measure("ab<color=#FF0000>cd</color>", plain);
    Vector2 b = TextRenderer::Shared().Measure("abcd", plain);
    EXPECT_NEAR(a.x, b.x, 2);  // kerning across the colour change may differ
    TextStyle wrap;
    // The same words are laid out twice: 1000 leaves room for a single line, while 100 forces a
    // break, and the measured width must then stay inside the limit.
    wrap.wrapWidth = 1000;
    EXPECT_EQ(TextRenderer::Shared().LineCount("one two three four", wrap), 1);
    wrap.wrapWidth = 100;
    EXPECT_GE(TextRenderer::Shared().LineCount("one two three four", wrap), 2);
    EXPECT_LE(TextRenderer::Shared().Measure("one two three four", wrap).x, 100);
    // Chinese breaks between any two characters.
    EXPECT_GE(TextRenderer::Shared().LineCount("守住防线守住防线守住防线", wrap), 3);
    EXPECT_LE(TextRenderer::Shared().Measure("守住防线守住防线守住防线", wrap).x, 100);
}

// Two cameras split the scene by mask: the preview camera draws only the preview layer into a
// texture, and the main camera draws everything else. The texture reaches the screen only through
// the overlay.
TEST_F(DrawingTest, RenderTextureCamerasFilmTheirLayersForImagesToShow) {
    auto rt = std::make_shared<RenderTexture>(256, 256, 16);
    GameObject* pc = GameObject::Create("Camera");
    pc->transform()->SetLocalPosition({50, 0, -10});
    auto* preview = pc->AddComponent<Camera>();
    preview->targetTexture = rt;
    preview->cullingMask = 1u << LayerMask::kPreview;
    preview->backgroundColor = {0, 0, 255, 255};
    cam->cullingMask = ~(1u << LayerMask::kPreview);
    GameObject* king = GameObject::Create("King");
    king->SetLayer(LayerMask::kPreview);
    king->transform()->SetLocalPosition({50, 0, 0});
    king->transform()->SetLocalScale({20, 20, 1});
    king->AddComponent<SpriteRenderer>()->sprite = Solid({255, 0, 0, 255});
    // The size follows the target texture and not the 200 px screen.
    EXPECT_EQ(preview->pixelWidth(), 256);
    // The callback holds references to locals of this test, and overlays are registered on the
    // class and not on gfx, so it has to be removed before the test returns.
    int overlay = GraphicsSystem::AddOverlay(0, [&](Renderer& r) {
        r.DrawTexture(*rt->TextureFor(r), {}, {0, 0, 40, 40});
    });
    Image img = Draw();
    GraphicsSystem::RemoveOverlay(overlay);
    EXPECT_EQ(img.At(20, 20), (Color{255, 0, 0, 255}));  // the king, filmed off-screen
    EXPECT_EQ(img.At(2, 2), (Color{0, 0, 255, 255}));    // the preview's background
    EXPECT_EQ(img.At(150, 50), Color::Black());          // the main camera does not see layer 8
}

// The panel has a 3 px red border around a 3 x 3 green centre. Drawn 90 x 30 at (10, 10), the left
// border must cover columns 10 to 12, the centre 13 to 96 and the right border 97 to 99. Plain
// stretching would make the border 30 px wide, and column 14 would be red.
TEST_F(DrawingTest, NineSliceKeepsBordersAtTheirSize) {
    Image panel(9, 9, {255, 0, 0, 255});
    for (int y = 3; y < 6; ++y)
        for (int x = 3; x < 6; ++x) panel.Set(x, y, {0, 255, 0, 255});
    // Draws straight through the renderer without a frame or camera, so coordinates are screen
    // pixels and the test clears the background itself.
    Renderer& r = *gfx->renderer();
    TexturePtr t = r.CreateTexture(panel);
    r.Clear(Color::Black());
    r.DrawNineSlice(*t, {}, {3, 3, 3, 3}, {10, 10, 90, 30});
    Image img = r.ReadPixels();
    EXPECT_EQ(img.At(11, 11), (Color{255, 0, 0, 255}));
    EXPECT_EQ(img.At(12, 20), (Color{255, 0, 0, 255}));  // left border: 3 px wide at any size
    EXPECT_EQ(img.At(14, 20), (Color{0, 255, 0, 255}));
    EXPECT_EQ(img.At(95, 20), (Color{0, 255, 0, 255}));
    EXPECT_EQ(img.At(98, 20), (Color{255, 0, 0, 255}));
    EXPECT_EQ(img.At(50, 38), (Color{255, 0, 0, 255}));
    EXPECT_EQ(img.At(50, 41), Color::Black());
}

TEST_F(DrawingTest, HeadlessFramesThatRepeatAreKeptAndTheScreenshotStillFollows) {
    gfx.reset();
    GraphicsOptions options{true, 200, 100, "test", ""};
    options.screenshotPath = (std::filesystem::path(testing::TempDir()) / "keepline_kept.png").string();
    gfx = std::make_unique<GraphicsSystem>(options);
    // Frames() steps the application, so the graphics must be one of its systems to be drawn by
    // it; the other tests call DrawFrame themselves.
    app->AddSystem(gfx.get());
    GameObject* g = GameObject::Create("s");
    g->transform()->SetLocalScale({5, 5, 1});
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = Solid(Color::White());
    sr->color = {255, 0, 0, 255};
    Frames(3);
    // Nothing changes during the three frames, so the first is drawn and the next two are kept.
    // The new colour below costs one more drawn frame, for a total of 2.
    const RenderStats still = gfx->renderer()->Stats();
    EXPECT_EQ(still.framesDrawn, 1u);
    EXPECT_EQ(still.framesKept, 2u);
    EXPECT_EQ(gfx->lastFrame().At(100, 50), (Color{255, 0, 0, 255}));
    sr->color = {0, 255, 0, 255};
    Frames(2);
    EXPECT_EQ(gfx->renderer()->Stats().framesDrawn, 2u);
    EXPECT_EQ(gfx->lastFrame().At(100, 50), (Color{0, 255, 0, 255}));
    // The application was given a plain pointer, so it must let go of the system before gfx
    // destroys it.
    app->RemoveSystem(gfx.get());
    gfx.reset();
    // The file must hold the green of the last change and not the red of the first frame, even
    // though the final frame was a kept one.
    EXPECT_EQ(Image::Load(options.screenshotPath).At(100, 50), (Color{0, 255, 0, 255}));
}

// The five runs are a, b, c, d and e. Closing the inner tag returns d to the red around it, and
// closing the outer one returns e to the base colour. Six digits mean full alpha, while the eighth
// and seventh give it: 80 in hex is 128.
TEST(RichTextTest, ColourTagsNestAndMalformedTagsStayText) {
    Color base{1, 2, 3, 255};
    auto runs = RichText::Parse("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e", base);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1], (TextRun{"b", {255, 0, 0, 255}}));
    EXPECT_EQ(runs[2], (TextRun{"c", {0, 255, 0, 128}}));
    EXPECT_EQ(runs[3].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(runs[4], (TextRun{"e", base}));
    EXPECT_EQ(RichText::Strip("<color=cyan>[Storage]</color> ok"), "[Storage] ok");
    // In turn: digits that are not hex, too few digits, a closing tag with nothing open, a tag
    // without its bracket, and a tag other than colour. Each must come back unchanged.
    for (const char* bad : {"<color=#GG0000>x", "<color=#FF00>x", "</color>x", "<color=#FF0000 x", "<b>x</b>"})
        EXPECT_EQ(RichText::Strip(bad), bad);
}

// Runs the built program as a separate process and judges it by its exit code and the picture it
// leaves. The process id in the file name keeps test runs at the same time from overwriting each
// other's picture.
TEST(ScreenshotTest, TheHeadlessDemoWritesAPicture) {
    namespace fs = std::filesystem;
    fs::path out = fs::temp_directory_path() / ("keepline-shot-" + std::to_string(::getpid()) + ".png");
    std::string cmd = std::string(KEEPLINE_BIN) + " --headless --frames 3 --demo --screenshot " + out.string() +
                      " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    Image shot = Image::Load(out.string());
    // Removed as soon as it is loaded, so a failed check below leaves no file behind.
    fs::remove(out);
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    std::set<uint32_t> colours;
    // Every third pixel both ways is enough: 180 x 320 samples. Colours are packed into 24 bits
    // without alpha, and more than 100 different ones rule out a blank or flat picture.
    for (int y = 0; y < shot.height; y += 3)
        for (int x = 0; x < shot.width; x += 3) {
            Color c = shot.At(x, y);
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 100u);
}

}  // namespace

/*
 * Checks the pixels, ray casts and tweens of the UI in process, and the demo program from outside
 * through its command line. The in-process tests lay out a canvas, draw it with a software
 * renderer of the screen's size and read single pixels back. The command line tests run the
 * program without a window and search the text it dumps.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITest.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/UITestFixture.h"

using namespace engine;

namespace {

class UIRenderTest : public enginetest::UIFixture {
protected:
    // Matches the 1000×500 screen, so one canvas unit is one pixel and the sample points can be
    // read straight off the element sizes. At flips y because image rows count from the top.
    std::unique_ptr<Renderer> frame = CreateSoftwareRenderer(1000, 500);
    // A pixel given in screen points from the bottom left.
    Color At(const engine::Image& img, int x, int y) { return img.At(x, img.height - 1 - y); }
};

// Colours the quad from red at the top to blue at the bottom.
class TopDown : public Component, public MeshModifier {
public:
    // The highest y has to be known before any vertex is coloured, hence two loops. Comparing
    // floats exactly works because hi is a copy of one of these values. The renderer blends
    // between the two colours, and an empty list passes through untouched.
    void ModifyMesh(std::vector<UIVertex>& v) override {
        float lo = 1e9f, hi = -1e9f;
        for (auto& p : v) lo = std::min(lo, p.position.y), hi = std::max(hi, p.position.y);
        for (auto& p : v) p.color = p.position.y == hi ? Color{255, 0, 0, 255} : Color{0, 0, 255, 255};
        (void)lo;
    }
};

TEST_F(UIRenderTest, GraphicsDrawInOrderWithGroupsMasksAndFills) {
    UINode c = PixelCanvas();
    c.Panel("Back", {255, 0, 0, 255}).Size(200, 200);
    c.Panel("Front", {0, 255, 0, 255}).Size(100, 100);
    c.Panel("Faded", {0, 0, 255, 255}).Size(100, 100).Pos(300, 0).Group(0.5f);
    UINode mask = c.Empty("Mask").Size(100, 100).Pos(-300, 0).Mask();
    // The panel is wider than its mask and spans x from 0 to 400, the mask only 150 to 250. The
    // sample at 130 is thus inside the panel but cut off by the mask.
    mask.Panel("Big", {255, 255, 255, 255}).Size(400, 400);
    // The bar spans x from 400 to 600, and a quarter of it ends at 450: 410 is filled, while 460
    // is within the bar but past the fill.
    UINode bar = c.Image("Bar", {}, {255, 255, 0, 255}).Size(200, 20).Pos(0, 200).Fill(FillMethod::Horizontal, 0.25f);
    UITest::Screenshot(*frame, testing::TempDir() + "/ui_frame.png");
    engine::Image img = frame->ReadPixels();
    EXPECT_EQ(At(img, 500, 250), (Color{0, 255, 0, 255}));   // front over back
    EXPECT_EQ(At(img, 420, 250), (Color{255, 0, 0, 255}));   // back shows around it
    Color faded = At(img, 800, 250);
    EXPECT_NEAR(faded.b, 128, 3);                            // half over the black clear
    EXPECT_EQ(At(img, 200, 250).r, 255);                     // inside the mask
    EXPECT_NE(At(img, 130, 250).r, 255);                     // outside it
    EXPECT_EQ(At(img, 410, 450), (Color{255, 255, 0, 255})); // the first quarter of the bar
    EXPECT_NE(At(img, 460, 450), (Color{255, 255, 0, 255}));
    (void)bar;
}

TEST_F(UIRenderTest, MeshModifiersRecolourVertices) {
    UINode c = PixelCanvas();
    UINode quad = c.Panel("Quad", {255, 255, 255, 255}).Size(100, 200);
    quad.go()->AddComponent<TopDown>();
    UISystem::LayoutAndDraw(*frame);
    engine::Image img = frame->ReadPixels();
    // The quad spans y from 150 to 350. Both samples lie 5 pixels inside an end, where about 2.5%
    // of the other colour is mixed in, so the checks use limits instead of exact colours.
    Color top = At(img, 500, 345), bottom = At(img, 500, 155);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 60);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 60);
}

TEST_F(UIRenderTest, TweensAndSizeEventsFollowTheirWidgets) {
    UINode c = PixelCanvas();
    UINode bar = c.Slider("Bar", 0, 10, 0);
    UINode box = c.Empty("Box").Size(50, 50);
    std::vector<Vector2> sizes;
    box.rect()->onSizeChanged.AddListener([&](Vector2 s) { sizes.push_back(s); });
    UITweens::Value(bar.Get<Slider>(), 10, 0.5f).SetEase(Ease::Linear);
    UITweens::SizeDelta(box.rect(), {150, 50}, 0.5f);
    // 30 frames of 0.02 s make 0.6 s, longer than both tweens. The frames left over at the end
    // must not report a size again.
    Frames(30, 0.02);
    EXPECT_FLOAT_EQ(bar.Get<Slider>()->value(), 10);
    EXPECT_EQ(box.rect()->size(), Vector2(150, 50));
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), Vector2(150, 50));
    EXPECT_LT(sizes.size(), 30u);  // once per change, not per frame

    // A tween of a destroyed widget dies with it.
    const void* key = box.rect();
    UITweens::AnchorPosY(box.rect(), 300, 1);
    Frame();
    EXPECT_TRUE(Tweens::IsTweening(key));
    Object::Destroy(box.go());
    Frames(5);
    EXPECT_FALSE(Tweens::IsTweening(key));
}

// A graphic destroyed after its canvas's last layout (here at the frame's end, freed there) is
// still in the kept lists when the next fixed step ray casts and until the next layout.
TEST_F(UIRenderTest, AGraphicGoneSinceTheLastLayoutIsNeitherHitNorDrawn) {
    UINode c = PixelCanvas();
    c.Panel("Under", {255, 0, 0, 255}).Size(200, 200);
    UINode gone = c.Panel("Gone", {0, 255, 0, 255}).Size(100, 100);
    UINode child = gone.Panel("Child", {0, 0, 255, 255}).Size(50, 50);
    Frame();
    const Vector2 centre{500, 250};
    ASSERT_EQ(EventSystem::current().RaycastAll(centre).front().gameObject.Get(), child.go());
    // The delay runs out within the next frame. The child goes with its parent, so of the three
    // panels only the lowest may still be hit.
    Object::Destroy(gone.go(), 0.01f);
    Frame();
    std::vector<RaycastResult> hits = EventSystem::current().RaycastAll(centre);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get()->name(), "Under");
    // Draws from the lists as they stand, with no layout in between. LayoutAndDraw would not test
    // the kept entries.
    UISystem::DrawCanvases(*frame);
    EXPECT_EQ(At(frame->ReadPixels(), 500, 250), (Color{255, 0, 0, 255}));
}

// The arguments pass through a shell, so callers must quote paths themselves. Error output is
// dropped. A failed start gives an empty string, and a failed run puts a note before its output,
// so that it shows up in the test's message.
std::string RunAndRead(const std::string& args) {
    std::string cmd = std::string(KEEPLINE_BIN) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    return pclose(pipe) == 0 ? out : "exit code not 0\n" + out;
}

TEST(UICommandLine, TapsFromTheInputReachTheUi) {
    // The run without a tap must contain this exact line. Only then does its absence after the tap
    // mean that the badge's rectangle moved, and not that the demo looks different anyway.
    const std::string still = "UIDemo/Safe/Controls/Badge active=1 sprite=\"UI/Icon/star\" rect=440,45,60,60\n";
    EXPECT_NE(RunAndRead("--ui-demo --headless --frames 4 --frame-time 0.05 --dump-ui").find(still), std::string::npos);
    // The middle of "Start tween" on the 540×960 frame; the badge is being punched afterwards.
    std::string out = RunAndRead("--ui-demo --headless --frames 4 --frame-time 0.05 --dump-ui --tap 1:135,75");
    EXPECT_NE(out.find("UIDemo/Safe/Controls/Badge active=1"), std::string::npos) << out;
    EXPECT_EQ(out.find(still), std::string::npos);
}

TEST(UICommandLine, HeadlessDumpAndScreenshotOfTheDemo) {
    std::string png = testing::TempDir() + "/ui_demo.png";
    // Removes the picture of an earlier run, so that the one loaded below can only come from this
    // one.
    std::remove(png.c_str());
    std::string out = RunAndRead("--ui-demo --headless --frames 5 --frame-time 0.02 --screenshot '" + png +
                                 "' --dump-ui --click UIDemo/Safe/Controls/TweenButton");
    EXPECT_NE(out.find("UIDemo/Safe/Header/Titles/Chinese active=1 text=\"守住防线\""), std::string::npos) << out;
    EXPECT_NE(out.find("UIDemo/Safe/List/Viewport/Content/Row0/Label active=1 text=\"Row 1 of 1000\""),
              std::string::npos);
    EXPECT_EQ(out.find("Row 50 of 1000"), std::string::npos);  // far rows do not exist
    EXPECT_NE(out.find("UIDemo/Safe/Controls/Slider active=1 interactable=1 value=35"), std::string::npos);
    engine::Image shot = engine::Image::Load(png);
    EXPECT_EQ(shot.width, 540);
    EXPECT_EQ(shot.height, 960);
}

}  // namespace

// A screen with a live and a greyed button, drawn headless and written as a PNG for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/UIGray.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UITest.h"
#include "tests/core/CoreSceneFixture.h"
#include "tests/engine/ScreenCapture.h"

namespace {

struct GrayDemo : UIBase {};

// Template factory for the demo screen: two buttons that differ in name, position, label and
// interactable state, so any difference in colour comes from UIGray.
engine::GameObject* BuildGrayDemo(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node("UIGrayDemo", parent);
    root.Stretch();
    // Kept inactive while it is put together and switched on at the end, when each UIGray already
    // has its button and the interactable state is set.
    root.go()->SetActive(false);
    root.go()->AddComponent<GrayDemo>();
    root.Panel("Backdrop", {30, 40, 60, 255}).Stretch();
    auto button = [&](const char* name, float y, bool interactable) {
        // The panel that carries the button is fully transparent; the visible picture is the
        // content child, and that is the image the test examines for grey.
        engine::UINode b = root.Panel(name, {0, 0, 0, 0}).Size(600, 180).Pos(0, y);
        auto* btn = b.go()->AddComponent<engine::Button>();
        btn->SetInteractable(interactable);
        engine::UINode content = b.Image("content", "Assets/Texture/UI/button_play.png").Stretch();
        content.Text("Label", interactable ? "Play" : "Locked", 64).Stretch().Align(engine::TextAnchor::MiddleCenter);
        b.go()->AddComponent<UIGray>()->btn = btn;
    };
    button("Live", 200, true);
    button("Greyed", -200, false);
    root.go()->SetActive(true);
    return root.go();
}

class UIGrayScreenshotTest : public CoreSceneTest {};

TEST_F(UIGrayScreenshotTest, AGreyedButtonIsDrawnGrey) {
    // Set up before the screen opens and finished after the checks, so the picture shows the state
    // they looked at.
    ScreenCapture capture(*app, "keepline_ui_gray.png");

    engine::AssetCatalogue::Main().RegisterTemplate("UIGrayDemo", &BuildGrayDemo);
    ui->OpenUI("UIGrayDemo", {});
    Frames(6);
    ASSERT_NE(ui->GetUI("UIGrayDemo"), nullptr);
    auto* greyed = engine::UITest::Find("UILayer0/UIGrayDemo/Greyed/content");
    auto* live = engine::UITest::Find("UILayer0/UIGrayDemo/Live/content");
    ASSERT_NE(greyed, nullptr) << engine::UITest::Dump();
    ASSERT_NE(live, nullptr);
    // The flag is read on both images, because greying everything would satisfy the first check
    // alone.
    EXPECT_TRUE(greyed->GetComponent<engine::UIImage>()->greyScale);
    EXPECT_FALSE(live->GetComponent<engine::UIImage>()->greyScale);
    EXPECT_NE(engine::UITest::Dump().find("Locked"), std::string::npos);

    EXPECT_TRUE(ScreenCapture::Written(capture.Finish()));
}

}  // namespace

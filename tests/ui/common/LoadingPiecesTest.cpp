/*
 * Checks three small UI pieces by opening them in a stepped scene and reading their state after
 * chosen times. The toast and logo tests share one pattern: open through the UI manager, step
 * frames until the dialog exists, note the clock, then check just before and just after a
 * deadline. A null lookup means the dialog is gone. The toast is timed on the unscaled clock and
 * the logo on the scaled one, so the two base times can't be swapped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/GameLanuch.h"
#include "tests/engine/ScreenCapture.h"
#include "tests/ui/common/DialogFixture.h"
#include "ui/GameRoot.h"
#include "ui/common/UICommonAvatar.h"
#include "ui/common/UILogo.h"
#include "ui/common/UITip.h"

namespace {

class TipTest : public DialogTest {
protected:
    UITip* Tip() { return dynamic_cast<UITip*>(ui->GetUI(UITip::Key)); }
    // Opens the toast and steps until it shows; returns when it was shown.
    double ShowFirst(const std::string& message) {
        // The dialog may not exist right after this call, so the base time is read only once the
        // lookup succeeds.
        ui->OpenUI(UITip::Key, {message});
        while (!Tip()) Frames(1);
        return engine::Time::unscaledTime();
    }
    float Alpha() { return Tip()->group->alpha(); }
    float Y() { return engine::RectTransform::Of(Tip()->gameObject())->anchoredPosition().y; }
};

TEST_F(TipTest, OpenedAgainItStaysOneSecondAfterTheSecondOpeningAlsoWhilePaused) {
    // With game time stopped, the toast can only progress on unscaled time.
    engine::Time::SetTimeScale(0);
    const double first = ShowFirst("first");
    RunUntil(first, 0.6);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(Y(), UITip::ShownY);
    ui->OpenUI(UITip::Key, {std::string("second")});
    const double second = engine::Time::unscaledTime();
    EXPECT_EQ(Tip()->text->text(), "second");
    Frames(1);
    EXPECT_LT(Alpha(), 0.5f);  // the fade-in starts again from 0
    // The second opening comes about 0.6 s after the first, so a timer left from the first would
    // end near 0.4 s here. Still showing at 0.98 s proves the restart.
    RunUntil(second, 0.98);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_GT(Tip()->duration, 0);
    RunUntil(second, 1.05);
    EXPECT_EQ(Tip()->duration, 0);  // closing
    RunUntil(second, 1.4);
    EXPECT_GT(Y(), UITip::ShownY);
    // Shown again while closing: the close is called off and a full second starts.
    ui->OpenUI(UITip::Key, {std::string("third")});
    const double third = engine::Time::unscaledTime();
    RunUntil(third, 0.98);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(Y(), UITip::ShownY);
    // One second shown, 1.15 s allowed for the rest, and 0.05 s of margin: gone by 2.2 s.
    RunUntil(third, 1.0 + 1.15 + 0.05);
    EXPECT_EQ(Tip(), nullptr);
    engine::Time::SetTimeScale(1);
}

TEST_F(TipTest, AToastIsDrawn) {
    ScreenCapture capture(*app, "keepline_ui_tip.png");

    const double shown = ShowFirst("Not enough gems");
    RunUntil(shown, 0.5);
    EXPECT_NE(engine::UITest::Dump().find("text=\"Not enough gems\""), std::string::npos) << engine::UITest::Dump();

    EXPECT_TRUE(ScreenCapture::Written(capture.Finish()));
}

// The root object with a start-up that never finishes, so only the logo asks for the home load.
class LogoTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        GameLanuch::ResetStatics();
        // The hooks are static and must be in place before the component is added. This one drops
        // its callback, so start-up never continues.
        GameRoot::services.loadConfig = [](std::function<void()>) {};
        GameRoot::services.configReady = [] { return false; };
        game = root->AddComponent<GameRoot>();
        Frames(2);
    }
    void TearDown() override {
        DialogTest::TearDown();
        // Static state outlives the fixture; without this reset the next test would inherit the
        // stubs.
        GameRoot::services = {};
        GameLanuch::ResetStatics();
    }
    // The log accumulates, so callers compare with a count taken beforehand.
    int HomeLoads() const { return static_cast<int>(std::count(game->startupLog.begin(), game->startupLog.end(), "loadmain")); }
    GameRoot* game = nullptr;
};

TEST_F(LogoTest, AfterTwoSecondsItAsksForTheHomeLoadAndCloses) {
    for (bool loadUnderWay : {false, true}) {
        game->isLoadingMain = loadUnderWay;
        const int before = HomeLoads();
        ui->OpenUI(UILogo::Key, {});
        while (!ui->GetUI(UILogo::Key)) Frames(1);
        const double opened = engine::Time::time();
        while (engine::Time::time() < opened + 1.9) Frames(1);
        EXPECT_EQ(HomeLoads(), before);
        EXPECT_NE(ui->GetUI(UILogo::Key), nullptr);
        while (engine::Time::time() < opened + 2.1) Frames(1);
        // With no load under way the count rises by one; otherwise it stays, yet the logo closes
        // in both cases.
        EXPECT_EQ(HomeLoads(), before + (loadUnderWay ? 0 : 1)) << "load under way " << loadUnderWay;
        EXPECT_EQ(ui->GetUI(UILogo::Key), nullptr);
    }
}

TEST_F(DialogTest, AvatarSetsItsThreeSpritesAndKeepsThemForUnknownIds) {
    engine::UINode canvas = engine::UIBuilder::Canvas("Profile");
    UICommonAvatar* avatar = UICommonAvatar::Build(canvas, "avatar", 200);
    // The first id picks head and background, the second the frame: (1, 2) gives head1, bg1 and
    // frame2.
    avatar->SetData(1, 2);
    Frames(2);
    EXPECT_EQ(SpriteOf(avatar->imgHead->gameObject()), "Assets/Texture/Avatar/head1.png");
    EXPECT_EQ(SpriteOf(avatar->imgBG->gameObject()), "Assets/Texture/Avatar/bg1.png");
    EXPECT_EQ(SpriteOf(avatar->imgFrame->gameObject()), "Assets/Texture/Avatar/frame2.png");
    avatar->SetData(9, 9);
    Frames(2);
    EXPECT_EQ(SpriteOf(avatar->imgHead->gameObject()), "Assets/Texture/Avatar/head1.png");
    EXPECT_EQ(SpriteOf(avatar->imgFrame->gameObject()), "Assets/Texture/Avatar/frame2.png");
    engine::Object::Destroy(canvas.go());
}

}  // namespace

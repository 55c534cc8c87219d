// The hub with its top bar and a lit badge, the settings, the sweep and the task screens, drawn
// headless and written as PNGs (in the test temp folder) for a look.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/ScreenCapture.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/RedDot.h"
#include "ui/home/UIMain.h"

namespace {

class HomeScreenshotTest : public HomeTest {
protected:
    // A player at stage 6 with some of everything, past the first tutorials.
    void Seasoned() {
        GameLanuch::samcConfig.SweepAndMonthCard = true;
        GameLanuch::lpabConfig.Open = true;
        GameLanuch::rmConfig.Open = true;
        user->level(6);
        user->moneys()[2] = 12'345;
        user->moneys()[6] = 860;
        user->moneys()[14] = 3;
        for (TutorialType t : {TutorialType::Play, TutorialType::Talent, TutorialType::Facility, TutorialType::KingEquip})
            user->FinishTutorial(t);
        user->OpenPass(1);
        user->cards()[PrivilegeCardType::Month] = PrivilegeCard{2, static_cast<int32_t>(now + 20 * 86400), false};
    }
    std::string Shoot(const std::string& file, const std::string& screen, ParamArray param = {}) {
        ScreenCapture capture(*app, file);
        ui->OpenUI("UIMain", {});
        ui->OpenUI("UIBottom", {});
        if (!screen.empty()) ui->OpenUI(screen, std::move(param));
        Frames(40);
        return capture.Finish();
    }
};

TEST_F(HomeScreenshotTest, TheHubWithItsTopBarAndLitBadges) {
    Seasoned();
    const std::string path = Shoot("keepline_home_main.png", "");
    auto* hub = dynamic_cast<UIMain*>(ui->GetUI("UIMain"));
    ASSERT_NE(hub, nullptr);
    // The milestone (stage 1 passed) and the news gift light their entries.
    EXPECT_TRUE(Shown("UIMain", "LeftButtons/passRewardBtn/RedDot/dot"));
    EXPECT_TRUE(Shown("UIMain", "RightButtons/announcementBtn/RedDot/dot"));
    EXPECT_EQ(TextAt("UIMain", "goTop/rectLayout/money2/txtMoney"), "12.35K");
    EXPECT_TRUE(ScreenCapture::Written(path)) << path;
    std::printf("%s\n", path.c_str());
}

TEST_F(HomeScreenshotTest, TheSettings) {
    const std::string path = Shoot("keepline_home_setting.png", "UISetting");
    EXPECT_TRUE(IsOpen("UISetting"));
    EXPECT_TRUE(ScreenCapture::Written(path)) << path;
    std::printf("%s\n", path.c_str());
}

TEST_F(HomeScreenshotTest, TheSweep) {
    Seasoned();
    const std::string path = Shoot("keepline_home_sweep.png", "UISweep");
    EXPECT_TRUE(IsOpen("UISweep"));
    EXPECT_TRUE(ScreenCapture::Written(path)) << path;
    std::printf("%s\n", path.c_str());
}

TEST_F(HomeScreenshotTest, TheTasks) {
    Seasoned();
    user->DoneTaskType(TaskType::PlayLevel, 3);
    user->DoneTaskType(TaskType::KillZombie, 40);
    const std::string path = Shoot("keepline_home_task.png", "UITask", {1});
    EXPECT_TRUE(IsOpen("UITask"));
    EXPECT_TRUE(ScreenCapture::Written(path)) << path;
    std::printf("%s\n", path.c_str());
}

}  // namespace

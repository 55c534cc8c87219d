// Roads through the real game: a new player follows the first tutorial step from the hub into
// the stage's edit phase and back; the log-out of the settings
// reloads the game onto the real login screen, which goes on to the hub.
#include <gtest/gtest.h>

#include "core/GameLanuch.h"
#include "tests/ui/home/GameDriver.h"
#include "ui/GameRoot.h"
#include "ui/home/TutorialCommon.h"
#include "ui/home/UILogin.h"
#include "ui/home/UIMain.h"
#include "ui/home/UISetting.h"

namespace {

engine::GameObject* Child(GameDriver& game, const std::string& screen, const std::string& path) {
    UIBase* s = game.UI() ? game.UI()->GetUI(screen) : nullptr;
    return s ? s->gameObject()->FindChild(path) : nullptr;
}

TEST(HomeRoad, ANewPlayerFollowsTheFirstTutorialIntoTheStageAndBack) {
    GameDriver game;
    ASSERT_TRUE(game.RunUntilOpen("Tutorial1_0"));
    game.Frames(5);
    // A tap beside the start button is ignored; on it, it goes through to the button.
    engine::GameObject* start = Child(game, "UIMain", "Stage/Start");
    game.TapOn(Child(game, "UIMain", "Stage/levelTxt"));
    EXPECT_TRUE(game.Open("Tutorial1_0"));
    game.TapOn(start);
    game.Seconds(0.6);  // the replayed press: 0.2 s down, 0.2 s up, then the click
    EXPECT_FALSE(game.Open("Tutorial1_0"));
    EXPECT_FALSE(game.Open("UIMain"));
    EXPECT_FALSE(game.Open("UIBottom"));
    ASSERT_TRUE(game.RunUntilOpen("UIEdit"));
    EXPECT_TRUE(game.Open("UIGame"));
    // Back home: the hub and the bar again, and (the stage not played) the same first step.
    GameRoot::Instance()->ExitGame();
    game.Frames(10);
    EXPECT_TRUE(game.Open("UIMain"));
    EXPECT_TRUE(game.Open("UIBottom"));
    EXPECT_TRUE(game.Open("Tutorial1_0"));
    EXPECT_FALSE(game.Open("UIEdit"));
}

TEST(HomeRoad, LogOutReloadsOntoTheLoginScreenWhichLeadsHome) {
    GameDriver game;
    ASSERT_TRUE(game.RunUntilOpen("UIMain"));
    game.UI()->OpenUI("UISetting", {});
    game.Frames(3);
    auto* settings = dynamic_cast<UISetting*>(game.UI()->GetUI("UISetting"));
    ASSERT_NE(settings, nullptr);
    settings->OnLogoutBtnClick();
    ASSERT_TRUE(game.RunUntilOpen("UILogin"));
    auto* login = dynamic_cast<UILogin*>(game.UI()->GetUI("UILogin"));
    ASSERT_NE(login, nullptr) << "the login screen is a stand-in";
    EXPECT_FALSE(game.Open("UIMain"));
    EXPECT_FALSE(GameLanuch::AccountLogOut);
    game.Seconds(1.5);  // the intro
    ASSERT_TRUE(login->go_login && login->go_login->activeInHierarchy());
    game.TapOn(Child(game, "UILogin", "go_login/go_continue"));
    EXPECT_TRUE(game.RunUntilOpen("UIMain"));
    EXPECT_TRUE(game.Open("UIBottom"));
    EXPECT_FALSE(game.Open("UILogin"));
}

}  // namespace

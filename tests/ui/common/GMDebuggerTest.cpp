// The GM tab in the real game: its groups and widgets, the number inputs, the player-data
// buttons and the battle buttons (nothing outside a battle; inside one, its gold and a forced
// win), the data copy that keeps the moment it was filled; and the ad rules' player after a
// scene reload.
#include <gtest/gtest.h>

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "engine/SceneManager.h"
#include "platform/DebugPanel.h"
#include "sdk/SDKManager.h"
#include "tests/ui/home/GameDriver.h"
#include "ui/battle/UIGameResult.h"
#include "ui/common/GMDebugger.h"
#include "ui/home/HomeUtils.h"

namespace {

class GMTab : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilOpen("UIMain"));
        gm.SetupScreen(screen);
    }
    // The widget of the group with that label.
    DebugWidget* Widget(const std::string& folder, const std::string& label) {
        std::string at;
        for (DebugWidget& w : screen.widgets()) {
            if (w.kind == DebugWidget::Kind::OpenFoldout) at = w.label;
            if (at == folder && w.label == label && w.kind != DebugWidget::Kind::OpenFoldout) return &w;
        }
        ADD_FAILURE() << "no " << folder << "/" << label;
        static DebugWidget none;
        return &none;
    }
    void Enter(const std::string& folder, const std::string& label, const std::string& text) {
        if (auto& fn = Widget(folder, label)->onText) fn(text);
    }
    void Press(const std::string& folder, const std::string& label) {
        if (auto& fn = Widget(folder, label)->onClick) fn();
    }
    int Transactions(const std::string& placement) const {
        int n = 0;
        for (const auto& r : CorvaneBrume::RecordedAnalytics())
            n += r.kind == "item_transaction" && r.data.value("placement", "") == placement ? 1 : 0;
        return n;
    }
    GameDriver game;
    GMDebugger gm;
    Screen screen;
};

TEST_F(GMTab, SixClosedGroupsInTheirOrder) {
    std::vector<std::string> groups;
    for (const DebugWidget& w : screen.widgets())
        if (w.kind == DebugWidget::Kind::OpenFoldout) {
            groups.push_back(w.label);
            EXPECT_FALSE(w.on) << w.label;
        }
    EXPECT_EQ(groups, (std::vector<std::string>{"Level", "Item", "Equip", "Battle", "Game Play", "Game Data"}));
    EXPECT_EQ(gm.GetTitle(), "GM");
    EXPECT_EQ(gm.GetOrderIndex(), 0);
    EXPECT_EQ(Widget("Game Data", "Data:")->kind, DebugWidget::Kind::CopyToClipboard);
    if (DebugPanel::Available()) {
        const auto titles = DebugPanel::Titles();
        EXPECT_NE(std::find(titles.begin(), titles.end(), "GM"), titles.end()) << "the game registers its tab at start";
    }
}

// A number is read whole; anything else is logged and the value kept.
TEST_F(GMTab, InputsReadWholeNumbersAndKeepTheValueOtherwise) {
    Enter("Item", "Num:", "250");
    Enter("Item", "Num:", "25x");
    Enter("Item", "Num:", "");
    EXPECT_EQ(GMDebugger::itemNum, 250);
    Enter("Item", "Num:", " -40 ");
    EXPECT_EQ(GMDebugger::itemNum, -40);
    EXPECT_FALSE(GMDebugger::ParseInput("Num:", "99999999999"));
}

TEST_F(GMTab, PlayerDataButtons) {
    UserData* user = game.User();
    ASSERT_NE(user, nullptr);
    // Item: a signed amount; the money never goes below 0.
    Enter("Item", "Id:", "6");
    Enter("Item", "Num:", "500");
    Press("Item", "Add");
    Enter("Item", "Num:", "-800");
    Press("Item", "Add");
    EXPECT_EQ(user->GetMoneyNum(6), 0);
    EXPECT_EQ(Transactions("gm"), 2);
    // Level: past the last stage it stops there and marks the hidden level.
    Enter("Level", "Level:", "9999");
    Press("Level", "Change");
    EXPECT_EQ(user->level(), Home::StageCount());
    EXPECT_EQ(user->hiddenLevel(), 1);
    // Equip: a template adds one piece; an id that names none adds nothing.
    const auto pieces = user->equipDatas().size();
    Enter("Equip", "Id:", "1102");
    Press("Equip", "Add");
    Enter("Equip", "Id:", "1");
    Press("Equip", "Add");
    EXPECT_EQ(user->equipDatas().size(), pieces + 1);
    Press("Equip", "Remove All Equip");
    EXPECT_TRUE(user->equipDatas().empty());
    // The dice event's shells to exactly 0, with one transaction only when some were held.
    user->AddMoney(29, 30, ItemTransactionPlacement::gm, false);
    Press("Game Play", "Reset Dice Activity");
    Press("Game Play", "Reset Dice Activity");
    EXPECT_EQ(user->GetMoneyNum(29), 0);
    EXPECT_EQ(Transactions("dice_activity"), 1);
    // The privilege cards and the interstitial switches.
    user->OpenCard(PrivilegeCardType::AvoidAd);
    user->AnyIAP(true);
    Press("Game Play", "Remove All VIP");
    EXPECT_TRUE(user->cards().empty());
    EXPECT_FALSE(user->AnyIAP());
    user->InterstitialSkipShowCount(3);
    user->AnyIAP(true);
    Press("Game Data", "Reset InterstitialSkipShowCount");
    EXPECT_EQ(user->InterstitialSkipShowCount(), 0);
    EXPECT_FALSE(user->AnyIAP());
    user->facilityLevel()[101] = 4;
    Press("Game Play", "Clear Facility Level");
    EXPECT_TRUE(user->facilityLevel().empty());
}

// The prepared data sets load into the player's data (the old single-record form).
TEST_F(GMTab, ThePreparedDataSetsLoad) {
    Press("Game Data", "Set Intermediate UserData(Restart the game immediately)");
    EXPECT_EQ(game.User()->level(), 10);
    EXPECT_EQ(game.User()->GetMoneyNum(2), 50000);
    Press("Game Data", "Set Advanced UserData(Restart the game immediately)");
    EXPECT_EQ(game.User()->level(), 20);
    EXPECT_EQ(game.User()->GetMoneyNum(6), 30000);
}

// The data copy is the player's data when the tab was filled, also when the panel opens again.
TEST_F(GMTab, TheDataCopyKeepsTheMomentTheTabWasFilled) {
    if (!DebugPanel::Available()) GTEST_SKIP();
    Screen* first = DebugPanel::ScreenOf("GM");
    ASSERT_NE(first, nullptr);
    std::string value;
    for (const DebugWidget& w : first->widgets())
        if (w.label == "Data:") value = w.value;
    EXPECT_NE(value.find("\"level\""), std::string::npos);
    game.User()->AddMoney(2, 12345, ItemTransactionPlacement::gm, false);
    DebugPanel::Open();
    DebugPanel::Close();
    for (const DebugWidget& w : DebugPanel::ScreenOf("GM")->widgets()) {
        if (w.label == "Data:") {
            EXPECT_EQ(w.value, value);
        }
    }
}

// Outside a battle the battle buttons do nothing; in one, the first sets its gold and the
// second wins it.
TEST_F(GMTab, BattleButtonsActOnTheRunningBattleOnly) {
    Press("Battle", "Only Stage Can Set");
    Press("Battle", "Game win (only in stage)");
    EXPECT_FALSE(game.Open("UIGameResult"));
    GameRoot::Instance()->LoadGame(1, 0);
    ASSERT_TRUE(game.RunUntilOpen("UIEdit"));
    Enter("Battle", "Stage Silver:", "4321");
    Press("Battle", "Only Stage Can Set");
    ASSERT_NE(BattleRoot::Current().gameData, nullptr);
    EXPECT_EQ(BattleRoot::Current().gameData->Gold(), 4321);
    Press("Battle", "Game win (only in stage)");
    ASSERT_TRUE(game.RunUntilOpen("UIGameResult"));
    EXPECT_TRUE(UIGameResult::Won());
    EXPECT_EQ(BattleRoot::Current().gameData->Hp(), 1000000000);
}

// The ad rules read the player of the moment: after the main scene reloads, never the one that
// went with it, and the new one once it exists.
TEST(AdRulesReload, ASceneReloadNeverLeavesTheRulesOnTheGonePlayer) {
    GameDriver game;
    ASSERT_TRUE(game.RunUntilOpen("UIMain"));
    UserData* before = game.User();
    before->OpenCard(PrivilegeCardType::AvoidAd);
    EXPECT_TRUE(SDKManager::CheckSkipAd());
    // A battle played and left first: the rules once kept the player a battle started with.
    GameRoot::Instance()->LoadGame(1, 0);
    ASSERT_TRUE(game.RunUntilOpen("UIEdit"));
    GameRoot::Instance()->ExitGame();
    game.Frames(10);
    engine::SceneManager::LoadScene(1);
    bool sawGone = false;
    for (int i = 0; i < 2000 && !game.Open("UIMain"); ++i) {
        game.Frames(1);
        if (GameRoot::Instance() && game.User() != before) sawGone = sawGone || SDKManager::Player() == before;
        // Asking the rules while the player is being rebuilt reads no destroyed player.
        (void)SDKManager::CheckSkipAd();
    }
    ASSERT_TRUE(game.Open("UIMain"));
    EXPECT_FALSE(sawGone);
    EXPECT_EQ(SDKManager::Player(), game.User());
    EXPECT_TRUE(SDKManager::CheckSkipAd()) << "the new player read the card from the saves";
}

}  // namespace

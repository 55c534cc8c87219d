// The dice board's screen over the shipped board (entrance on position 2, exit 20): a roll walks
// the token to its tile and shows what it paid, a landing on the entrance rides the ship across
// to the exit, the multiplier of a roll under way stays, auto mode rolls until the dice run out,
// and landings under another screen pay without a popup.
#include <gtest/gtest.h>

#include "config/Constants.h"
#include "engine/Random.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/events/UIDiceGame.h"

namespace {

class DiceGameScreenTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        user->SetDiceGame(1, static_cast<int32_t>(now + 86400));
        user->moneys()[28] = 20;
        for (int id : {2, 6, 14, 29, 30}) user->moneys()[id] = 0;
        screen = Open<UIDiceGame>(UIDiceGame::Key);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->board.entrance, 2);
        ASSERT_EQ(screen->board.exit, 20);
    }
    // Plays frames until the roll is over (at most ten seconds of frames).
    void PlayOut() {
        for (int i = 0; i < 500 && screen->isMoving; ++i) Frames(1);
        ASSERT_FALSE(screen->isMoving);
        Frames(3);  // the reward screen opens
    }
    void Roll(int value) {
        engine::Random::Script({static_cast<double>(value)});
        screen->OnClickRoll();
    }
    engine::Vector2 TokenAt() { return screen->token->anchoredPosition(); }
    UIDiceGame* screen = nullptr;
};

TEST_F(DiceGameScreenTest, ARollWalksToItsTileAndShowsWhatItPaidAtTheRollsMultiplier) {
    EXPECT_EQ(TextAt(UIDiceGame::Key, "Panel/bottom/btn_ratio/Label"), "x1");
    screen->OnClickRatio();  // x3
    Roll(6);
    // Settled at the start: dice paid, end saved, the reward credited before the walk.
    EXPECT_EQ(user->GetMoneyNum(28), 17);
    EXPECT_EQ(user->DiceBoardIndex(), 6);
    const DiceBoard::Tile& tile = screen->board.ring[6];
    ASSERT_NE(tile.row, nullptr);
    EXPECT_EQ(user->GetMoneyNum(tile.row->MoneyId), 3 * tile.moneyNum);
    // A new multiplier while the roll runs is for the next one.
    screen->OnClickRatio();
    EXPECT_FALSE(IsOpen("UICommonReward"));
    PlayOut();
    EXPECT_EQ(screen->curBoardIndex, 6);
    EXPECT_FLOAT_EQ(TokenAt().x, tile.pos.x);
    EXPECT_FLOAT_EQ(TokenAt().y, tile.pos.y);
    EXPECT_EQ(Rewarded(), (std::vector<RewardData>{{tile.row->MoneyId, 3 * tile.moneyNum}}));
    CloseReward();
    // The next roll pays by x5; 27 + 4 wraps past 28.
    EXPECT_EQ(TextAt(UIDiceGame::Key, "Panel/bottom/btn_ratio/Label"), "x5");
    user->DiceBoardIndex(27);
    screen->curBoardIndex = 27;
    Roll(4);
    EXPECT_EQ(user->GetMoneyNum(28), 12);
    PlayOut();
    EXPECT_EQ(screen->curBoardIndex, 3);
    EXPECT_EQ(user->DiceBoardIndex(), 3);
}

TEST_F(DiceGameScreenTest, TheEntranceSendsTheShipAcrossToTheExitAndListsTheCrossingsRewards) {
    Roll(2);
    EXPECT_EQ(user->DiceBoardIndex(), 20);  // saved at once, where the ride ends
    bool shipSeen = false;
    for (int i = 0; i < 500 && screen->isMoving; ++i) {
        Frames(1);
        shipSeen = shipSeen || Shown(UIDiceGame::Key, "Panel/board/ship");
    }
    Frames(3);
    EXPECT_TRUE(shipSeen);
    EXPECT_FALSE(Shown(UIDiceGame::Key, "Panel/board/ship"));
    EXPECT_EQ(screen->curBoardIndex, 20);
    EXPECT_FLOAT_EQ(TokenAt().x, screen->board.ring[20].pos.x);
    EXPECT_FLOAT_EQ(TokenAt().y, screen->board.ring[20].pos.y);
    ASSERT_EQ(screen->shortCutItemList.size(), 9u);  // entrance, seven inner tiles, exit
    // The popup lists the crossing's non-shell pay summed by money; the shells went to the fund.
    std::vector<RewardData> expected;
    int shells = 0;
    for (std::size_t k = 1; k < screen->board.shortcut.size(); ++k) {
        const DiceBoard::Tile& t = screen->board.shortcut[k];
        if (t.row->MoneyId == 29)
            shells += t.moneyNum;
        else if (t.row->MoneyId != 0)
            Utils::AddRewardToRewards(expected, RewardData(t.row->MoneyId, t.moneyNum));
    }
    EXPECT_EQ(Rewarded(), expected);
    EXPECT_EQ(user->GetMoneyNum(29), shells);
    EXPECT_NE(TextAt(UIDiceGame::Key, "Panel/fund/bar/txt_fund").find(std::to_string(shells) + "/"), std::string::npos);
}

TEST_F(DiceGameScreenTest, TooFewDiceGreyTheRollAndReopeningStartsAtTheFirstMultiplier) {
    user->moneys()[28] = 4;
    screen->OnClickRatio();
    screen->OnClickRatio();  // x5
    EXPECT_FALSE(screen->btn_roll->interactable());
    screen->OnClickRoll();
    EXPECT_FALSE(screen->isMoving);
    EXPECT_EQ(user->GetMoneyNum(28), 4);
    ui->CloseUI(UIDiceGame::Key);
    Frames(2);
    screen = Open<UIDiceGame>(UIDiceGame::Key);
    EXPECT_EQ(screen->curRatioIndex, 0);
    EXPECT_TRUE(screen->btn_roll->interactable());
}

TEST_F(DiceGameScreenTest, AutoModeRollsOnUntilTheDiceRunOutClosingEachReward) {
    user->moneys()[28] = 3;
    engine::Random::Script({3, 3, 3});  // 3, 6, 9: no shortcut on the way
    screen->OnLongPressRoll();
    EXPECT_TRUE(screen->isAutoing);
    EXPECT_TRUE(Shown(UIDiceGame::Key, "Panel/bottom/btn_moving"));
    for (int i = 0; i < 2000 && (screen->isAutoing || screen->isMoving); ++i) Frames(1);
    EXPECT_FALSE(screen->isAutoing);
    EXPECT_EQ(user->GetMoneyNum(28), 0);
    EXPECT_EQ(screen->curBoardIndex, 9);
    EXPECT_TRUE(Shown(UIDiceGame::Key, "Panel/bottom/btn_roll"));
}

TEST_F(DiceGameScreenTest, UnderAnotherScreenALandingPaysWithoutAPopup) {
    screen->OnClickQuest();
    Frames(3);
    ASSERT_TRUE(IsOpen("UITask"));
    Roll(6);
    PlayOut();
    EXPECT_FALSE(IsOpen("UICommonReward"));
    EXPECT_EQ(user->DiceBoardIndex(), 6);
    ui->CloseUI("UITask");
    Frames(2);
    EXPECT_TRUE(screen->openUIList.empty());
    Roll(1);
    PlayOut();
    EXPECT_TRUE(IsOpen("UICommonReward"));  // tile 7: the gold chest
}

}  // namespace

// The dice board's rules: the ring and the shortcut laid out from the rows, rolls that wrap,
// and a roll that pays its dice, saves the end and credits the landing or the crossing at once.
#include <gtest/gtest.h>

#include <string>

#include "config/ConfigManager.h"
#include "tests/player/EventsFixture.h"
#include "ui/events/DiceBoard.h"

namespace playertest {
namespace {

// Ring tiles pay gems (their position), tile 5 two shells, tile 10 Gold (1.5 x the board's
// scale), tile 12 nothing; `entrance` is the shortcut's entrance. Inner rows 29 on: shells,
// nothing, then 3 gems each.
std::string BoardRows(int entrance, int innerRows) {
    std::string rows = R"(, "DiceBoard": [)";
    for (int id = 1; id <= 28 + innerRows; ++id) {
        int type = id == entrance ? 1 : 0, money = 6, num = id, gold = 0;
        if (id == 5) money = 29, num = 2;
        if (id == 10) money = 2, num = 0, gold = 1;
        if (id == 12 || id == entrance) money = 0, num = 0;
        if (id > 28) money = id == 29 ? 29 : (id == 30 ? 0 : 6), num = id == 30 ? 0 : 3;
        rows += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"type":)" +
                std::to_string(type) + R"(,"moneyId":)" + std::to_string(money) + R"(,"moneyNum":)" +
                std::to_string(num) + R"(,"goldNum":)" + (gold ? "1.5" : "0") + "}";
    }
    return rows + "]";
}

class DiceBoardRules : public EventsFixture {
protected:
    DiceBoard::Layout Load(int entrance, int innerRows = 7) {
        LoadConfig(6, std::string(kRows) + BoardRows(entrance, innerRows));
        std::vector<const QuickType::DiceBoard*> rows;
        for (const auto& row : *config->GetDiceBoardData()) rows.push_back(&row);
        return DiceBoard::Build(rows, DiceBoard::BaseGold(*config, user->level()));
    }
    static void ExpectAt(const DiceBoard::Tile& tile, float x, float y, const char* what) {
        EXPECT_FLOAT_EQ(tile.pos.x, x) << what;
        EXPECT_FLOAT_EQ(tile.pos.y, y) << what;
    }
};

TEST_F(DiceBoardRules, TheRingRunsRoundItsFourSidesAndTheShortcutGoesStraightAcross) {
    const DiceBoard::Layout board = Load(2);
    ASSERT_EQ(board.ring.size(), 29u);
    ExpectAt(board.ring[0], 394, -416, "start square");
    const struct {
        int position, side;
        float x, y;
    } ring[] = {{1, 0, 312, -416},  {7, 0, -312, -416}, {8, 1, -312, -312}, {15, 1, -312, 416},
                {16, 2, -208, 416}, {21, 2, 312, 416},  {22, 3, 312, 312},  {28, 3, 312, -312}};
    for (const auto& c : ring) {
        const std::string what = "position " + std::to_string(c.position);
        ExpectAt(board.ring[static_cast<std::size_t>(c.position)], c.x, c.y, what.c_str());
        EXPECT_EQ(board.ring[static_cast<std::size_t>(c.position)].dir, c.side) << what;
    }
    // Entrance 2 on the bottom: seven inner tiles up the column, exit 20 at the top.
    ASSERT_EQ(board.shortcut.size(), 9u);
    EXPECT_EQ(board.entrance, 2);
    EXPECT_EQ(board.exit, 20);
    ExpectAt(board.shortcut[1], 208, -312, "first inner tile");
    ExpectAt(board.shortcut[7], 208, 312, "last inner tile");
    ExpectAt(board.shortcut[8], 208, 416, "exit");
    EXPECT_EQ(board.shortcut[1].dir, 0);

    // Entrance 9 on the left: five inner tiles along the row, exit 27; extra rows are ignored.
    const DiceBoard::Layout left = Load(9);
    ASSERT_EQ(left.shortcut.size(), 7u);
    EXPECT_EQ(left.exit, 27);
    ExpectAt(left.shortcut[1], -208, -208, "first inner tile");
    ExpectAt(left.shortcut[5], 208, -208, "last inner tile");
    ExpectAt(left.shortcut[6], 312, -208, "exit");

    // Too few inner rows to reach across: no shortcut, the entrance is an ordinary tile.
    const DiceBoard::Layout shortRows = Load(2, 3);
    EXPECT_EQ(shortRows.entrance, 0);
    EXPECT_TRUE(shortRows.shortcut.empty());
    EXPECT_FALSE(shortRows.ring[2].entrance);
}

TEST_F(DiceBoardRules, TilesPayTheirAmountOrGoldByTheBoardsScale) {
    const DiceBoard::Layout board = Load(2);
    // Scale: stage 6's factor 1.5 x stage 5's 100 gold; the Gold tile pays 1.5 x 150.
    EXPECT_FLOAT_EQ(DiceBoard::BaseGold(*config, 6), 150);
    EXPECT_EQ(board.ring[10].moneyNum, 225);
    EXPECT_EQ(board.ring[4].moneyNum, 4);
    QuickType::DiceBoard gold;
    gold.MoneyId = 2;
    gold.GoldNum = 1.5f;
    EXPECT_EQ(DiceBoard::TileMoneyNum(gold, 101), 151);
}

TEST_F(DiceBoardRules, RollsWrapPastTheLastTileAndNeverReturnToTheStart) {
    const struct { int from, roll, landing; } cases[] = {{27, 4, 3}, {0, 6, 6}, {28, 1, 1}, {22, 6, 28}, {25, 6, 3}};
    for (const auto& c : cases) EXPECT_EQ(DiceBoard::Target(c.from, c.roll), c.landing) << c.from << "+" << c.roll;
    EXPECT_EQ(DiceBoard::NextStep(28), 1);
    EXPECT_EQ(DiceBoard::NextStep(0), 1);
}

TEST_F(DiceBoardRules, ARollPaysItsDiceSavesTheEndAndCreditsTheLandingAtOnce) {
    const DiceBoard::Layout board = Load(2);
    user->moneys()[28] = 20;
    user->moneys()[6] = 0;
    user->moneys()[29] = 0;
    user->moneys()[2] = 0;
    // From 27, a 4 at x3: three dice, position 3 saved, 3 x 3 gems.
    auto roll = DiceBoard::Play(*user, board, 27, 3, 4);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->landing, 3);
    EXPECT_EQ(user->DiceBoardIndex(), 3);
    EXPECT_EQ(user->GetMoneyNum(28), 17);
    EXPECT_EQ(user->GetMoneyNum(6), 9);
    EXPECT_EQ(roll->shown, (std::vector<RewardData>{{6, 9}}));
    // Shells fly instead of being listed; a tile paying nothing lists nothing.
    roll = DiceBoard::Play(*user, board, 3, 1, 2);
    EXPECT_EQ(roll->shells, 2);
    EXPECT_TRUE(roll->shown.empty());
    EXPECT_EQ(user->GetMoneyNum(29), 2);
    roll = DiceBoard::Play(*user, board, 10, 10, 2);
    EXPECT_TRUE(roll->shown.empty());
    EXPECT_EQ(user->GetMoneyNum(28), 6);
    // The Gold tile at x1.
    roll = DiceBoard::Play(*user, board, 6, 1, 4);
    EXPECT_EQ(roll->shown, (std::vector<RewardData>{{2, 225}}));

    // Onto the entrance from the start: the crossing pays every inner tile and the exit at x5
    // (3 shells, 3 gems on five tiles and the exit's 20, all x5) and ends on the exit.
    user->AddMoney(28, 10, ItemTransactionPlacement::dice_activity);
    const int32_t gems = user->GetMoneyNum(6), shells = user->GetMoneyNum(29);
    roll = DiceBoard::Play(*user, board, 0, 5, 2);
    ASSERT_TRUE(roll);
    EXPECT_TRUE(roll->crossing);
    EXPECT_EQ(roll->end, 20);
    EXPECT_EQ(user->DiceBoardIndex(), 20);
    EXPECT_EQ(roll->shells, 15);
    EXPECT_EQ(roll->shown, (std::vector<RewardData>{{6, (3 * 5 + 20) * 5}}));
    EXPECT_EQ(user->GetMoneyNum(6) - gems, (3 * 5 + 20) * 5);
    EXPECT_EQ(user->GetMoneyNum(29) - shells, 15);

    // Too few dice for the multiplier: nothing is paid, saved or credited.
    const int32_t dice = user->GetMoneyNum(28);
    EXPECT_FALSE(DiceBoard::Play(*user, board, 20, dice + 1, 3));
    EXPECT_EQ(user->GetMoneyNum(28), dice);
    EXPECT_EQ(user->DiceBoardIndex(), 20);
}

}  // namespace
}  // namespace playertest

// The shared calendar of the dice and lucky-spin events and the reset of a new dice period.
#include <gtest/gtest.h>

#include "tests/player/EventsFixture.h"

namespace playertest {
namespace {

// Checks how the dice event and the lucky spin take turns on one calendar, and what a new dice
// period resets. CheckLimitedTimeActivity reads the stored status and end time of both events and
// either leaves them, or closes one and opens the other; Init can open dice as well. SetDiceGame
// stores a dice status and end time, and clears the last period's progress when it opens one. In
// the stored status, -1 stands for not opened yet, 0 for closed and 1 for open. SetUp switches
// dice on in configuration that lives outside the player, so a test that wants it off does so
// itself.
class DiceEvent : public EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        GameLanuch::diceActivityConfig.Open = true;
    }
};

// The expected ends fit a loop of five dice days and three lucky days, counted in whole days since
// the stored end. Lucky ended 2.5 days ago: two dice days are used, so dice runs to M + 3 days.
// Dice ended 9 days ago: a lucky turn (3) and a dice turn (5) have passed, one day of the next
// lucky turn is used, and it ends at M + 2 days.
TEST_F(DiceEvent, CalendarOpensTheEventWhoseTurnItIs) {
    const int32_t M = Midnight(), now = Now();
    struct Case {
        const char* what;
        int32_t level;
        bool diceFirst;
        int32_t dice, diceEnd, lucky, luckyEnd;        // stored
        int32_t dice2, diceEnd2, lucky2, luckyEnd2;    // after the check
        int32_t topic;                                 // lucky periods opened
    };
    const Case cases[] = {
        {"locked at the unlock level", 5, false, -1, 0, -1, 0, -1, 0, -1, 0, 0},
        {"first opening: lucky", 6, false, -1, 0, -1, 0, -1, 0, 1, M + 3 * kDay, 1},
        {"first opening: dice first", 6, true, -1, 0, -1, 0, 1, M + 5 * kDay, -1, 0, 0},
        {"lucky ended 2.5 days ago", 6, false, 0, 0, 1, now - 5 * kDay / 2, 1, M + 3 * kDay, 0, 0, 0},
        {"dice ended 9 days ago", 6, false, 1, now - 9 * kDay, 0, 0, 0, 0, 1, M + 2 * kDay, 1},
        {"dice ended an hour ago", 6, false, 1, now - 3600, 0, 0, 0, 0, 1, M + 3 * kDay, 1},
        {"lucky ended 7 days ago", 6, false, 0, 0, 1, now - 7 * kDay, 0, 0, 1, M + kDay, 1},
        {"lucky still open", 6, false, 0, 0, 1, now + 60, 0, 0, 1, now + 60, 0},
        {"dice still open", 6, true, 1, now + 60, 0, 0, 1, now + 60, 0, 0, 0},
    };
    // The rows share one player, so each row writes all stored fields again before the check; a
    // field left out would carry over the result of the row before.
    for (const Case& c : cases) {
        user->level(c.level);
        GameLanuch::diceActivityFirstConfig.Open = c.diceFirst;
        user->DiceOpenStatus(c.dice);
        user->DiceFinishTime(c.diceEnd);
        user->luckyStatus(c.lucky);
        user->luckyNextUpdateTime(c.luckyEnd);
        // Starting from 0 makes the topic count the openings of this row alone. A lucky turn that
        // passed wholly unseen is not counted: dice ended 9 days ago still gives 1.
        user->luckyTopicIndex(0);
        user->CheckLimitedTimeActivity();
        EXPECT_EQ(user->DiceOpenStatus(), c.dice2) << c.what;
        EXPECT_EQ(user->DiceFinishTime(), c.diceEnd2) << c.what;
        EXPECT_EQ(user->luckyStatus(), c.lucky2) << c.what;
        EXPECT_EQ(user->luckyNextUpdateTime(), c.luckyEnd2) << c.what;
        EXPECT_EQ(user->luckyTopicIndex(), c.topic) << c.what;
    }
}

// Tasks and gifts are kept in numbered groups. Group 1 must be emptied and group 2 must stay, as
// must pass 12 beside the erased passes 10 and 11.
TEST_F(DiceEvent, NewPeriodClearsBoardTasksGiftsShellsAndFunds) {
    user->DiceBoardIndex(7);
    user->TaskData()[1][5] = TaskStruct{2, 40, 1, 5};
    user->TaskData()[2][1] = TaskStruct{3, 9, 2, 1};
    user->ActivityGiftData()[1][1] = 1;
    user->ActivityGiftData()[2][4] = 2;
    user->moneys()[29] = 12;
    user->passStatus()[10] = {1};
    user->passStatus()[11] = {1, 2};
    user->passStatus()[12] = {1};
    user->passOpened() = {10, 11, 12};

    user->SetDiceGame(1, Now() + kDay);
    EXPECT_EQ(user->DiceOpenStatus(), 1);
    EXPECT_EQ(user->DiceFinishTime(), Now() + kDay);
    EXPECT_EQ(user->DiceBoardIndex(), 0);
    // The group is emptied but its key stays; at(1) would throw if the key itself were erased.
    EXPECT_TRUE(user->TaskData().at(1).empty());
    EXPECT_EQ(user->TaskData().at(2).at(1).Count, 9);
    EXPECT_TRUE(user->ActivityGiftData().at(1).empty());
    EXPECT_EQ(user->ActivityGiftData().at(2).at(4), 2);
    EXPECT_EQ(user->GetMoneyNum(29), 0);
    // The 12 shells are taken away as one reported transaction, not one for each shell.
    const auto reports = Transactions();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["placement"], "dice_activity");
    EXPECT_EQ(reports[0]["itemName"], "Shell");
    EXPECT_FALSE(user->passStatus().contains(10));
    EXPECT_FALSE(user->passStatus().contains(11));
    EXPECT_TRUE(user->passStatus().contains(12));
    EXPECT_EQ(user->passOpened(), (IntList{12}));

    user->SetDiceGame(1, Now() + kDay);  // no shells: nothing to report
    EXPECT_EQ(Transactions().size(), 1u);
    user->DiceBoardIndex(3);
    user->SetDiceGame(0, 0);  // closing keeps the board
    EXPECT_EQ(user->DiceBoardIndex(), 3);

    // The closed status, the kept board and the emptied task group must all come back after a
    // restart.
    Tick();
    Restart();
    EXPECT_EQ(user->DiceOpenStatus(), 0);
    EXPECT_EQ(user->DiceBoardIndex(), 3);
    EXPECT_TRUE(user->TaskData().at(1).empty());
}

// With dice off, the setting that puts dice first has no effect: its status stays at -1 and the
// lucky spin opens for its three days.
TEST_F(DiceEvent, SwitchedOffTheCalendarRunsTheLuckySpinAlone) {
    GameLanuch::diceActivityConfig.Open = false;
    GameLanuch::diceActivityFirstConfig.Open = true;
    user->CheckLimitedTimeActivity();
    EXPECT_EQ(user->DiceOpenStatus(), -1);
    EXPECT_EQ(user->luckyStatus(), 1);
    EXPECT_EQ(user->luckyNextUpdateTime(), Midnight() + 3 * kDay);
    // An open period that ran out closes for the closed days instead of handing over to dice.
    user->luckyNextUpdateTime(Now() - kDay);
    // While the lucky spin is closed here, its time field holds the end of the pause, one day
    // after M. With dice on, a closed lucky spin holds 0 instead.
    user->CheckLimitedTimeActivity();
    EXPECT_EQ(user->DiceOpenStatus(), -1);
    EXPECT_EQ(user->luckyStatus(), 0);
    EXPECT_EQ(user->luckyNextUpdateTime(), Midnight() + kDay);
}

// Init opens dice for the full five days without the dice-first setting, since a lucky status of 0
// differs from the -1 of a spin that has not opened yet.
TEST_F(DiceEvent, StartUpOpensDiceAtOnceWhileTheLuckySpinIsClosed) {
    user->luckyStatus(0);
    user->Init();
    EXPECT_EQ(user->DiceOpenStatus(), 1);
    EXPECT_EQ(user->DiceFinishTime(), Midnight() + 5 * kDay);
    EXPECT_EQ(user->luckyStatus(), 0);
    EXPECT_EQ(user->luckyNextUpdateTime(), 0);
}

}  // namespace
}  // namespace playertest

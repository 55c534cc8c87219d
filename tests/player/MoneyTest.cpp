// The wallet: floors at zero, never wraps, counts gem spending, raises the money event, saves,
// and reports each non-zero change of a named currency to the publisher SDK.
#include <limits>

#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

// The tests call AddMoney on the fixture's facade and read the effect from the moneys map, the
// money event, the store's queue and the recorded item_transaction reports. SetUp ticks once
// because a fresh store has its records queued already; after the tick, whatever is found in the
// queue comes from the test's own changes.
class Money : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Tick();
    }
};

TEST_F(Money, ChangesFloorAtZeroAndAreReported) {
    struct Case {
        int32_t id, held, num;
        ItemTransactionPlacement placement;
        int32_t after;
        const char *itemName, *itemType, *type;
        double units;
    };
    const Case cases[] = {
        {2, 30, -50, ItemTransactionPlacement::level_sweep, 0, "Gold", "soft_currency", "Out", 50},
        {6, 100, -20, ItemTransactionPlacement::reborn, 80, "Gem", "hard_currency", "Out", 20},
        {29, 0, 15, ItemTransactionPlacement::dice_activity, 15, "Shell", "soft_currency", "In", 15},
        {14, 0, -4, ItemTransactionPlacement::level_sweep, 0, "SweepTicket", "soft_currency", "Out", 4},
    };
    user->level(7);
    for (const auto& c : cases) {
        // The reports of the case before are dropped, since one report is expected below.
        CorvaneBrume::Reset();
        user->moneys()[c.id] = c.held;
        // A held amount of 0 is tested as a missing entry: the Shell row adds 15 to an absent
        // currency, and the SweepTicket row shows that even a spend that cannot be paid leaves an
        // entry, at 0.
        if (c.held == 0) user->moneys().erase(c.id);
        user->AddMoney(c.id, c.num, c.placement);
        EXPECT_EQ(user->GetMoneyNum(c.id), c.after) << c.id;
        EXPECT_TRUE(user->moneys().contains(c.id));
        const auto reports = Transactions();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]["itemName"], c.itemName);
        EXPECT_EQ(reports[0]["itemType"], c.itemType);
        EXPECT_EQ(reports[0]["transactionType"], c.type);
        // The units are the amount asked for without its sign, not what the wallet could pay: 30
        // Gold less 50 leaves 0 and reports 50 Out.
        EXPECT_EQ(reports[0]["nbUnits"], c.units);
        EXPECT_EQ(reports[0]["balance"], static_cast<double>(c.after));
        EXPECT_EQ(reports[0]["level"], "7");
        EXPECT_EQ(reports[0]["placement"], std::string(ItemTransactionPlacementName(c.placement)));
    }
    // Spelled out once, so that the placement check does not rest on the name function alone.
    EXPECT_EQ(Transactions()[0]["placement"], "level_sweep");
}

TEST_F(Money, GemSpendingCountsTheFullAmountForTheTask) {
    // With 5 gems held, spending 20 stops the wallet at 0 but tells the task 20. The 30 gems
    // gained and the 3 spent of currency 2 add no task entry.
    user->moneys()[6] = 5;
    user->AddMoney(6, -20, ItemTransactionPlacement::reborn);
    user->AddMoney(6, 30, ItemTransactionPlacement::recharge);
    user->AddMoney(2, -3, ItemTransactionPlacement::upgrade_tree);
    EXPECT_EQ(user->tasks, (std::vector<std::pair<TaskType, int32_t>>{{TaskType::ConsumptionGem, 20}}));
    EXPECT_EQ(user->GetMoneyNum(6), 30);
}

TEST_F(Money, ZeroChangesRaiseAndSaveWithoutAReport) {
    EventCounter changed(bus->MoneyChanged);
    user->AddMoney(2, 0, ItemTransactionPlacement::gm);
    EXPECT_EQ(changed.count, 1);
    EXPECT_TRUE(Queued("ServerMoneyData"));
    EXPECT_TRUE(Transactions().empty());
    // The last argument turns off the report that a change of 5 would otherwise make; the event is
    // still raised.
    user->AddMoney(2, 5, ItemTransactionPlacement::gm, false);
    EXPECT_TRUE(Transactions().empty());
    EXPECT_EQ(changed.count, 2);
}

TEST_F(Money, ItemsWithoutAMemberOrARow) {
    EventCounter changed(bus->MoneyChanged);
    user->AddMoney(1001, 3, ItemTransactionPlacement::task);  // a row, no member: kept, not reported
    EXPECT_EQ(user->GetMoneyNum(1001), 3);
    EXPECT_TRUE(Transactions().empty());
    EXPECT_EQ(changed.count, 1);
    // Empties the queue, so the count of 0 below shows that the id without a row queued nothing.
    Tick();
    user->AddMoney(99, 3, ItemTransactionPlacement::task);  // no row: nothing at all
    EXPECT_FALSE(user->moneys().contains(99));
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(QueuedCount(), 0u);
}

TEST_F(Money, TheWalletNeverWraps) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    user->moneys()[2] = kMax - 10;
    user->AddMoney(2, 100, ItemTransactionPlacement::gm);
    EXPECT_EQ(user->GetMoneyNum(2), kMax);
    user->moneys()[6] = 10;
    // The size of this change, 2147483648, is one more than an int32_t holds: the task count stops
    // at kMax while the report, a double, carries it whole.
    user->AddMoney(6, std::numeric_limits<int32_t>::min(), ItemTransactionPlacement::gm);
    EXPECT_EQ(user->GetMoneyNum(6), 0);
    EXPECT_EQ(user->tasks.back().second, kMax);
    EXPECT_EQ(Transactions().back()["nbUnits"], 2147483648.0);
}

TEST_F(Money, PlacementNamesAreTheReportTexts) {
    EXPECT_EQ(ItemTransactionPlacementName(ItemTransactionPlacement::everyday), "everyday");
    EXPECT_EQ(ItemTransactionPlacementName(ItemTransactionPlacement::activityGift), "activityGift");
    EXPECT_EQ(ItemTransactionPlacementName(ItemTransactionPlacement::announcement_reward), "announcement_reward");
    // Pins the number as well as the name, so an enumerator inserted before it shows here.
    EXPECT_EQ(static_cast<int>(ItemTransactionPlacement::announcement_reward), 43);
    // A value without an enumerator is reported as its decimal number.
    EXPECT_EQ(ItemTransactionPlacementName(static_cast<ItemTransactionPlacement>(77)), "77");
}

}  // namespace
}  // namespace playertest

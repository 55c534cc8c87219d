// Privilege cards: renewals from now, permanent cards, and the daily reward of an expired card.
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

using PrivilegeCards = PlayerFixture;

// Moves the fixture's clock around a Month card bought twice, checking its end time, its state and
// its daily claim, and then checks that a permanent card ignores its end time.
TEST_F(PrivilegeCards, RenewalsCountFromNowAndExpiredCardsOfferNoDailyReward) {
    const int32_t now = static_cast<int32_t>(kNoon / 1000);
    EventCounter changes(bus->CardChange);
    user->OpenCard(PrivilegeCardType::Month);
    EXPECT_EQ(user->cards()[PrivilegeCardType::Month].endTime, now + 30 * 86400);
    nowMs += int64_t{20} * 86400 * 1000;
    user->OpenCard(PrivilegeCardType::Month);
    // Renewed on day 20 with ten days left, the card ends on day 20 + 30 = 50. The ten days are
    // not added, which would have given 60.
    EXPECT_EQ(user->cards()[PrivilegeCardType::Month].endTime, now + 50 * 86400);
    EXPECT_EQ(changes.count, 2);
    EXPECT_TRUE(user->CheckPrivilegeCardEveryDayReward(PrivilegeCardType::Month));
    user->GetPrivilegeCardEveryDayReward(PrivilegeCardType::Month);
    EXPECT_FALSE(user->CheckPrivilegeCardEveryDayReward(PrivilegeCardType::Month));

    // Clears the claim mark, so the refusal below can come from expiry alone: the clock moves to
    // day 60, past day 50.
    user->cards()[PrivilegeCardType::Month].got = false;
    nowMs += int64_t{40} * 86400 * 1000;  // expired
    EXPECT_TRUE(user->CheckCardOpened(PrivilegeCardType::Month));
    EXPECT_FALSE(user->CheckCardOpen(PrivilegeCardType::Month));
    EXPECT_FALSE(user->CheckPrivilegeCardEveryDayReward(PrivilegeCardType::Month));

    // The every-day card is permanent and keeps offering its reward.
    user->cards()[PrivilegeCardType::EveryDay].endTime = 5;
    // The card's row has the limit -1, so opening it leaves the end time at 5, although that is
    // long past.
    user->OpenCard(PrivilegeCardType::EveryDay);
    EXPECT_EQ(user->cards()[PrivilegeCardType::EveryDay].endTime, 5);
    EXPECT_TRUE(user->CheckPrivilegeCardEveryDayReward(PrivilegeCardType::EveryDay));
    EXPECT_FALSE(user->CheckCardOpened(PrivilegeCardType::AvoidAd));
}

}  // namespace
}  // namespace playertest

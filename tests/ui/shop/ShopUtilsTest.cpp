// The shop's timers on the device's local clock in a time zone with summer time, and its number
// forms.
#include <gtest/gtest.h>

#include "player/PlayerClock.h"
#include "ui/shop/ShopUtils.h"

namespace {

// Central European time with its summer time (the last Sundays of March and October).
PlayerClock Paris() {
    PlayerClock clock;
    clock.timeZone = "CET-1CEST,M3.5.0,M10.5.0/3";
    return clock;
}

int64_t At(const PlayerClock& clock, int year, int month, int day, int hour, int minute, int second = 0) {
    LocalDateTime local;
    local.year = year;
    local.month = month;
    local.day = day;
    local.hour = hour;
    local.minute = minute;
    local.second = second;
    return clock.ToUnixMilliseconds(local) / 1000;
}

TEST(ShopClock, TheShopTimersRunToTheNextMidnightMondayAndFirstOfTheMonth) {
    const PlayerClock clock = Paris();
    // Sunday 24 January 2027, 23:00: the week renews in an hour, the month in a week and an hour.
    const int64_t sunday = At(clock, 2027, 1, 24, 23, 0);
    EXPECT_EQ(Shop::SecondsToNextWeek(clock, sunday), 3600);
    EXPECT_EQ(Shop::SecondsToNextDay(clock, sunday), 3600);
    EXPECT_EQ(Shop::SecondsToNextMonth(clock, sunday), 7 * 86400 + 3600);
    // Monday 00:30: six days and 23 and a half hours to the next Monday.
    const int64_t monday = At(clock, 2027, 1, 25, 0, 30);
    EXPECT_EQ(Shop::SecondsToNextWeek(clock, monday), 6 * 86400 + 23 * 3600 + 1800);
    // 31 January 22:00: the month in two hours; the last second of a day.
    EXPECT_EQ(Shop::SecondsToNextMonth(clock, At(clock, 2027, 1, 31, 22, 0)), 7200);
    EXPECT_EQ(Shop::SecondsToNextMonth(clock, At(clock, 2027, 12, 31, 23, 0)), 3600);
    EXPECT_EQ(Shop::SecondsToNextDay(clock, At(clock, 2027, 2, 3, 23, 59, 59)), 1);
    // The night summer time starts has 23 hours; the one it ends, 25.
    EXPECT_EQ(Shop::SecondsToNextDay(clock, At(clock, 2027, 3, 28, 0, 0)), 23 * 3600);
    EXPECT_EQ(Shop::SecondsToNextDay(clock, At(clock, 2027, 10, 31, 0, 0)), 25 * 3600);
    // The same instant is another day in another zone.
    PlayerClock utc;
    utc.timeZone = "UTC0";
    EXPECT_EQ(Shop::SecondsToNextDay(utc, sunday), 7200);
}

TEST(ShopClock, CountdownsAndChancesReadAsTheShopWritesThem) {
    EXPECT_EQ(Shop::HoursMinutesSeconds(3725), "01:02:05");
    EXPECT_EQ(Shop::HoursMinutesSeconds(0), "00:00:00");
    EXPECT_EQ(Shop::HoursMinutesSeconds(90000), "25:00:00");
    EXPECT_EQ(Shop::HoursMinutesSeconds(-5), "00:00:00");
    EXPECT_EQ(Shop::Percent(0.125f, 1), "12.5%");
    EXPECT_EQ(Shop::Percent(1.0f / 3, 3), "33.333%");
    EXPECT_EQ(Shop::Percent(1.0f, 1), "100.0%");
    EXPECT_EQ(Shop::TicketLabel(0, 1), "<color=#FF0000>0</color>/1");
    EXPECT_EQ(Shop::TicketLabel(12, 10), "<color=#00FF00>12</color>/10");
}

}  // namespace

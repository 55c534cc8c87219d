// The round-trip date text of the last refresh and the calendar-day count.
#include <gtest/gtest.h>

#include "player/PlayerClock.h"

namespace {

// Converts between a millisecond count and its date text in both directions under several zones,
// then tries accepted and refused input forms and the day difference. The zone is a POSIX TZ
// string read from the clock's timeZone, so it is set before the conversions that depend on it;
// its sign is the reverse of the offset in the text, as in JST-9 for +09:00.
TEST(PlayerClock, RoundTripTextCarriesTheZoneOffset) {
    PlayerClock clock;
    constexpr int64_t kMs = 1'798'286'400'123;  // 2026-12-26 12:00:00.123 UTC
    struct Case {
        const char* zone;
        const char* text;
    };
    for (const Case c : {Case{"UTC0", "2026-12-26T12:00:00.1230000+00:00"},
                         Case{"CET-1CEST,M3.5.0,M10.5.0/3", "2026-12-26T13:00:00.1230000+01:00"},
                         Case{"<+0530>-5:30", "2026-12-26T17:30:00.1230000+05:30"},
                         Case{"EST5EDT,M3.2.0,M11.1.0", "2026-12-26T07:00:00.1230000-05:00"}}) {
        clock.timeZone = c.zone;
        EXPECT_EQ(clock.ToRoundTrip(kMs), c.text);
        EXPECT_EQ(clock.ParseRoundTrip(c.text), kMs) << c.zone;
    }
    // One millisecond before the epoch has to borrow from the second, giving .999 and not a
    // negative fraction. The clock still has the loop's last zone, five hours behind UTC.
    EXPECT_EQ(clock.ToRoundTrip(-1), "1969-12-31T18:59:59.9990000-05:00");
}

TEST(PlayerClock, ParsesTheFormsOlderVersionsWrote) {
    PlayerClock clock;
    clock.timeZone = "JST-9";
    EXPECT_EQ(clock.ParseRoundTrip("2026-12-26T12:00:00Z"), 1'798'286'400'000);
    EXPECT_EQ(clock.ParseRoundTrip("2026-12-26T21:00:00"), 1'798'286'400'000);  // no offset: local
    // A single fraction digit means tenths, so .5 is 500 ms.
    EXPECT_EQ(clock.ParseRoundTrip("2026-12-26 21:00:00.5"), 1'798'286'400'500);
    // Refused in turn: no text, no time, hour 24, a day February lacks with a stray letter,
    // another field order, an offset without its colon, and a point without digits.
    for (const char* bad : {"", "2026-12-26", "2026-12-26T24:00:00Z", "2026-02-30X", "12/26/2026 12:00:00",
                            "2026-12-26T12:00:00+0100", "2026-12-26T12:00:00.Z"})
        EXPECT_FALSE(clock.ParseRoundTrip(bad).has_value()) << bad;
}

TEST(PlayerClock, DaysBetweenCountsCalendarDates) {
    auto date = [](int y, int m, int d, int h = 0) {
        LocalDateTime t;
        t.year = y, t.month = m, t.day = d, t.hour = h;
        return t;
    };
    EXPECT_EQ(PlayerClock::DaysBetween(date(2026, 12, 26, 23), date(2026, 12, 27, 0)), 1);
    EXPECT_EQ(PlayerClock::DaysBetween(date(2026, 12, 31), date(2027, 1, 1)), 1);
    // 2028 is a leap year, so 29 February lies between the two dates.
    EXPECT_EQ(PlayerClock::DaysBetween(date(2028, 2, 28), date(2028, 3, 1)), 2);
    EXPECT_EQ(PlayerClock::DaysBetween(date(2026, 12, 27), date(2026, 12, 26)), -1);
    EXPECT_EQ(PlayerClock::DaysBetween(date(2026, 1, 1), date(2027, 1, 1)), 365);
}

}  // namespace

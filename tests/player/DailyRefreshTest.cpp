// The daily refresh on an injected clock and zone: first start, same day, next day, long
// absences, week and month boundaries, zones and summer time, a clock set back, the legacy
// preference, damaged dates, the trail rotation, the resets and the countdown text.
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

// Checks when a new local day refreshes the player's allowances and what the refresh touches. A
// test plants a stored date or lets a first CalcTime write it, moves nowMs, then calls CalcTime
// again and looks at the counters, the stored date and the queued saves. ExecuteRefresh is called
// directly where only the effect of a number of days matters. Allowances must be spent before the
// second call, or a refresh would not show.
class DailyRefresh : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Tick();
    }
    // Reads the fields as local time in the clock's current zone, so UseZone has to come first.
    void SetLocal(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        LocalDateTime t;
        t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s;
        nowMs = user->Clock().ToUnixMilliseconds(t);
    }
    void UseZone(const std::string& tz) { user->Clock().timeZone = tz; }
    // Gives a reference into the stored record, so tests can plant a date as well as read one. A
    // missing date becomes an empty string, so even reading can alter the record.
    std::string& LastRefresh() {
        auto& text = store->GetData<ServerAccountData>()->lastRefreshTime;
        if (!text) text.emplace();
        return *text;
    }
    // Spends the daily allowances so a refresh shows.
    void Spend() {
        user->stageRewardDoubleCount(0);
        user->videoExchangePowerRemainCount(0);
        user->everydayExchangePowerRemainCount(0);
        user->battleSpeedRemainCount(0);
        user->storeEquipVideoCount(5);
        user->InterstitialSkipShowCount(3);
        user->AnnouncementShowToday(true);
    }
    // One allowance stands for the whole refresh, which sets it to 2. The answer means something
    // only if the counter was set to 0 beforehand.
    bool Refreshed() const { return user->stageRewardDoubleCount() == 2; }
};

TEST_F(DailyRefresh, TheFirstStartRefreshesOnceWithoutCountingADay) {
    user->gift3D()[4] = 0;
    user->gift3DStatus()[4] = 1;
    user->everyWeekStoreBuyState()[3] = true;
    user->everyMonthStoreBuyState()[3] = true;
    user->CalcTime();
    EXPECT_EQ(LastRefresh(), "2026-12-26T12:00:00.0000000+00:00");
    EXPECT_EQ(user->PlayDays(), 1);
    EXPECT_EQ(user->tasks, (std::vector<std::pair<TaskType, int32_t>>{{TaskType::Login, 1}}));
    EXPECT_EQ(user->stageRewardDoubleCount(), 2);
    EXPECT_EQ(user->videoExchangePowerRemainCount(), 2);
    EXPECT_EQ(user->diyFacilityRemainCount(), 2);
    EXPECT_EQ(user->diamondExchangePowerRemainCount(), 4);
    EXPECT_EQ(user->everydayExchangePowerRemainCount(), 1);
    EXPECT_EQ(user->bagCardRvCount(), 1);
    EXPECT_EQ(user->battleSpeedRemainCount(), 1);
    // The gift moves on by one day even at a first start, 1 + 1 = 2, while PlayDays stays at 1.
    EXPECT_EQ(user->gift3DStatus().at(4), 2);
    EXPECT_TRUE(user->everyWeekStoreBuyState().at(3));
    EXPECT_TRUE(user->everyMonthStoreBuyState().at(3));
    EXPECT_TRUE(Queued("ServerAccountData"));
    EXPECT_TRUE(Queued("ServerPurchaseData"));

    // The same day again: nothing.
    Spend();
    SetLocal(2026, 12, 26, 23, 59, 59);
    user->CalcTime();
    EXPECT_FALSE(Refreshed());
    EXPECT_EQ(user->tasks.size(), 1u);
}

TEST_F(DailyRefresh, TheNextDayRefreshesTheDailyTable) {
    user->CalcTime();
    Spend();
    user->cards()[PrivilegeCardType::EveryDay].got = true;
    user->everydayStoreBuyTime()[7] = 1234;
    user->gift3D()[4] = 1;
    user->gift3DStatus()[4] = 1;
    // Only 12 hours and one second after the first refresh: the change of date counts, not 24
    // elapsed hours.
    SetLocal(2026, 12, 27, 0, 0, 1);
    user->CalcTime();
    EXPECT_TRUE(Refreshed());
    EXPECT_EQ(user->PlayDays(), 2);
    EXPECT_EQ(user->storeEquipVideoCount(), 0);
    EXPECT_EQ(user->InterstitialSkipShowCount(), 0);
    EXPECT_FALSE(user->AnnouncementShowToday());
    EXPECT_FALSE(user->cards().at(PrivilegeCardType::EveryDay).got);
    EXPECT_EQ(user->everydayStoreBuyTime().at(7), 0);
    EXPECT_EQ(user->gift3DStatus().at(4), 2);
    EXPECT_EQ(LastRefresh(), "2026-12-27T00:00:01.0000000+00:00");
    Tick();
    Restart();
    EXPECT_EQ(user->PlayDays(), 2);
    EXPECT_EQ(user->gift3DStatus().at(4), 2);
}

TEST_F(DailyRefresh, TenDaysAwayRefreshOnceWithTenDays) {
    GameLanuch::trailChallengeConfig.Open = true;
    user->level(5);
    user->CalcTime();
    user->gift3D()[4] = 0;
    user->gift3DStatus()[4] = 1;
    user->gift3D()[5] = 0;  // bought, missing from the status map: starts from nothing
    auto trail = store->GetData<ServerTrailData>();
    trail->theme = 1;
    trail->playTimes = 0;
    trail->buyTimes = 2;
    trail->themeDic[1] = 3;
    trail->diffWinDic[2] = 1;
    trail->diffRewardDic[2][9] = false;
    trail->chooseIdList = {4};
    // Nine days and 20 hours after the first refresh, yet ten changes of date, so the gift at 1
    // becomes 11 and the missing one 10. PlayDays counts the refresh, not the days away, and goes
    // from 1 to 2.
    SetLocal(2027, 1, 5, 8);
    user->CalcTime();
    EXPECT_EQ(user->PlayDays(), 2);
    EXPECT_EQ(user->gift3DStatus().at(4), 11);
    EXPECT_EQ(user->gift3DStatus().at(5), 10);
    EXPECT_EQ(user->TrailTheme(), 3);
    EXPECT_EQ(user->TrailRemainPlayTimes(), 3);
    EXPECT_EQ(user->TrailBuyPlayTimes(), 0);
    EXPECT_TRUE(trail->diffWinDic.empty());
    EXPECT_TRUE(trail->diffRewardDic.empty());
    EXPECT_TRUE(trail->chooseIdList.empty());
    EXPECT_EQ(trail->themeDic.at(1), 3);
    EXPECT_TRUE(Queued("ServerTrailData"));
}

TEST_F(DailyRefresh, TrailThemesTurn) {
    GameLanuch::trailChallengeConfig.Open = true;
    user->level(4);
    struct Case {
        int theme, days, expected;
    };
    // The expected values follow a circle of four themes that moves one step a day, (theme - 1 +
    // days) % 4 + 1. Theme 2 after 5 days gives 6 % 4 + 1 = 3, and theme 4 wraps to 1.
    for (const Case c : {Case{4, 1, 1}, Case{3, 2, 1}, Case{2, 5, 3}, Case{1, 4, 1}, Case{2, 3, 1}}) {
        user->TrailTheme(c.theme);
        user->ExecuteRefresh(c.days, true, true);
        EXPECT_EQ(user->TrailTheme(), c.expected) << c.theme << " after " << c.days;
    }
}

TEST_F(DailyRefresh, TheTrailStaysWhenClosedOrEarly) {
    user->TrailTheme(2);
    user->level(5);
    user->ExecuteRefresh(1, true, true);  // closed by its remote item
    EXPECT_EQ(user->TrailTheme(), 2);
    GameLanuch::trailChallengeConfig.Open = true;
    user->level(3);
    // Set to 0 so that a refill would show. Level 3 is too low even with the challenge open, while
    // level 4 is enough in the test above.
    user->TrailRemainPlayTimes(0);
    user->ExecuteRefresh(1, true, true);
    EXPECT_EQ(user->TrailTheme(), 2);
    EXPECT_EQ(user->TrailRemainPlayTimes(), 0);
}

TEST_F(DailyRefresh, WeekAndMonthBoundaries) {
    struct Case {
        int y1, m1, d1, y2, m2, d2;
        bool weekCleared, monthCleared;
    };
    // A week is judged together with its year. Comparing week numbers alone would miss the last
    // row, and asking whether both dates share a Monday would miss New Year: 31 December 2026 is a
    // Thursday and 1 January a Friday, yet the week is cleared.
    const Case cases[] = {
        {2026, 12, 27, 2026, 12, 28, true, false},  // Sunday to Monday
        {2026, 12, 21, 2026, 12, 27, false, false}, // Monday to Sunday
        {2026, 12, 31, 2027, 1, 1, true, true},     // New Year inside one Monday week
        {2027, 3, 31, 2027, 4, 1, false, true},     // Wednesday to Thursday, new month
        {2026, 12, 25, 2027, 12, 24, true, true},   // a year later, same week number
    };
    for (const auto& c : cases) {
        SetLocal(c.y1, c.m1, c.d1, 9);
        // Plants the earlier date instead of running a refresh, so a row may start before the date
        // the previous row ended on.
        LastRefresh() = user->Clock().ToRoundTrip(nowMs);
        user->everyWeekStoreBuyState()[1] = true;
        user->everyMonthStoreBuyState()[1] = true;
        SetLocal(c.y2, c.m2, c.d2, 9);
        user->CalcTime();
        const std::string label = std::to_string(c.y1) + "-" + std::to_string(c.m1) + "-" + std::to_string(c.d1);
        EXPECT_EQ(!user->everyWeekStoreBuyState().at(1), c.weekCleared) << label;
        EXPECT_EQ(!user->everyMonthStoreBuyState().at(1), c.monthCleared) << label;
    }
}

TEST_F(DailyRefresh, DaysAreCountedInTheLocalZone) {
    struct Case {
        const char* zone;
        const char* last;
        int64_t nowUtcMs;
        bool refreshes;
    };
    // 11.5 hours after noon UTC on the 26th; the next constant is 22 hours after it, 10:00 on the
    // 27th.
    constexpr int64_t kDec26_2330Utc = kNoon + 41'400'000;
    constexpr int64_t kDec27_1000Utc = kNoon + 79'200'000;
    // The sign in these zone strings is reversed: JST-9 is nine hours ahead of UTC, so 23:30 UTC
    // on the 26th is already 08:30 on the 27th there. In the fourth row 23:30-05:00 is 04:30 UTC
    // on the 27th, the same UTC day as now; in EST it is still the 26th, so the fifth row
    // refreshes.
    const Case cases[] = {
        {"UTC0", "2026-12-26T10:00:00.0000000+00:00", kDec26_2330Utc, false},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2026-12-26T10:00:00.0000000+00:00", kDec26_2330Utc, true},
        {"JST-9", "2026-12-26T10:00:00.0000000+00:00", kDec26_2330Utc, true},
        // A date written in another zone is read back as an instant.
        {"UTC0", "2026-12-26T23:30:00.0000000-05:00", kDec27_1000Utc, false},
        {"EST5EDT,M3.2.0,M11.1.0", "2026-12-26T23:30:00.0000000-05:00", kDec27_1000Utc, true},
        {"UTC0", "2026-12-26T10:00:00Z", kDec27_1000Utc, true},
    };
    for (const auto& c : cases) {
        UseZone(c.zone);
        LastRefresh() = c.last;
        user->stageRewardDoubleCount(0);
        nowMs = c.nowUtcMs;
        user->CalcTime();
        EXPECT_EQ(Refreshed(), c.refreshes) << c.zone << " " << c.last;
    }
}

TEST_F(DailyRefresh, SummerTimeDaysCountOnce) {
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    SetLocal(2027, 3, 27, 23, 30);
    user->CalcTime();
    EXPECT_EQ(LastRefresh(), "2027-03-27T23:30:00.0000000+01:00");
    SetLocal(2027, 3, 28, 0, 0);
    EXPECT_EQ(user->GetRemainingTimeFormatted(), "23:00:00");  // the day of the shift has 23 hours
    // Only three and a half hours after 23:30, since the clock jumps from 02:00 to 03:00, but one
    // date further on: one day is counted, and the new offset is stored.
    SetLocal(2027, 3, 28, 4, 0);
    user->CalcTime();
    EXPECT_EQ(user->PlayDays(), 2);
    EXPECT_EQ(LastRefresh(), "2027-03-28T04:00:00.0000000+02:00");
}

TEST_F(DailyRefresh, AClockSetBackKeepsTheStoredDate) {
    SetLocal(2026, 12, 28);
    user->CalcTime();
    const std::string stored = LastRefresh();
    Spend();
    // Storing this earlier date would let the 28th refresh a second time once the clock is put
    // right.
    SetLocal(2026, 12, 27);
    user->CalcTime();
    EXPECT_FALSE(Refreshed());
    EXPECT_EQ(LastRefresh(), stored);
}

TEST_F(DailyRefresh, TheLegacyPreferenceMovesIntoTheRecord) {
    engine::PlayerPrefs::SetString(UserData::LAST_REFRESH_KEY, "2026-12-26T08:00:00.0000000+00:00");
    user->CalcTime();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(UserData::LAST_REFRESH_KEY));
    EXPECT_EQ(LastRefresh(), "2026-12-26T08:00:00.0000000+00:00");
    EXPECT_TRUE(user->tasks.empty());  // today: no refresh

    // A preference found later still replaces the date already in the record: the 25th takes the
    // place of the 26th, so today refreshes and PlayDays goes to 2.
    engine::PlayerPrefs::SetString(UserData::LAST_REFRESH_KEY, "2026-12-25T08:00:00.0000000+00:00");
    user->CalcTime();
    EXPECT_EQ(user->PlayDays(), 2);
    EXPECT_EQ(LastRefresh(), "2026-12-26T12:00:00.0000000+00:00");
}

TEST_F(DailyRefresh, AnUnreadableDateCountsAsAFirstRefresh) {
    // The near misses are a month 13, an offset of 25 hours, eight digits of fraction where the
    // stored form has seven, and text after a complete date. Each must be rejected whole, not read
    // in part.
    for (const char* bad : {"", "yesterday", "2026-13-01T00:00:00", "2026-12-26T10:00:00+25:00",
                            "2026-12-26T10:00:00.12345678+00:00", "2026-12-26T10:00:00+00:00trailing"}) {
        LastRefresh() = bad;
        user->stageRewardDoubleCount(0);
        user->CalcTime();
        EXPECT_TRUE(Refreshed()) << bad;
        EXPECT_EQ(LastRefresh(), "2026-12-26T12:00:00.0000000+00:00") << bad;
    }
    // Six refreshes have run, but a first refresh adds no day.
    EXPECT_EQ(user->PlayDays(), 1);
}

TEST_F(DailyRefresh, DailyActivityGiftsResetWhenBought) {
    user->ActivityGiftData()[1][1] = 3;
    user->ActivityGiftData()[1][2] = 4;
    user->ActivityGiftData()[2][5] = 1;
    user->ResetEverydayActivityGiftData();
    EXPECT_EQ(user->ActivityGiftData().at(1).at(1), 0);
    EXPECT_EQ(user->ActivityGiftData().at(1).at(2), 4);
    EXPECT_FALSE(user->ActivityGiftData().at(2).contains(3));
    EXPECT_EQ(user->ActivityGiftData().at(2).at(5), 1);
    EXPECT_TRUE(Queued("ServerActivityGiftData"));
}

TEST_F(DailyRefresh, ResetsOfOneSystemOrFund) {
    user->TaskData()[1][2] = TaskStruct{2, 5, 1, 2};
    user->TaskData()[3][2] = TaskStruct{};
    user->ResetTask(1);
    user->ResetTask(8);
    // System 1 loses its tasks but keeps its key, or at() would throw. Resetting system 8, which
    // has no entry, is allowed.
    EXPECT_TRUE(user->TaskData().at(1).empty());
    EXPECT_EQ(user->TaskData().at(3).size(), 1u);
    EXPECT_TRUE(Queued("ServerTaskData"));

    EventCounter changed(bus->OnActivityGiftDataChanged);
    user->ActivityGiftData()[4][1] = 2;
    user->ResetActivityGiftData(4);
    user->ResetActivityGiftData(9);
    EXPECT_TRUE(user->ActivityGiftData().at(4).empty());
    EXPECT_FALSE(user->ActivityGiftData().contains(9));
    // The event fires for 9 as well, although there was nothing to reset and no entry is created.
    EXPECT_EQ(changed.count, 2);

    Tick();
    user->ResetFundData(12);  // never bought: both records still saved
    EXPECT_TRUE(Queued("ServerPassData"));
    EXPECT_TRUE(Queued("ServerPurchaseData"));
    user->passStatus()[10] = {1, 2};
    user->passOpened() = {10, 11, 10};
    user->ResetFundData(10);
    EXPECT_FALSE(user->passStatus().contains(10));
    // Only the first 10 is taken out, so a fund listed twice stays listed once.
    EXPECT_EQ(user->passOpened(), (IntList{11, 10}));
}

TEST_F(DailyRefresh, TheCountdownToMidnight) {
    struct Case {
        int h, m, s;
        const char* text;
    };
    // On a day of 24 hours the text is 24:00:00 minus the local time: 14:25:01 leaves 09:34:59,
    // and midnight itself shows the full 24:00:00, not zero.
    for (const Case c : {Case{23, 59, 30, "00:00:30"}, Case{0, 0, 0, "24:00:00"}, Case{12, 0, 0, "12:00:00"},
                         Case{14, 25, 1, "09:34:59"}}) {
        SetLocal(2026, 12, 26, c.h, c.m, c.s);
        EXPECT_EQ(user->GetRemainingTimeFormatted(), c.text);
    }
    UseZone("JST-9");
    // 23:00 in JST is 14:00 UTC, so counting to UTC midnight would give 10:00:00 instead.
    SetLocal(2026, 12, 31, 23, 0, 0);
    EXPECT_EQ(user->GetRemainingTimeFormatted(), "01:00:00");
}

}  // namespace
}  // namespace playertest

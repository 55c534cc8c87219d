/*
 * Turns keys, numbers, spans and clock readings into display text and timestamps. Texts pass
 * through GetLanguage and, when they take arguments, FormatLanguageArgs. Time readings start at
 * NowUnixMilliseconds, so a clock set through SetClockForTests reaches all of them. That
 * replaceable clock is the only state kept here.
 */
#include "core/UtilsText.h"

#include <cmath>
#include <ctime>

#include "core/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/WallClock.h"

LocalDateTime LocalDateTime::FromUnix(int64_t seconds, int millisecond) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.millisecond = millisecond;
    d.dayOfWeek = tm.tm_wday;
    d.dayOfYear = tm.tm_yday + 1;
    return d;
}

int64_t LocalDateTime::ToUnix() const {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies on that date. The millisecond,
    // dayOfWeek and dayOfYear fields are not read.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

namespace Utils {

namespace {
std::function<int64_t()> g_clock;

// Rounds down for a positive step, where plain division would round toward zero: -1500 with step
// 1000 gives q -1, corrected to -2, hence -2000.
int64_t FloorTo(int64_t value, int64_t step) {
    int64_t q = value / step;
    if (value % step != 0 && value < 0) --q;
    return q * step;
}

std::string Short(double quotient, const char* letter) { return engine::ToString(quotient, "0.00") + letter; }
}  // namespace

std::string GetLanguage(const std::string& key) {
    auto* manager = LocalizationManager::Instance();
    // Without a manager the key itself serves as the text.
    if (!manager) return key;
    return manager->GetTranslation(key);
}

std::string FormatLanguageArgs(const std::string& key, std::span<const engine::FormatArg> args) {
    // Fetched outside the try block so the raw text is still available to return when formatting
    // fails.
    const std::string text = GetLanguage(key);
    try {
        return engine::FormatArgs(text, args);
    } catch (const engine::FormatError& e) {
        engine::Log::Warning("Text of key [" + key + "] does not fit its arguments (" + e.what() +
                             "); shown unformatted.");
        return text;
    }
}

std::string FormatNumber(int32_t number, std::string_view format) {
    // Both signs are compared directly because negating the smallest int32_t would overflow. For
    // example, -1500 becomes "-1.50K".
    if (number >= 1'000'000'000 || number <= -1'000'000'000) return Short(number / 1e9, "B");
    if (number >= 1'000'000 || number <= -1'000'000) return Short(number / 1e6, "M");
    if (number >= 1000 || number <= -1000) return Short(number / 1e3, "K");
    return engine::ToString(engine::FormatArg(number), format);
}

std::string FormatNumber(float number, std::string_view format) {
    const double v = number;
    if (v >= 1e9 || v <= -1e9) return Short(v / 1e9, "B");
    if (v >= 1e6 || v <= -1e6) return Short(v / 1e6, "M");
    if (v >= 1000 || v <= -1000) return Short(v / 1e3, "K");
    return engine::ToString(engine::FormatArg(number), format);
}

std::string FormatTime(engine::TimeSpan ts) {
    // The largest non-zero unit picks the text and smaller ones are dropped: 1 day 2 hours 40
    // minutes shows only 1 and 2.
    if (ts.Days() > 0) return FormatLanguage("UIMainScript1", ts.Days(), ts.Hours());
    if (ts.Hours() > 0) return FormatLanguage("UIMainScript2", ts.Hours(), ts.Minutes());
    return FormatLanguage("UIMainScript3", ts.Minutes(), ts.Seconds());
}

std::string FormatRemainTime(engine::TimeSpan ts) { return std::to_string(ts.Days()); }

int64_t NowUnixMilliseconds() {
    // An empty function counts as no replacement, so setting one restores the device clock.
    if (g_clock) return g_clock();
    return engine::WallClock::NowMilliseconds();
}

void SetClockForTests(std::function<int64_t()> unixMilliseconds) { g_clock = std::move(unixMilliseconds); }

LocalDateTime GetTimeNow() {
    const int64_t ms = NowUnixMilliseconds();
    // The seconds are rounded down so the millisecond part stays within 0–999: -1500 ms becomes
    // second -2 and 500 ms.
    return LocalDateTime::FromUnix(FloorTo(ms, 1000) / 1000, static_cast<int>(ms - FloorTo(ms, 1000)));
}

int64_t GetTime64() { return FloorTo(NowUnixMilliseconds(), 1000) / 1000; }
int32_t GetTime() { return static_cast<int32_t>(GetTime64()); }

int64_t GetZeroTime64() {
    LocalDateTime today = LocalDateTime::FromUnix(GetTime64());
    // Clearing the local fields and converting back follows the device's time zone; rounding the
    // timestamp to 86400 would give UTC midnight instead.
    today.hour = today.minute = today.second = 0;
    return today.ToUnix();
}
int32_t GetZeroTime() { return static_cast<int32_t>(GetZeroTime64()); }

int32_t GetMinuteStartTimestamp(int32_t timestamp) { return static_cast<int32_t>(FloorTo(timestamp, 60)); }
// Aligned to Unix time, not local time: 3725 gives 3600. In a zone offset by half an hour, the
// result falls on a local half hour.
int32_t GetHourStartTimestamp(int32_t timestamp) { return static_cast<int32_t>(FloorTo(timestamp, 3600)); }

int GetWeekOfYear(const LocalDateTime& date) {
    // Day of week of 1 January, counted from Monday.
    const int jan1 = ((date.dayOfWeek - (date.dayOfYear - 1)) % 7 + 7) % 7;  // 0 Sunday
    // Days from Monday to 1 January. If that date is a Sunday the offset is 6, so 1 January is in
    // week 1 and 2 January, (1 + 6) / 7 + 1, already in week 2.
    const int offset = (jan1 + 6) % 7;
    return (date.dayOfYear - 1 + offset) / 7 + 1;
}

bool IsAtSameWeek(const LocalDateTime& now, const LocalDateTime& last) {
    // The year test separates equal week numbers of different years; it also means 31 December and
    // the following 1 January never share a week.
    return GetWeekOfYear(now) == GetWeekOfYear(last) && now.year == last.year;
}

bool IsAtSameMonth(const LocalDateTime& now, const LocalDateTime& last) {
    return now.year == last.year && now.month == last.month;
}

}  // namespace Utils

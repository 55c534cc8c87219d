// Translated texts, short numbers ("1.50K"), countdowns and device-clock timestamps for the
// screens and rules. Stateless: each call reads the current language, the clock or the culture.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Format.h"
#include "engine/TimeSpan.h"

// A calendar date and time of day in the device's local time zone.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;  // 0 Sunday … 6 Saturday
    int dayOfYear = 1;  // 1-based

    // The local date-time of a Unix timestamp.
    static LocalDateTime FromUnix(int64_t seconds, int millisecond = 0);
    // This local date-time back to a Unix timestamp.
    int64_t ToUnix() const;
};

namespace Utils {

// The text of key in the current language; a missing key gives the key itself.
std::string GetLanguage(const std::string& key);
// The text of key in the current language, composite-formatted with args. A text whose
// placeholders do not fit the arguments is shown unformatted, with a warning naming the key.
std::string FormatLanguageArgs(const std::string& key, std::span<const engine::FormatArg> args);
template <class... Args>
std::string FormatLanguage(const std::string& key, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatLanguageArgs(key, {});
    } else {
        const engine::FormatArg list[] = {engine::FormatArg(args)...};
        return FormatLanguageArgs(key, std::span<const engine::FormatArg>(list, sizeof...(Args)));
    }
}

// 1.23K, 4.56M, 7.89B from a thousand up (either sign); smaller numbers with `format`.
std::string FormatNumber(int32_t number, std::string_view format = {});
std::string FormatNumber(float number, std::string_view format = {});
// A countdown from the keys "UIMainScript1" (days, hours), "UIMainScript2" (hours, minutes)
// or "UIMainScript3" (minutes, seconds).
std::string FormatTime(engine::TimeSpan ts);
// The days component as a decimal integer.
std::string FormatRemainTime(engine::TimeSpan ts);

// The device clock, in 64 bits; replaceable for tests (returns Unix milliseconds).
int64_t NowUnixMilliseconds();
void SetClockForTests(std::function<int64_t()> unixMilliseconds);

LocalDateTime GetTimeNow();
// Unix seconds, computed in 64 bits and cut to 32 bits, as the save records store them.
int32_t GetTime();
int64_t GetTime64();
// Today's local midnight.
int32_t GetZeroTime();
int64_t GetZeroTime64();
int32_t GetMinuteStartTimestamp(int32_t timestamp);
int32_t GetHourStartTimestamp(int32_t timestamp);
// Week numbers with week 1 holding 1 January and weeks starting on Monday, and equal years.
int GetWeekOfYear(const LocalDateTime& date);
bool IsAtSameWeek(const LocalDateTime& now, const LocalDateTime& last);
bool IsAtSameMonth(const LocalDateTime& now, const LocalDateTime& last);

}  // namespace Utils

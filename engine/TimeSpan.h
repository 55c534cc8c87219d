// A signed duration in 100-nanosecond ticks with the components and text forms of .NET's
// TimeSpan (days, hours 0-23, minutes 0-59, seconds 0-59; all zero or negative for a negative
// span), for countdowns and "hh\:mm\:ss"-style texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t t) : ticks(t) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks((hours * 3600LL + minutes * 60LL + seconds) * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks((days * 86400LL + hours * 3600LL + minutes * 60LL + seconds) * TicksPerSecond) {}

    static constexpr TimeSpan FromTicks(std::int64_t t) { return TimeSpan(t); }
    // Fractions below a tick are cut toward zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double ms);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    // .NET TimeSpan.ToString(format): "" or "c" gives [-][d.]hh:mm:ss[.fffffff]; "g" gives
    // [-][d:]h:mm:ss[.FFFFFFF]; custom patterns use d…dddddddd, h/hh, m/mm, s/ss, f…fffffff,
    // F…FFFFFFF, '\' escapes and quoted literals (custom patterns carry no sign). A bad pattern
    // throws FormatError.
    std::string ToString(std::string_view format = {}) const;

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks + b.ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks - b.ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ticks); }
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
};

}  // namespace engine

// The device clock and local time zone as the player data sees them, both replaceable so the
// daily refresh can be driven across midnights, weeks, months and zones. Also the ISO 8601
// round-trip text ("2026-12-26T11:33:27.1230000+01:00") kept as the last refresh time.
//
// Design note: g++ 12 has no chrono time zones, so a zone other than the device's is applied
// by switching the POSIX TZ variable around each conversion (main thread only).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/UtilsText.h"

class PlayerClock {
public:
    // Unix milliseconds; unset: the device clock (Utils::NowUnixMilliseconds).
    std::function<int64_t()> unixMilliseconds;
    // A POSIX TZ value such as "CET-1CEST,M3.5.0,M10.5.0/3"; empty: the device's zone.
    std::string timeZone;

    int64_t NowMilliseconds() const;
    int32_t NowSeconds() const;
    LocalDateTime Now() const;
    LocalDateTime ToLocal(int64_t unixMilliseconds) const;
    // Unix milliseconds of a local date-time of this zone.
    int64_t ToUnixMilliseconds(const LocalDateTime& local) const;
    // Seconds east of UTC at that instant.
    int UtcOffsetSeconds(int64_t unixSeconds) const;

    // The instant in round-trip form with this zone's offset at that instant.
    std::string ToRoundTrip(int64_t unixMilliseconds) const;
    // Unix milliseconds of a round-trip text (an offset or "Z" gives the instant; none reads
    // the time as local); nullopt for a text that is not such a date-time.
    std::optional<int64_t> ParseRoundTrip(const std::string& text) const;

    // Calendar days from a's date to b's date (times of day ignored).
    static int DaysBetween(const LocalDateTime& a, const LocalDateTime& b);
};

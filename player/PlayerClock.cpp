/*
 * Converts between Unix milliseconds, local date-times and the round-trip text, in a zone that can
 * be replaced. Each conversion that depends on the zone opens a ZoneScope, which switches the
 * process's TZ variable and puts it back on leaving. Instants are split into seconds and
 * milliseconds with floor division, so times before 1970 work as well. Date arithmetic on year,
 * month and day goes through DaysFromCivil and needs no zone.
 */
#include "player/PlayerClock.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Applies a TZ value for its lifetime; an empty one leaves the device's zone.
class ZoneScope {
public:
    explicit ZoneScope(const std::string& zone) : active_(!zone.empty()) {
        if (!active_) return;
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone.c_str(), 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (!active_) return;
        // An empty `old_` means TZ was not set at all, so it is removed again rather than set to
        // an empty text.
        if (old_) ::setenv("TZ", old_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    // A copy would restore TZ a second time, possibly in the middle of another scope.
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    bool active_;
    std::optional<std::string> old_;
};

// Rounds towards minus infinity where C++ division rounds towards zero: -1 ms becomes second -1,
// leaving 999 ms.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a civil date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before. For 1970-01-01 this gives y = 1969, era 4, yoe 369, doy 306 and doe 135080,
    // and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

int64_t PlayerClock::NowMilliseconds() const {
    return unixMilliseconds ? unixMilliseconds() : Utils::NowUnixMilliseconds();
}

int32_t PlayerClock::NowSeconds() const { return static_cast<int32_t>(FloorDiv(NowMilliseconds(), 1000)); }

LocalDateTime PlayerClock::Now() const { return ToLocal(NowMilliseconds()); }

LocalDateTime PlayerClock::ToLocal(int64_t ms) const {
    ZoneScope zone(timeZone);
    const int64_t seconds = FloorDiv(ms, 1000);
    return LocalDateTime::FromUnix(seconds, static_cast<int>(ms - seconds * 1000));
}

int64_t PlayerClock::ToUnixMilliseconds(const LocalDateTime& local) const {
    ZoneScope zone(timeZone);
    // ToUnix yields whole seconds, so the milliseconds are added back separately.
    return local.ToUnix() * 1000 + local.millisecond;
}

int PlayerClock::UtcOffsetSeconds(int64_t unixSeconds) const {
    ZoneScope zone(timeZone);
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<int>(tm.tm_gmtoff);
}

std::string PlayerClock::ToRoundTrip(int64_t ms) const {
    const int64_t seconds = FloorDiv(ms, 1000);
    const LocalDateTime d = ToLocal(ms);
    const int offset = UtcOffsetSeconds(seconds);
    // The sign is printed on its own; with the absolute value, -5400 comes out as -01:30.
    const int absOffset = offset < 0 ? -offset : offset;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d0000%c%02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second, d.millisecond, offset < 0 ? '-' : '+', absOffset / 3600, absOffset / 60 % 60);
    return buf;
}

std::optional<int64_t> PlayerClock::ParseRoundTrip(const std::string& text) const {
    const char* p = text.c_str();
    auto digits = [&](int count, int& out) {
        // Stops at the first character that is not a digit, the closing null included, so it
        // cannot run past the end of the text.
        out = 0;
        for (int i = 0; i < count; ++i, ++p) {
            if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
            out = out * 10 + (*p - '0');
        }
        return true;
    };
    // Moves on only when the character matches, which lets callers try alternatives such as 'T' or
    // a space.
    auto expect = [&](char c) { return *p == c ? (++p, true) : false; };
    int year, month, day, hour, minute, second;
    if (!digits(4, year) || !expect('-') || !digits(2, month) || !expect('-') || !digits(2, day)) return std::nullopt;
    if (!(expect('T') || expect(' ')) || !digits(2, hour) || !expect(':') || !digits(2, minute) || !expect(':') ||
        !digits(2, second))
        return std::nullopt;
    int fractionMs = 0;
    if (expect('.')) {
        int count = 0;
        int scale = 100;
        while (std::isdigit(static_cast<unsigned char>(*p))) {
            // Three digits count and the rest are cut off without rounding: .1230000 gives 100 +
            // 20 + 3 = 123, and .5 gives 500.
            if (count < 3) fractionMs += (*p - '0') * scale, scale /= 10;
            ++count, ++p;
        }
        if (count == 0 || count > 7) return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    const int64_t civilSeconds = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
                                 hour * 3600 + minute * 60 + second;
    // No offset follows, so the fields are read as local time in this clock's zone.
    if (*p == '\0') {
        LocalDateTime local;
        local.year = year, local.month = month, local.day = day;
        local.hour = hour, local.minute = minute, local.second = second;
        local.millisecond = fractionMs;
        return ToUnixMilliseconds(local);
    }
    int offset = 0;
    if (expect('Z')) {
        offset = 0;
    } else {
        // The sign must be noted before `expect` steps over it.
        const bool negative = *p == '-';
        if (!expect('+') && !expect('-')) return std::nullopt;
        int oh, om;
        if (!digits(2, oh) || !expect(':') || !digits(2, om) || oh > 14 || om > 59) return std::nullopt;
        offset = (oh * 3600 + om * 60) * (negative ? -1 : 1);
    }
    // Anything left after the offset makes the text invalid.
    if (*p != '\0') return std::nullopt;
    // Local time minus offset is UTC: 11:33:27+01:00 is second 41607 - 3600 = 38007 of the day, or
    // 10:33:27.
    return (civilSeconds - offset) * 1000 + fractionMs;
}

// Counts date changes, not 24-hour spans: 23:59 to 00:01 the next day is 1. The result is negative
// when b's date is earlier.
int PlayerClock::DaysBetween(const LocalDateTime& a, const LocalDateTime& b) {
    return static_cast<int>(DaysFromCivil(b.year, static_cast<unsigned>(b.month), static_cast<unsigned>(b.day)) -
                            DaysFromCivil(a.year, static_cast<unsigned>(a.month), static_cast<unsigned>(a.day)));
}

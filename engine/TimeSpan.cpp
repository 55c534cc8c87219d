/*
 * Builds spans from fractional units by scaling them to ticks and passing them through one range
 * check, and formats them through FormatArg.
 */
#include "engine/TimeSpan.h"

#include <cmath>
#include <limits>

#include "engine/Format.h"

namespace engine {
namespace {

TimeSpan FromDoubleTicks(double ticks) {
    // NaN would fail both comparisons below and reach the cast, so it is caught first.
    if (std::isnan(ticks)) throw FormatError("TimeSpan does not accept NaN");
    // The bound is 2^63, the smallest double above the int64 maximum; the cast then drops the
    // fraction, so -1.9 ticks becomes -1.
    if (ticks >= 9.2233720368547758e18 || ticks <= -9.2233720368547758e18)
        throw FormatError("TimeSpan overflowed");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) { return FromDoubleTicks(s * TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return FromDoubleTicks(ms * TicksPerMillisecond); }
TimeSpan TimeSpan::FromMinutes(double m) { return FromDoubleTicks(m * TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double h) { return FromDoubleTicks(h * TicksPerHour); }
TimeSpan TimeSpan::FromDays(double d) { return FromDoubleTicks(d * TicksPerDay); }

std::string TimeSpan::ToString(std::string_view format) const {
    std::string out;
    FormatArg(*this).AppendTo(out, format);
    return out;
}

}  // namespace engine

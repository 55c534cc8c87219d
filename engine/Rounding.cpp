/*
 * Rounds to whole numbers, to decimal digits or to int, where the digit forms share ScaledRound
 * and differ only in the midpoint rule they pass it.
 */
#include "engine/Rounding.h"

#include <cfenv>
#include <climits>
#include <cmath>

namespace engine {
namespace {

constexpr double kPowers10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

template <class F>
double ScaledRound(double value, int digits, F round) {
    if (digits < 0) digits = 0;
    if (digits > 15) digits = 15;
    // The negated test also returns NaN, for which the comparison is false, and the infinities.
    if (!(std::fabs(value) < 1e16)) return value;
    const double p = kPowers10[digits];
    // 0.125 to 2 digits scales to 12.5; half to even gives 12 and so 0.12, away from zero gives 13
    // and so 0.13.
    return round(value * p) / p;
}

}  // namespace

// The default floating-point environment rounds to nearest, ties to even; nothing here
// changes it, so nearbyint is the .NET midpoint-to-even rule.
double RoundToEven(double value) { return std::nearbyint(value); }
float RoundToEven(float value) { return std::nearbyint(value); }
double RoundToEven(double value, int digits) {
    return ScaledRound(value, digits, [](double v) { return std::nearbyint(v); });
}
double RoundAwayFromZero(double value) { return std::round(value); }
float RoundAwayFromZero(float value) { return std::round(value); }
double RoundAwayFromZero(double value, int digits) {
    return ScaledRound(value, digits, [](double v) { return std::round(v); });
}

int RoundToInt(double value) {
    // NaN must be caught first: it would slip through both range checks below, and casting it to
    // int is undefined.
    if (std::isnan(value)) return INT_MIN;
    const double r = std::nearbyint(value);
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(r);
}
int RoundToInt(float value) { return RoundToInt(static_cast<double>(std::nearbyint(value))); }

}  // namespace engine

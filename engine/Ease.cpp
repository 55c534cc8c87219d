/*
 * Turns the linear progress of a tween into eased progress. EaseValue settles both ends first,
 * then one switch picks the curve, either as a direct formula or through the power and bounce
 * helpers. The in and in-out bounces are built from OutBounce by mirroring and halving it, so a
 * change there shows in all three. Nothing is stored between calls.
 */
#include "engine/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Four parabolas joined at height 1. Since n equals d squared, the first reaches 1 exactly at t =
// 1/d; the second is centred on 1.5/d, dips to 0.75 there and is back at 1 at 2/d. Changing one
// constant alone opens a jump at a seam.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPow(float t, float p) { return std::pow(t, p); }
float OutPow(float t, float p) { return 1 - std::pow(1 - t, p); }
float InOutPow(float t, float p) {
    // Both halves give 0.5 at the middle: 2^(p-1) * 0.5^p on the left, 1 - 1/2 on the right.
    return t < 0.5f ? std::pow(2.f, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    // The ends are returned exactly because some formulas miss them: InExpo at 0 would give 2^-10.
    // The circular curves also need t within [0, 1] to keep their square roots real.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = overshoot;
    // asin(1 / amp) needs an amplitude of at least 1.
    const float amp = overshoot < 1 ? 1 : overshoot;
    const float per = period > 0 ? period : 0.3f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InExpo: return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic: {
            // The phase shift makes the sine equal -1/amp at t = 1, so the curve ends on 1 for
            // whatever amplitude is used.
            const float shift = per / (2 * kPi) * std::asin(1 / amp);
            const float u = t - 1;
            return -(amp * std::pow(2.f, 10 * u) * std::sin((u - shift) * 2 * kPi / per));
        }
        case Ease::OutElastic: {
            const float shift = per / (2 * kPi) * std::asin(1 / amp);
            return amp * std::pow(2.f, -10 * t) * std::sin((t - shift) * 2 * kPi / per) + 1;
        }
        case Ease::InOutElastic: {
            const float p2 = per * 1.5f;
            const float shift = p2 / (2 * kPi) * std::asin(1 / amp);
            const float u = 2 * t - 1;
            if (u < 0) return -0.5f * amp * std::pow(2.f, 10 * u) * std::sin((u - shift) * 2 * kPi / p2);
            return 0.5f * amp * std::pow(2.f, -10 * u) * std::sin((u - shift) * 2 * kPi / p2) + 1;
        }
        // Negative until t passes s / (s + 1), about 0.63 with the default overshoot.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            const float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            const float v = u - 2;
            return 0.5f * (v * v * ((s2 + 1) * v + s2) + 2);
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators.
    return t;
}

}  // namespace engine

/*
 * Stateless arithmetic on 2D directions and angles in degrees, where (0, 1) is angle zero and
 * counter-clockwise is positive.
 */
#include "battle/skills/ShotRules.h"

#include <cmath>
#include <numbers>

namespace shot_rules {

float FanAngle(int32_t i, int32_t dirDelta) {
    // Odd shots turn counter-clockwise, even ones clockwise: with dirDelta 15, i = 0, 1, 2, 3, 4
    // gives k = 0, 1, -1, 2, -2, so 0, 15, -15, 30, -30 degrees.
    const int32_t k = i % 2 == 1 ? (i + 1) / 2 : -(i / 2);
    return static_cast<float>(dirDelta) * static_cast<float>(k);
}

engine::Vector2 Toward(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    const float len = d.Magnitude();
    return len > 0 ? d / len : engine::Vector2{0, 1};
}

float AngleFromUp(engine::Vector2 dir) {
    if (static_cast<double>(dir.x) * dir.x + static_cast<double>(dir.y) * dir.y < 1e-30) return 0;
    // Negating x makes left positive: (-1, 0) gives atan2(1, 0), which is 90 degrees.
    return static_cast<float>(std::atan2(-static_cast<double>(dir.x), static_cast<double>(dir.y)) * 180.0 /
                              std::numbers::pi);
}

engine::Vector2 FromUp(float degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a))};
}

engine::Vector2 FanDirection(engine::Vector2 aim, int32_t i, int32_t dirDelta) {
    const double a = FanAngle(i, dirDelta) * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    return {static_cast<float>(aim.x * c - aim.y * s), static_cast<float>(aim.x * s + aim.y * c)};
}

float AttenuatedAtk(float atkF, int32_t hitNum, int32_t reboundNum, float passAttenuation, float reboundAttenuation) {
    // With passAttenuation 0.8, no rebounds and each result stored, 100 stays 100 at hit 1,
    // becomes 80 at hit 2 and 80 × 0.64 = 51.2 at hit 3.
    double a = atkF;
    if (hitNum >= 2) a *= std::pow(static_cast<double>(passAttenuation), hitNum - 1);
    if (reboundNum >= 2) a *= std::pow(static_cast<double>(reboundAttenuation), reboundNum - 1);
    return static_cast<float>(a);
}

}  // namespace shot_rules

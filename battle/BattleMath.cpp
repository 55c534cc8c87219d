/*
 * Converts doubles to 32-bit integers by limiting them before the cast, logs missing table entries
 * and picks the boss's wall ratio.
 */
#include "battle/BattleMath.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace battle {

int32_t SaturatingInt(double value) {
    // NaN fails both comparisons below, so it is caught before the cast.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t RoundToInt(double value) {
    if (!std::isfinite(value)) return SaturatingInt(value);
    // 2.5 gives 2 and 3.5 gives 4.
    return SaturatingInt(std::nearbyint(value));  // the default rounding mode: half to even
}

int32_t CeilToInt(double value) {
    if (!std::isfinite(value)) return SaturatingInt(value);
    return SaturatingInt(std::ceil(value));
}

void LogMissingEntry(std::string_view sheet, int64_t id, std::string_view column, std::size_t index) {
    engine::Log::Error(std::string(sheet) + " " + std::to_string(id) + ": " + std::string(column) + " has no entry " +
                       std::to_string(index) + "; 0 is used");
}

float BossAttackWallRatio(bool trail, int32_t playerLevel, const BossWallRatios& ratios) {
    if (trail) return static_cast<float>(ratios.trail);
    // The boundary level already gets the normal ratio: with fromLevel 10, level 9 gives 1.
    return playerLevel < ratios.fromLevel ? 1.0f : static_cast<float>(ratios.normal);
}

}  // namespace battle

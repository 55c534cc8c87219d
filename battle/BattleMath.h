// Number rules every battle folder shares: the saturating float → int conversion (so no stat,
// price or heal can wrap around or come from a NaN), rounding half to even and ceilings through
// it, and the bounds-checked read of a configuration list whose length the rows do not promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/Constants.h"

namespace battle {

// NaN → 0; +∞ and values past the int32 range → the int32 maximum; −∞ and values below it →
// the int32 minimum; otherwise truncated toward zero.
int32_t SaturatingInt(double value);
// Rounded half to even (2.5 → 2, 3.5 → 4), then saturated.
int32_t RoundToInt(double value);
// The smallest whole number at or above the value, saturated.
int32_t CeilToInt(double value);

// One error line for an entry a configuration row was expected to hold.
void LogMissingEntry(std::string_view sheet, int64_t id, std::string_view column, std::size_t index);

// Entry `index` of a list read from the configuration (a column of a row, or a list built from
// one). A missing entry reads as 0 or empty, with one error line naming the sheet, the row's id
// and the column.
template <class List>
auto ConfigAt(const List& list, std::size_t index, std::string_view sheet, int64_t id, std::string_view column) ->
    typename List::value_type {
    if (index < list.size()) return list[index];
    LogMissingEntry(sheet, id, column, index);
    return typename List::value_type{};
}

// How many times harder a boss hits the wall than its row says: a normal or challenge battle
// from the player's stage progress `fromLevel` on (1 before it), a trail battle always.
struct BossWallRatios {
    int32_t normal = Constants::BOSS_ATTACK_WALL_RATIO;
    int32_t trail = Constants::BOSS_TRAIL_ATTACK_WALL_RATIO;
    int32_t fromLevel = Constants::BOSS_WALL_MORE_ATTACK_LEVEL;
};
float BossAttackWallRatio(bool trail, int32_t playerLevel, const BossWallRatios& ratios = {});

}  // namespace battle

#include <optional>
#include <vector>

#include "core/RandomUtils.h"
#include "engine/Log.h"

namespace battle {

// A weighted draw that tolerates data without odds: no items, or weights summing to 0, give no
// outcome and one error line naming the draw (a negative weight already counts as 0).
template <class T>
std::optional<T> WeightedOrNone(const std::vector<WeightedItem<T>>& items, std::string_view what,
                                IRandomSource& random) {
    int64_t total = 0;
    for (const auto& item : items) total += item.Weight;
    if (total <= 0) {
        engine::Log::Error(std::string(what) + ": no outcome has a weight above 0");
        return std::nullopt;
    }
    return RandomUtils::WeightedRandom(items, random);
}

}  // namespace battle

// Number rules every battle folder shares: the saturating float → int conversion (so no stat,
// price or heal can wrap around or come from a NaN), rounding half to even and ceilings through
// it, and the bounds-checked read of a configuration list whose length the rows do not promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace battle

// The configured-odds draw the lookups use: sum the weights, draw r in [0, sum) from the
// engine's shared random source, take the first candidate whose weight exceeds r, otherwise
// subtract its weight and go on. A total of 0 or less draws nothing; negative weights count 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/Random.h"

namespace config_detail {

// Index of the drawn candidate, or none. `weightOf(i)` gives candidate i's weight.
template <class WeightOf>
std::optional<std::size_t> WeightedPick(std::size_t count, WeightOf&& weightOf) {
    int64_t total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int64_t w = weightOf(i);
        if (w > 0) total += w;
    }
    if (total <= 0) return std::nullopt;
    // Weights are 32-bit; a sum past the draw's range is clamped rather than wrapped.
    const int bound = total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
    int64_t r = engine::Random::Range(0, bound);
    for (std::size_t i = 0; i < count; ++i) {
        const int64_t w = weightOf(i) > 0 ? weightOf(i) : 0;
        if (w > r) return i;
        r -= w;
    }
    return std::nullopt;
}

}  // namespace config_detail

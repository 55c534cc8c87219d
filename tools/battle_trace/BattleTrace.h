// A deterministic trace of the battle rules over a configuration document: for a seed, a new
// battle's wall hit points, an experience run over several battle levels, a variant-A and a
// variant-B offer of three cards, the attribute store after two learned cards, and the cooldown,
// effect and sell price of three placed props beside a booster. The same seed and document
// always print the same text (the golden-file test compares it).
#pragma once

#include <cstdint>
#include <string>

namespace battle_trace {

// The trace, or an empty text with `error` set when the document does not load.
std::string Run(int32_t seed, const std::string& documentText, std::string* error = nullptr);

}  // namespace battle_trace

// Number parsing with .NET semantics in the invariant culture (int.TryParse, float.TryParse,
// double.TryParse with NumberStyles): white space, signs, "(…)" negatives, "," groups, "."
// decimals, exponents, the currency sign "¤", and "NaN"/"Infinity". Nothing else is accepted.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,
    Integer = 1 | 2 | 4,
    Number = 1 | 2 | 4 | 8 | 32 | 64,
    Float = 1 | 2 | 4 | 32 | 128,
    Any = 511,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// int.TryParse: NumberStyles.Integer by default; out of range fails.
std::optional<std::int32_t> TryParseInt32(std::string_view text, NumberStyles styles = NumberStyles::Integer);
std::optional<std::int64_t> TryParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer);
// double.TryParse / float.TryParse: Float | AllowThousands by default; values too large give
// ±Infinity, as in .NET Core 3+.
std::optional<double> TryParseDouble(std::string_view text,
                                     NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
std::optional<float> TryParseFloat(std::string_view text,
                                   NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);

}  // namespace engine

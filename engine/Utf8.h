// UTF-8 for the whole tree: decoding code points (text drawing, input fields), checking saved
// text, encoding escapes. Well-formed means RFC 3629: no overlong forms, no surrogates, nothing
// past U+10FFFF. A malformed sequence decodes as U+FFFD and is skipped as far as it looked right
// (its lead byte and any continuation bytes that could follow it), as browsers do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // The code point at text[i], moving i past it; i < text.size().
    static char32_t Next(std::string_view text, std::size_t& i);
    // Whether the whole text is well-formed.
    static bool IsValid(std::string_view text);
    // Code points in the text, each malformed sequence counted as one.
    static std::size_t Length(std::string_view text);
    // Appends the encoding of `codePoint` (U+FFFD for a surrogate or a value past U+10FFFF).
    static void Append(std::string& out, char32_t codePoint);
};

}  // namespace engine

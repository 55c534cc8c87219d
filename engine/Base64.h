// Base64 (RFC 4648) for the whole tree: the save files and HTTP Basic authorisation use the
// standard alphabet with padding; tokens, cursors and claims the URL-safe one without. The
// strict reader takes only what the standard encoder writes; the lenient one takes either
// alphabet, padded or not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    // The standard alphabet ("+", "/") with "=" padding and no line breaks.
    static std::string Encode(std::string_view bytes);
    // The URL-safe alphabet ("-", "_") without padding.
    static std::string EncodeUrl(std::string_view bytes);
    // Only the standard form: whole groups of four, padding only at the very end; none otherwise.
    static std::optional<std::string> Decode(std::string_view text);
    // Either alphabet, padded or not; none for a character outside both alphabets, padding
    // inside the text, or a length no encoder writes.
    static std::optional<std::string> DecodeAny(std::string_view text);
};

}  // namespace engine

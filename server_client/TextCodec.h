// Small text codings the request pipeline needs: URI data escaping (RFC 3986 unreserved kept,
// upper-case hex), standard Base64 for Basic authorisation and Base64url for token claims.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NakamaHttp {

class TextCodec {
public:
    static std::string EscapeUriData(std::string_view text);
    static std::string Base64(std::string_view bytes);
    // Accepts both alphabets, with or without padding; none on a character outside them.
    static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace NakamaHttp

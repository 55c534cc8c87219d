// Decoding of gzip-encoded answer bodies (servers may encode even when not asked to).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class HttpGzip {
public:
    // Throws HttpTransportError on a damaged stream or when the result would exceed maxSize.
    static std::string Decode(std::string_view encoded, std::size_t maxSize);
    // For tests and fakes.
    static std::string Encode(std::string_view plain);
};

}  // namespace engine

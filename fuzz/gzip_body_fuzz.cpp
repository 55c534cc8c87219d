// Gzip-encoded answer bodies: decoding stops at its size limit and never crashes; what it
// gives back is never larger than the limit, and any bytes encoded decode to themselves.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/HttpGzip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr std::size_t kLimit = 1 << 20;
    try {
        const auto out = engine::HttpGzip::Decode(std::string_view(reinterpret_cast<const char*>(data), size), kLimit);
        if (out.size() > kLimit) __builtin_trap();
    } catch (const std::exception&) {
    }
    const std::string_view plain(reinterpret_cast<const char*>(data), size);
    if (engine::HttpGzip::Decode(engine::HttpGzip::Encode(plain), kLimit) != plain) __builtin_trap();
    return 0;
}

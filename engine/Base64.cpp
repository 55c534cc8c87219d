/*
 * Converts bytes to Base64 text and back. Both encoders share one routine that differs by alphabet
 * table and padding; both decoders check and strip the trailing padding themselves, then pass the
 * bare characters to one shared body. Bad input gives an empty optional, while empty text decodes
 * to an empty string.
 */
#include "engine/Base64.h"

#include <cstdint>

namespace engine {

namespace {

constexpr char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrl[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string EncodeWith(std::string_view bytes, const char* table, bool pad) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts through uint8_t matter where char is signed: a byte of 0x80 or more would
        // otherwise extend its sign over the neighbouring bits.
        const uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                           uint8_t(bytes[i + 2]);
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += table[(n >> 6) & 63];
        out += table[n & 63];
    }
    // One or two bytes are left over and give two or three characters: "Ma" is 0x4D6100 once
    // shifted, whose sextets 19, 22 and 4 make "TWE", padded to "TWE=".
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        if (rest == 2) out += table[(n >> 6) & 63];
        if (pad) out.append(3 - rest, '=');
    }
    return out;
}

// The value of a character in the standard alphabet (and, when `url`, the URL-safe one); -1
// outside.
int Sextet(char c, bool url) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || (url && c == '-')) return 62;
    if (c == '/' || (url && c == '_')) return 63;
    return -1;
}

// Characters without padding; a length of 1 mod 4 cannot come from an encoder.
std::optional<std::string> DecodeBody(std::string_view text, bool url) {
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const int v = Sextet(c, url);
        if (v < 0) return std::nullopt;
        buffer = (buffer << 6) | static_cast<uint32_t>(v);
        bits += 6;
        // Fewer than 8 bits are pending before each character, so one character completes at most
        // one byte. Old bits left in the buffer are masked off.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) { return EncodeWith(bytes, kStandard, true); }

std::string Base64::EncodeUrl(std::string_view bytes) { return EncodeWith(bytes, kUrl, false); }

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    // At most two "=" are stripped; a further one reaches Sextet, which rejects it, so "A==="
    // fails.
    return DecodeBody(text.substr(0, text.size() - pad), false);
}

std::optional<std::string> Base64::DecodeAny(std::string_view text) {
    std::size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    // Padding, when present, fills the last group of four.
    if (pad > 0 && text.size() % 4 != 0) return std::nullopt;
    return DecodeBody(text.substr(0, text.size() - pad), true);
}

}  // namespace engine

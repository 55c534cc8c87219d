/*
 * Wraps libcrypto calls in functions that take string views and return std::string: lower-case hex
 * for digests, raw bytes for the HMAC and random data. A failing libcrypto call becomes a
 * std::runtime_error, so callers get either a full result or an exception. HashPassword and
 * VerifyPassword share one text format that carries its own salt and iteration count, so hashes
 * made with an earlier count still verify after the count for new ones changes.
 */
#include "tools/server/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

#include "engine/Base64.h"

namespace localserver::crypto {

namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

std::string Digest(const EVP_MD* md, std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out, &size, md, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    return Hex(out, size);
}

std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations) {
    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), sizeof out,
                          out) != 1) {
        throw std::runtime_error("password hash failed");
    }
    return std::string(reinterpret_cast<char*>(out), sizeof out);
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string out(count, '\0');
    if (count > 0 &&
        RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("random source failed");
    }
    return out;
}

std::string NewUuid() {
    // Byte 6 keeps its low four bits and gets the version 4 above them; byte 8 keeps its low six
    // bits under the variant bits 10. So 0x9c in byte 6 becomes 0x4c, and 0xff in byte 8 becomes
    // 0xbf.
    std::string b = RandomBytes(16);
    b[6] = static_cast<char>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<char>((b[8] & 0x3f) | 0x80);
    std::string hex = Hex(reinterpret_cast<const unsigned char*>(b.data()), b.size());
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20);
}

std::string RandomDigits(int digits) {
    std::string out;
    while (static_cast<int>(out.size()) < digits) {
        // Bytes 250 to 255 are dropped and drawn again: 256 is not a multiple of ten, so keeping
        // them would give the digits 0 to 5 one more chance each.
        unsigned char c = static_cast<unsigned char>(RandomBytes(1)[0]);
        if (c < 250) out.push_back(static_cast<char>('0' + c % 10));  // no modulo bias
    }
    return out;
}

std::string Md5Hex(std::string_view data) { return Digest(EVP_md5(), data); }

std::string Sha256Hex(std::string_view data) { return Digest(EVP_sha256(), data); }

std::string HmacSha256(std::string_view key, std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &size)) {
        throw std::runtime_error("hmac failed");
    }
    return std::string(reinterpret_cast<char*>(out), size);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // Texts of unequal length are refused at once, so the time does reveal a length mismatch. Two
    // empty texts are equal without a compare, as their data pointers may be null.
    if (a.size() != b.size()) return false;
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password, int iterations) {
    std::string salt = RandomBytes(16);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + engine::Base64::Encode(salt) + "$" +
           engine::Base64::Encode(Pbkdf2(password, salt, iterations));
}

// Hashes the password again with the stored salt and count and compares the raw bytes. Pbkdf2
// gives 32 bytes, so a stored hash of another length fails.
bool VerifyPassword(std::string_view password, std::string_view stored) {
    // Fields: scheme, iterations, salt, hash.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t pos = stored.find('$', start);
        // Without a further '$' the length is npos, which takes the rest of the text as the last
        // field.
        parts.push_back(stored.substr(start, pos == std::string_view::npos ? pos : pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
    int iterations = 0;
    try {
        iterations = std::stoi(std::string(parts[1]));
    } catch (const std::exception&) {
        return false;
    }
    const auto salt = engine::Base64::DecodeAny(parts[2]);
    const auto hash = engine::Base64::DecodeAny(parts[3]);
    if (iterations <= 0 || !salt || !hash) return false;
    return ConstantTimeEquals(Pbkdf2(password, *salt, iterations), *hash);
}

}  // namespace localserver::crypto

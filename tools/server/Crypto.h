// Small wrappers over libcrypto: random ids, digests, HMAC and the password hash (Base64 is
// engine::Base64).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace localserver::crypto {

std::string RandomBytes(std::size_t count);
// A random version-4 UUID in its 36-character lower-case form.
std::string NewUuid();
// A random decimal code of the given number of digits.
std::string RandomDigits(int digits);

std::string Md5Hex(std::string_view data);
std::string Sha256Hex(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);

// Compares in time that does not depend on where the texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

// "pbkdf2-sha256$<iterations>$<salt>$<hash>" with a fresh 16-byte salt.
std::string HashPassword(std::string_view password, int iterations);
bool VerifyPassword(std::string_view password, std::string_view stored);

}  // namespace localserver::crypto

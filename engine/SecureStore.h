// The protected store for credentials (session tokens, sign-in ids): a separate file in the data
// directory that only the user can read (mode 0600). Values are never logged. Every change is
// written at once, atomically.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SecureStore {
public:
    static constexpr const char* FileName = "secure.json";

    static std::optional<std::string> Get(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // False when the file could not be written (the value is still held for this run).
    static bool SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // Keys (never values), in the order they were set.
    static std::vector<std::string> Keys();
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    // Forgets the in-memory copy (tests; a fresh read on the next call).
    static void Discard();
};

}  // namespace engine

// Preferences: a typed key-value store (int, float, text) persisted in the data directory.
// PreferenceStore is the store itself; PlayerPrefs is the game-wide one, kept in
// "<data dir>/prefs.json", readable by the user only. Writes are buffered: Set* only changes memory, Save writes the
// file atomically (and the store saves itself when destroyed).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PreferenceStore {
public:
    // Loads `file` when it exists. An unreadable file is moved aside to "<file>.corrupt" (so
    // nothing is lost) and the store starts empty. `mode` is the file mode of the saved file.
    explicit PreferenceStore(std::filesystem::path file, unsigned mode = 0644);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key holds one type at a time; reading it as another type gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The text under key, or nullopt when it is missing or holds another type.
    std::optional<std::string> TryGetString(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file when anything changed since the last save; false when writing failed.
    bool Save();
    // A save in two steps, for a writer off the frame: the text Save would write now (nullopt
    // when nothing changed), after which the store counts as saved, then Write on any thread
    // (false with the reason in *error; MarkUnsaved then makes the next Save write again).
    struct Unsaved {
        std::filesystem::path file;
        std::string text;
        unsigned mode = 0644;
    };
    std::optional<Unsaved> TakeUnsaved();
    static bool Write(const Unsaved& unsaved, std::string* error);
    void MarkUnsaved();
    // Throws away changes made since the last save and reads the file again.
    void DiscardChanges();
    // Keys in insertion order (a key deleted and set again comes last).
    std::vector<std::string> Keys() const;
    const std::filesystem::path& FilePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The game-wide preferences, in the current persistent data directory (re-read when the
// directory changes). Thread-safe.
class PlayerPrefs {
public:
    static constexpr const char* FileName = "prefs.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
    // The store's two-step save (PreferenceStore::TakeUnsaved), for the background writer.
    static std::optional<PreferenceStore::Unsaved> TakeUnsaved();
    static void MarkUnsaved();
    // Forgets the in-memory store without saving (tests; a fresh read on the next call).
    static void Discard();
};

}  // namespace engine

/*
 * Checks that stored preferences and secrets survive on disk, using a temporary directory for each
 * test. The first tests open a store on an explicit file, then a second instance on the same file
 * to prove what was really written. The later ones use the static, game-wide stores, where
 * discarding the in-memory state forces the next access to read the file again. Ordinary
 * preferences are buffered until a save, the destructor or a change of data directory, while
 * secrets are written at once.
 */
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "TempDir.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SecureStore.h"

using engine::Files;
using engine::PlayerPrefs;
using engine::PreferenceStore;
using engine::SecureStore;

namespace {

// Points the game-wide stores at a fresh directory for one test.
class GameStores : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Files::persistentDataPath();
        Files::SetPersistentDataPath(dir_.path());
    }
    void TearDown() override {
        // Discarding comes before the path is restored, because changing the directory saves
        // pending preferences and would otherwise write this test's leftovers.
        PlayerPrefs::Discard();
        SecureStore::Discard();
        Files::SetPersistentDataPath(saved_);
    }
    TempDir dir_;
    std::string saved_;
};

}  // namespace

TEST(PreferenceStore, TypedValuesSurviveANewInstance) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    {
        // The inner scope ends this instance before the second one opens the file, so the values
        // below come from disk and not from shared memory.
        PreferenceStore s(file);
        s.SetInt("CurrentLanguage", 3);
        s.SetFloat("volume", 0.1f);
        // JSON has no number literal for NaN or infinity, so these two check that the store has
        // its own way of keeping them.
        s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s.SetFloat("inf", -std::numeric_limits<float>::infinity());
        // Quotes, a newline, a control character and non-ASCII bytes each need correct escaping or
        // pass-through to come back byte for byte.
        s.SetString("record", "{\"wave\":3}\n\x01 \xE4\xB8\xAD");
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
        EXPECT_FALSE(Files::Exists(file));  // buffered until Save
        ASSERT_TRUE(s.Save());
    }
    PreferenceStore s(file);
    EXPECT_EQ(s.GetInt("CurrentLanguage"), 3);
    // Compared exactly on purpose: the text form must carry enough digits to restore the same
    // float.
    EXPECT_EQ(s.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isnan(s.GetFloat("nan")));
    EXPECT_EQ(s.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.GetString("record"), "{\"wave\":3}\n\x01 \xE4\xB8\xAD");
    EXPECT_FALSE(s.HasKey("gone"));
    // Keys are listed in the order they were first set, and the deleted one leaves no trace.
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"CurrentLanguage", "volume", "nan", "inf", "record"}));

    // Defaults for missing keys and for keys holding another type.
    EXPECT_EQ(s.GetInt("missing", -1), -1);
    EXPECT_EQ(s.GetInt("record", 7), 7);
    EXPECT_EQ(s.GetString("CurrentLanguage", "none"), "none");
    // An integer is not converted when read as a float: the stored 3 is ignored and the default
    // 2.5 returned.
    EXPECT_EQ(s.GetFloat("CurrentLanguage", 2.5f), 2.5f);
    // Setting another type replaces the value.
    s.SetString("CurrentLanguage", "en");
    EXPECT_EQ(s.GetString("CurrentLanguage"), "en");
    EXPECT_EQ(s.GetInt("CurrentLanguage", -1), -1);
}

TEST(PreferenceStore, SavesOnDestructionAndDeleteAllEmptiesTheFile) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    {
        // No explicit save here; the destructor has to write the value for the next block to find
        // it.
        PreferenceStore s(file);
        s.SetInt("a", 1);
    }
    {
        PreferenceStore s(file);
        EXPECT_EQ(s.GetInt("a"), 1);
        s.DeleteAll();
        ASSERT_TRUE(s.Save());
    }
    PreferenceStore s(file);
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_TRUE(s.Keys().empty());
}

TEST(PreferenceStore, UnreadableFileIsMovedAsideNotLost) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "{\"a\": 1, broken"));
    // The capture has to be in place before the store is opened, or the warning about the file
    // could be missed.
    engine::LogCapture log;
    PreferenceStore s(file);
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "unreadable"), 1u);
    EXPECT_EQ(Files::ReadAllText(dir / "prefs.json.corrupt"), "{\"a\": 1, broken");
    // After the bad file has been set aside, the store starts empty and must still accept and save
    // new values.
    s.SetInt("b", 2);
    EXPECT_TRUE(s.Save());
}

TEST_F(GameStores, PlayerPrefsPersistInTheDataDirectory) {
    PlayerPrefs::SetString("nakama.login_state", "1");
    PlayerPrefs::SetInt("fs_click_count_key", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(Files::FileExists(dir_ / PlayerPrefs::FileName));

    PlayerPrefs::SetInt("unsaved", 1);
    PlayerPrefs::Discard();  // as if the process died before saving
    EXPECT_EQ(PlayerPrefs::GetString("nakama.login_state"), "1");
    EXPECT_EQ(PlayerPrefs::GetInt("fs_click_count_key"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    // A new data directory is a new store; the old one was saved on the way.
    PlayerPrefs::SetInt("carried", 1);
    TempDir other;
    // The pending value was never saved explicitly, so finding it after switching back proves that
    // the change of directory wrote it to the old file.
    Files::SetPersistentDataPath(other.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("fs_click_count_key"));
    Files::SetPersistentDataPath(dir_.path());
    EXPECT_EQ(PlayerPrefs::GetInt("carried"), 1);
}

TEST_F(GameStores, SecureStoreIsPrivateAndNeverLogsValues) {
    engine::LogCapture log;
    ASSERT_TRUE(SecureStore::SetString("nakama.token", "eyJhbGciOi.secret-token"));
    ASSERT_TRUE(SecureStore::SetString("AppleUserId", "apple-user"));
    const auto file = dir_ / SecureStore::FileName;
    EXPECT_EQ(FileMode(file), 0600u);
    // Written at once, not on a later save.
    SecureStore::Discard();
    EXPECT_EQ(SecureStore::Get("nakama.token"), "eyJhbGciOi.secret-token");
    EXPECT_TRUE(SecureStore::DeleteKey("AppleUserId"));
    SecureStore::Discard();
    EXPECT_FALSE(SecureStore::HasKey("AppleUserId"));
    // The optional result tells a missing key apart from any stored text, which a default value
    // cannot do.
    EXPECT_EQ(SecureStore::Get("AppleUserId"), std::nullopt);
    EXPECT_EQ(SecureStore::GetString("AppleUserId", "none"), "none");
    // Kept apart from the ordinary preferences.
    EXPECT_FALSE(PlayerPrefs::HasKey("nakama.token"));

    // A store file that became readable by others is tightened when read.
    ::chmod(file.c_str(), 0644);
    // With the cached state dropped, the next lookup has to open the file, and that read is what
    // restores the mode to 0600.
    SecureStore::Discard();
    EXPECT_TRUE(SecureStore::HasKey("nakama.token"));
    EXPECT_EQ(FileMode(file), 0600u);

    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-token"), std::string::npos) << line.text;
    EXPECT_TRUE(SecureStore::DeleteAll());
    EXPECT_FALSE(SecureStore::HasKey("nakama.token"));
}

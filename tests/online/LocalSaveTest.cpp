// Local save files: the exact file text, the atomic replace, recovery from unreadable files and
// unfinished writes, the filling rules and the per-device preference values.
#include "online/NakamaStorage.h"
#include "online/NakamaStorageReader.h"
#include "online/NakamaStorageWriter.h"
#include "tests/online/OnlineFixture.h"

namespace onlinetest {
namespace {

// Each test works on real files in the fake device's save folder. SignIn is not called here, so
// there is no client, and the outcomes come from the disk, the preferences and the record's own
// values.
class LocalSave : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        storage_ = std::make_shared<NakamaStorage>();
        storage_->Init(server_, nullptr);
    }
    // The new record on each call means no value survives in memory from an earlier one. Reading
    // can change the folder: an unreadable file is moved aside and a usable ".temp" becomes
    // ".data", so a second call may start from other files than the first.
    std::shared_ptr<FixtureStageData> Read() {
        auto record = std::make_shared<FixtureStageData>();
        NakamaStorageReader(storage_).ReadFromLocal({record});
        return record;
    }
    std::shared_ptr<NakamaStorage> storage_;
};

TEST_F(LocalSave, FileHoldsBase64OfTheJsonAndReadsBack) {
    FixtureStageData record;
    record.level = 12;
    record.name = "Ünïcode \"quoted\"";
    // The constructor fills stars with two entries, so an empty list has to be written as [] to
    // survive. If it were left out of the text, the record would read back with {1, 2}.
    record.stars = {};
    record.musicOn = false;
    record.rewards = {{2, 50}};
    NakamaStorageWriter(storage_).WriteToLocal({std::make_shared<FixtureStageData>(record)});

    // Members stand in the order of the KEEPLINE_SAVE_RECORD list, without spaces, and the
    // non-ASCII letters stay as they are. Reordering that list changes the file text and fails the
    // comparison below.
    const std::string json =
        R"({"level":12,"name":"Ünïcode \"quoted\"","stars":[],"musicOn":false,"rewards":[{"id":2,"num":50}]})";
    EXPECT_EQ(engine::Files::ReadAllText(FileOf("FixtureStageData")), engine::Base64::Encode(json));
    EXPECT_FALSE(engine::Files::Exists(FileOf("FixtureStageData") + ".temp"));
    // The stamp is the fixture's hand-set clock written as decimal text. The device id is part of
    // the key, so two ids keep separate times.
    EXPECT_EQ(engine::PlayerPrefs::GetString("SavedDataTimestamp_FixtureStageData_" + server_->deviceId), "1800000000");

    auto back = Read();
    EXPECT_EQ(back->level, 12);
    EXPECT_EQ(back->name, record.name);
    EXPECT_TRUE(back->stars.empty());  // defaults written and read back exactly
    EXPECT_FALSE(back->musicOn);
    ASSERT_EQ(back->rewards.size(), 1u);
    EXPECT_EQ(back->rewards[0].num, 50);
    EXPECT_FALSE(back->HasBeenInitializedFromDefault());
}

TEST_F(LocalSave, TheBase64HandlerRefusesWhatIsNotStrictBase64) {
    NakamaStorageBase64EncryptionHandler handler;
    engine::LogCapture log;
    // Bad input is reported through the returned text and a single error line, not through an
    // exception, so the caller has to look at the result.
    EXPECT_EQ(handler.Decrypt("not base64!"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[Nakama] "), 1u);
    EXPECT_EQ(handler.Encrypt(""), "");
}

TEST_F(LocalSave, FillingRules) {
    // The expected values tell which path filled the record: 7 and "ctor" come from the
    // constructor, 1 and "start" from InitFromDefaults. Damaged cases still expect two stars
    // because InitFromDefaults leaves that list alone.
    struct Case {
        const char* name;
        std::string fileText;  // JSON, Base64-encoded before writing; "<raw>" prefix writes as is
        int32_t level;
        std::string text;
        std::size_t stars;
        bool damaged;  // defaults, the file kept aside, the record awaits the cloud
    };
    // The brackets balance, so this is well-formed JSON and not a case of broken text.
    const std::string deep = R"({"rewards":)" + std::string(200, '[') + std::string(200, ']') + "}";
    const Case cases[] = {
        {"absent members keep constructor values", R"({"level":3})", 3, "ctor", 2, false},
        {"null collections and texts become empty", R"({"stars":null,"name":null,"rewards":null})", 7, "", 0, false},
        {"whole floats read as integers", R"({"level":5.0,"stars":[2e0]})", 5, "ctor", 1, false},
        // Never half-read: the members before the bad one are not kept either.
        {"a member of the wrong type", R"({"level":5,"name":"n","stars":["x"]})", 1, "start", 2, true},
        {"a list where a number belongs", R"({"level":[1],"name":"n"})", 1, "start", 2, true},
        {"a number no member can hold", R"({"name":"n","level":1e300})", 1, "start", 2, true},
        {"nested past the limit", deep, 1, "start", 2, true},
        {"an empty file", "<raw>", 1, "start", 2, true},
        {"text that is not Base64", "<raw>@@@", 1, "start", 2, true},
        {"Base64 of non-JSON", "{not json", 1, "start", 2, true},
        {"a JSON array", "[1,2]", 1, "start", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A ".corrupt" copy left by one damaged case would otherwise still lie there when the next
        // case checks for it.
        engine::Files::DeleteDirectory(Folder());
        storage_ = std::make_shared<NakamaStorage>();
        storage_->Init(server_, nullptr);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The prefix is five characters long: "<raw>@@@" puts "@@@" in the file, and "<raw>"
        // alone leaves it empty.
        const bool raw = c.fileText.rfind("<raw>", 0) == 0;
        const std::string text = raw ? c.fileText.substr(5) : engine::Base64::Encode(c.fileText);
        ASSERT_TRUE(engine::Files::WriteAtomic(FileOf("FixtureStageData"), text));
        auto r = Read();
        EXPECT_EQ(r->level, c.level);
        EXPECT_EQ(r->name, c.text);
        EXPECT_EQ(r->stars.size(), c.stars);
        EXPECT_EQ(r->HasBeenInitializedFromDefault(), c.damaged);
        // ReadAllText gives an optional, and an empty optional equals no string. The empty-file
        // case therefore passes only if a kept copy really exists, even though it holds no bytes.
        EXPECT_EQ(engine::Files::ReadAllText(FileOf("FixtureStageData") + ".corrupt") == text, c.damaged);
        EXPECT_EQ(storage_->IsAwaitingCloudCopy("FixtureStageData"), c.damaged);
    }
}

TEST_F(LocalSave, DamagedRecordIsLoggedByNameAndReasonOnly) {
    // The name is 1,048,576 characters long and the wrong type comes after it, in stars. A log
    // line that quoted the text or the parsed value would break the length limit below.
    const std::string huge = R"({"level":5,"name":")" + std::string(1 << 20, 'x') + R"(","stars":"no"})";
    ASSERT_TRUE(engine::Files::WriteAtomic(FileOf("FixtureStageData"), engine::Base64::Encode(huge)));
    engine::LogCapture log;
    Read();
    std::size_t longest = 0;
    for (const auto& line : log.Lines()) longest = std::max(longest, line.text.size());
    EXPECT_LT(longest, 600u);
    EXPECT_TRUE(log.Contains("Data FixtureStageData could not be read"));
    EXPECT_FALSE(log.Contains("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"));
}

TEST_F(LocalSave, MissingFileGivesDefaults) {
    auto r = Read();
    EXPECT_TRUE(r->HasBeenInitializedFromDefault());
    // Level 1 shows that InitFromDefaults ran; an untouched record would still have 7.
    EXPECT_EQ(r->level, 1);
}

TEST_F(LocalSave, UnfinishedWriteIsRecoveredFromTemp) {
    // A crash after the new text reached ".temp" and before the rename: old ".data" wins.
    FixtureStageData old;
    old.level = 2;
    NakamaStorageWriter(storage_).WriteToLocal({std::make_shared<FixtureStageData>(old)});
    FixtureStageData next;
    next.level = 3;
    ASSERT_TRUE(engine::Files::WriteAtomic(FileOf("FixtureStageData") + ".temp", engine::Base64::Encode(next.ToJsonText())));
    // This read must leave the ".temp" in place, because the next step recovers level 3 from it.
    EXPECT_EQ(Read()->level, 2);

    // The ".data" unreadable: kept aside, the complete ".temp" is used.
    ASSERT_TRUE(engine::Files::WriteAtomic(FileOf("FixtureStageData"), "garbage"));
    engine::LogCapture log;
    EXPECT_EQ(Read()->level, 3);
    EXPECT_EQ(engine::Files::ReadAllText(FileOf("FixtureStageData") + ".corrupt"), "garbage");
    EXPECT_TRUE(log.Contains("kept as"));
    EXPECT_FALSE(log.Contains(server_->deviceId));  // the device id is masked in logs

    // The recovered text is written back as ".data".
    EXPECT_FALSE(engine::Files::Exists(FileOf("FixtureStageData") + ".temp"));
    EXPECT_EQ(Read()->level, 3);
    // A record recovered from ".temp" counts as whole, unlike the damaged ones in FillingRules,
    // which wait for the cloud.
    EXPECT_FALSE(storage_->IsAwaitingCloudCopy("FixtureStageData"));
}

TEST_F(LocalSave, FirstWriteKilledBeforeTheRename) {
    // Only ".temp" exists: a whole one is the record and becomes its ".data".
    FixtureStageData first;
    first.level = 9;
    const std::string text = engine::Base64::Encode(first.ToJsonText());
    ASSERT_TRUE(engine::Files::WriteAtomic(FileOf("FixtureStageData") + ".temp", text));
    EXPECT_EQ(Read()->level, 9);
    EXPECT_EQ(engine::Files::ReadAllText(FileOf("FixtureStageData")), text);
    EXPECT_FALSE(engine::Files::Exists(FileOf("FixtureStageData") + ".temp"));

    // One cut short is nothing: defaults, and no ".data" is made of it.
    engine::Files::DeleteDirectory(Folder());
    // Four characters are one Base64 group, so the rest still decodes. The JSON has 67 bytes, or
    // 22 full groups and one holding just the closing brace; without that brace the parser refuses
    // it.
    ASSERT_TRUE(engine::Files::WriteAtomic(FileOf("FixtureStageData") + ".temp", text.substr(0, text.size() - 4)));
    EXPECT_TRUE(Read()->HasBeenInitializedFromDefault());
    EXPECT_FALSE(engine::Files::Exists(FileOf("FixtureStageData")));
}

TEST_F(LocalSave, WriteFailureKeepsTheOldFileAndThrows) {
    FixtureStageData old;
    old.level = 4;
    NakamaStorageWriter(storage_).WriteToLocal({std::make_shared<FixtureStageData>(old)});
    // A directory where the temp file should go makes the write fail.
    std::filesystem::create_directories(FileOf("FixtureStageData") + ".temp/blocker");
    FixtureStageData next;
    next.level = 5;
    engine::LogCapture log;
    // The caller must get the exception as well as the log line, or it would take the record for
    // saved.
    EXPECT_ANY_THROW(NakamaStorageWriter(storage_).WriteToLocal({std::make_shared<FixtureStageData>(next)}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to save FixtureStageData locally"), 1u);
    // The directory is not empty, so a plain remove would fail.
    std::filesystem::remove_all(FileOf("FixtureStageData") + ".temp");
    EXPECT_EQ(Read()->level, 4);
}

TEST_F(LocalSave, SavedTimeAndVersionPreferencesPerDevice) {
    EXPECT_EQ(storage_->GetLastSavedUnixTime("FixtureStageData"), 1'800'000'000);  // never written: now
    *now_ += 30;
    // Asking for the time does not store it: a stored stamp would have answered 1'800'000'000
    // again.
    EXPECT_EQ(storage_->GetLastSavedUnixTime("FixtureStageData"), 1'800'000'030);
    engine::PlayerPrefs::SetString("SavedDataTimestamp_FixtureStageData_" + server_->deviceId, "soon");
    // A stamp that is no number reads as 0, the oldest time, and not as now.
    EXPECT_EQ(storage_->GetLastSavedUnixTime("FixtureStageData"), 0);
    EXPECT_EQ(storage_->GetLastSeenVersion("FixtureStageData"), "");
    storage_->UpdateLastSeenVersion("FixtureStageData", "abc");

    // This creates the first device's folder, which has to exist before the id changes for the
    // checks on it to mean anything.
    NakamaStorageWriter(storage_).WriteToLocal({std::make_shared<FixtureStageData>()});
    const std::string firstFolder = Folder();
    // The same storage object is kept, so these checks also show that it asks for the device id
    // anew and does not hold on to the one it had at Init.
    server_->deviceId = "ffffeeee-0000-4000-8000-000000000002";
    EXPECT_EQ(storage_->GetLastSeenVersion("FixtureStageData"), "");
    EXPECT_TRUE(Read()->HasBeenInitializedFromDefault());  // a new device id starts empty
    EXPECT_TRUE(engine::Files::DirectoryExists(firstFolder));
    storage_->CleanLocalData();  // only the current device's folder goes
    EXPECT_TRUE(engine::Files::DirectoryExists(firstFolder));
}

}  // namespace
}  // namespace onlinetest

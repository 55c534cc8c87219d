// The device id signs the player in and names the save folder: a damaged preferences file must
// not replace it (which would orphan the saves and, online, make a second account), and no
// other user may read it.
#include <sys/stat.h>

#include "online/NakamaLoginState.h"
#include "online/NakamaServer.h"
#include "online/NakamaStorage.h"
#include "tests/online/OnlineFixture.h"

namespace onlinetest {
namespace {

class DeviceId : public OnlineFixture {
protected:
    // A start of the session (offline: no environment), then one record saved locally.
    std::string StartAndSave() {
        auto server = std::make_shared<NakamaServer>(NakamaServerSettings{});
        engine::LogCapture quiet;
        server->StartServer("c", {});
        auto storage = std::make_shared<NakamaStorage>();
        storage->Init(server, nullptr);
        storage->WriteToLocal("FixtureStageData", "{}");
        engine::PlayerPrefs::Save();
        const std::string id = server->DeviceId();
        server->Dispose();
        return id;
    }
    static std::string PrefsFile() { return engine::Files::PathInData(engine::PlayerPrefs::FileName); }
    static std::string IdFile() { return engine::Files::PathInData(NakamaLoginState::FileName); }
    static unsigned ModeOf(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000;
    }
};

TEST_F(DeviceId, ADamagedPreferencesFileNeverMakesANewOne) {
    const std::string id = StartAndSave();
    ASSERT_TRUE(NakamaLoginState::IsDeviceId(id));
    const std::string prefs = *engine::Files::ReadAllText(PrefsFile());
    struct Case {
        const char* name;
        std::string prefsText;
        bool idFileLost;  // then only the save folder's name tells the id
    };
    const Case cases[] = {
        {"truncated", prefs.substr(0, prefs.size() / 2), false},
        {"empty", "", false},
        {"an array", "[1,2,3]", false},
        {"a garbage login state", R"({"nakama.login_state": "{\"_deviceID\": \"../../elsewhere\"}"})", false},
        {"a login state of the wrong type", R"({"nakama.login_state": "{\"_deviceID\": 5}"})", false},
        {"truncated, and the id file gone", prefs.substr(0, prefs.size() / 2), true},
        {"an array, and the id file damaged", "[1,2,3]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::Files::WriteAtomic(PrefsFile(), c.prefsText));
        if (c.idFileLost) {
            ASSERT_TRUE(engine::Files::WriteAtomic(IdFile(), std::string("{\"not\": \"an id\"}")));
        }
        engine::PlayerPrefs::Discard();
        EXPECT_EQ(StartAndSave(), id);
        std::vector<std::string> folders;
        for (const auto& name : engine::Files::List(engine::Files::persistentDataPath())) {
            if (name.rfind("NakamaLocal_", 0) == 0) folders.push_back(name);
        }
        EXPECT_EQ(folders, std::vector<std::string>{"NakamaLocal_" + id});
        // Every place that keeps the id holds it again.
        EXPECT_EQ(engine::PlayerPrefs::GetString(NakamaLoginState::PrefsKey), (nlohmann::json{{"_deviceID", id}}.dump()));
        EXPECT_EQ(engine::Files::ReadAllText(IdFile()), id + "\n");
    }

    // Only a log-out, which deletes the saves with the id, leads to a new one.
    NakamaServer::DEBUG_ClearUserTokens();
    engine::Files::DeleteDirectory(engine::Files::PathInData("NakamaLocal_" + id));
    EXPECT_NE(StartAndSave(), id);
}

TEST_F(DeviceId, EverythingThatHoldsItIsForTheUserOnly) {
    const std::string id = StartAndSave();
    engine::SecureStore::SetString("nakama.token@x", "t");
    const std::string folder = engine::Files::PathInData("NakamaLocal_" + id);
    EXPECT_EQ(ModeOf(engine::Files::persistentDataPath()), 0700u);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(folder + "/FixtureStageData.data"), 0600u);
    for (const std::string& file : {PrefsFile(), IdFile(), engine::Files::PathInData(engine::SecureStore::FileName)}) {
        EXPECT_EQ(ModeOf(file), 0600u) << file;
    }

    // Folders made readable by an older build are tightened at the next save.
    ::chmod(engine::Files::persistentDataPath().c_str(), 0755);
    ::chmod(folder.c_str(), 0755);
    ::chmod(PrefsFile().c_str(), 0644);
    engine::PlayerPrefs::Discard();
    StartAndSave();
    EXPECT_EQ(ModeOf(engine::Files::persistentDataPath()), 0700u);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(PrefsFile()), 0600u);
}

}  // namespace
}  // namespace onlinetest

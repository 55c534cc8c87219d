/*
 * Boots the game through its launch scene and checks when control passes on to the main scene. The
 * fixture gives every test clean launch statics, an empty data directory and an application on a
 * manual clock, so time moves only when Frames steps it. The first three tests vary the order in
 * which the SDK and the language files become ready, then load the launch scene again with both
 * already done. The last one leaves the fixture aside and runs the built program as a separate
 * process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/GameScenes.h"
#include "core/LocalizationManager.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "tests/engine/TempDir.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "platform/CorvaneBrume.h"

namespace {

class LaunchSceneTest : public ::testing::Test {
protected:
    // The launch flags, SDK, prefs and scenes are process-wide, so state left by an earlier test
    // would let the launch scene skip its waiting. They are reset here before the application is
    // created. InitSdk is left to each test because the moment of that call is what the tests
    // vary.
    void SetUp() override {
        dir_ = std::make_unique<TempDir>();
        engine::Files::SetPersistentDataPath(dir_->path());
        engine::PlayerPrefs::Discard();
        GameLanuch::ResetStatics();
        CorvaneBrume::Reset();
        LocalizationManager::SetSystemLanguage("en");
        app_ = std::make_unique<engine::Application>(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>());
        GameScenes::Register();
    }
    void TearDown() override {
        // The application goes first, while the scenes and statics it may use still exist, and the
        // temporary directory last, because the persistent data path points into it until then.
        app_.reset();
        engine::SceneManager::Reset();
        CorvaneBrume::Reset();
        GameLanuch::ResetStatics();
        engine::PlayerPrefs::Discard();
        dir_.reset();
    }
    void InitSdk() {
        CorvaneBrumeOptions o;
        o.writeAnalyticsFile = false;
        CorvaneBrume::Initialize(o);
    }
    // One step is 1/60 s, so Frames(60) plays one second of game time without waiting for it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->StepSeconds(1.0 / 60);
    }
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<engine::Application> app_;
};

TEST_F(LaunchSceneTest, SdkAndLanguagesThenTheMainSceneOnce) {
    // The load counter is static and SetUp does not clear it, so the tests compare against a value
    // taken beforehand instead of expecting 1.
    const int before = GameScenes::MainSceneLoads();
    InitSdk();
    engine::SceneManager::LoadScene(GameScenes::LaunchScene);
    Frames(60);
    EXPECT_TRUE(GameLanuch::SDKInited);
    EXPECT_TRUE(GameLanuch::LocalizationInited);
    EXPECT_TRUE(GameLanuch::isLoadScene);
    EXPECT_EQ(GameScenes::MainSceneLoads(), before + 1);
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), GameScenes::MainScene);
    ASSERT_NE(LocalizationManager::Instance(), nullptr);  // survives the scene change
    EXPECT_EQ(LocalizationManager::Instance()->GetTranslation("EquipType1"), "Weapon");
    EXPECT_NE(EventManager::Instance(), nullptr);
    EXPECT_NE(UIManager::Instance(), nullptr);
    EXPECT_TRUE(GameLanuch::moduleConfig.Difficulty);  // fetched defaults
}

TEST_F(LaunchSceneTest, LanguagesFirstThenTheFrameAfterTheSdkReports) {
    const int before = GameScenes::MainSceneLoads();
    engine::SceneManager::LoadScene(GameScenes::LaunchScene);
    Frames(30);
    EXPECT_TRUE(GameLanuch::LocalizationInited);
    EXPECT_FALSE(GameLanuch::SDKInited);  // no time-out: the launch scene waits
    EXPECT_EQ(GameScenes::MainSceneLoads(), before);
    // With the languages ready, the SDK is the last thing missing. One frame delivers its report
    // and sets the flag, and the frame after that loads the main scene, which is why the two steps
    // are checked apart.
    InitSdk();
    Frames(1);  // the SDK reports
    EXPECT_TRUE(GameLanuch::SDKInited);
    Frames(1);
    EXPECT_EQ(GameScenes::MainSceneLoads(), before + 1);
}

TEST_F(LaunchSceneTest, AReloadGoesStraightOnWithoutTheSdkOrTheFiles) {
    InitSdk();
    engine::SceneManager::LoadScene(GameScenes::LaunchScene);
    Frames(60);
    auto* languages = LocalizationManager::Instance();
    const int before = GameScenes::MainSceneLoads();
    const int subscriptions = GameLanuch::AudioSubscriptions();
    // SDKInited and LocalizationInited are still set from the first pass, so three frames are
    // enough here where the first start was given sixty.
    engine::SceneManager::LoadScene(GameScenes::LaunchScene);  // after a log-out
    Frames(3);
    EXPECT_EQ(GameScenes::MainSceneLoads(), before + 1);
    EXPECT_EQ(LocalizationManager::Instance(), languages);  // the duplicate destroyed itself
    EXPECT_EQ(GameLanuch::AudioSubscriptions(), subscriptions + 1);

    // An audio-output change restarts the music.
    engine::Audio::RaiseConfigurationChanged();
    ASSERT_NE(AudioManager::Instance(), nullptr);
    ASSERT_NE(AudioManager::Instance()->bgmSource(), nullptr);
    EXPECT_TRUE(AudioManager::Instance()->bgmSource()->isPlaying());
}

TEST(LaunchBinaryTest, HeadlessRunThroughTheLaunchSceneExitsCleanly) {
    TempDir dir;
    // The directory is quoted for the shell and the output is dropped, so the exit status is the
    // whole verdict. Sixty frames of 0.016 s make 0.96 s of game time.
    const std::string cmd = std::string(KEEPLINE_BIN) + " --headless --frames 60 --frame-time 0.016 --data-dir '" +
                            dir.path().string() + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

}  // namespace

/*
 * Drives an AudioManager on its own game object and checks which plays get a source, which return
 * null, and how the static switches change both. The tests move time forward through Wait, which
 * begins one frame of the given length, so a sound ends only when a test lets it. The switches are
 * static and outlive a test, so teardown clears them along with the scene and the clock.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TimeDriver::Reset();
        audio_ = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        // The last test installs lambdas that refer to its own locals; left in place, they would
        // be called after those locals are gone.
        AudioManager::soundOpen = AudioManager::musicOpen = AudioManager::vibrateOpen = nullptr;
        engine::TimeDriver::Reset();
    }
    static void Wait(float seconds) { engine::TimeDriver::BeginFrame(seconds); }
    AudioManager* audio_ = nullptr;
};

TEST_F(AudioManagerTest, ReplayMakesAsManySourcesAsOverlappingPlays) {
    auto* first = audio_->Play("ui_error", true, false);
    auto* second = audio_->Play("ui_error", true, false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_GT(first->clip()->length, 0.0f);  // the placeholder tone
    // Both sources must be idle by now: the next play reuses one, and the count stays at two.
    Wait(1.0f);
    EXPECT_EQ(audio_->Play("ui_error", true, false), second);  // the later-made idle source
    EXPECT_EQ(audio_->SourcesOf("ui_error").size(), 2u);
}

TEST_F(AudioManagerTest, NoReplayWhileTheSameSoundPlays) {
    ASSERT_NE(audio_->Play("hit_wall", false, false), nullptr);
    EXPECT_EQ(audio_->Play("hit_wall", false, false), nullptr);
    Wait(1.0f);
    EXPECT_NE(audio_->Play("hit_wall", false, false), nullptr);
    audio_->Stop("hit_wall");
    EXPECT_FALSE(audio_->SourcesOf("hit_wall")[0]->isPlaying());
    audio_->Stop("never_played");
    EXPECT_EQ(audio_->Play("", true, false), nullptr);
}

TEST_F(AudioManagerTest, MissingClipsAreCachedAsSilence) {
    EXPECT_NE(audio_->Play("no_such_sound", true, false), nullptr);
    EXPECT_TRUE(audio_->audioClips.count("no_such_sound"));
}

TEST_F(AudioManagerTest, SwitchesOnBeforePlayerDataAndObeyedAfter) {
    // No switch function is installed yet, and a null one counts as on.
    EXPECT_NE(audio_->Play("ui_open", true, false), nullptr);
    audio_->Vibrate(1, 0);
    EXPECT_EQ(audio_->vibrations(), 1);

    bool sound = false, music = false, vibrate = false;
    // Captured by reference, so flipping the local later changes what the manager reads without
    // installing a new function.
    AudioManager::soundOpen = [&] { return sound; };
    AudioManager::musicOpen = [&] { return music; };
    AudioManager::vibrateOpen = [&] { return vibrate; };
    EXPECT_EQ(audio_->Play("ui_open", true, false), nullptr);
    audio_->Vibrate(1, 0);
    EXPECT_EQ(audio_->vibrations(), 1);

    // Music off: the battle music starts silent and becomes audible where it is.
    audio_->PlayBGM("bg1");
    ASSERT_NE(audio_->bgmSource(), nullptr);
    EXPECT_TRUE(audio_->bgmSource()->isPlaying());
    EXPECT_EQ(audio_->bgmSource()->volume(), 0.0f);
    EXPECT_TRUE(audio_->bgmSource()->loop());
    Wait(0.3f);
    music = true;
    audio_->CloseBgm(true);
    EXPECT_EQ(audio_->bgmSource()->volume(), 1.0f);
    EXPECT_TRUE(audio_->bgmSource()->isPlaying());
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/AssetCatalogue.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// A silent mono 16-bit WAV of the given length.
void WriteWav(const std::filesystem::path& path, float seconds, int rate = 8000) {
    std::filesystem::create_directories(path.parent_path());
    auto samples = static_cast<uint32_t>(seconds * rate);
    uint32_t data = samples * 2;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(data);
    std::string zeros(data, '\0');
    f.write(zeros.data(), data);
}

struct AudioTest : ::testing::Test {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("keepline-audio-" + std::to_string(::getpid()));
    void SetUp() override {
        TimeDriver::Reset();
        WriteWav(root / "Audio" / "ui_error.wav", 0.5f);
        WriteWav(root / "Bgm" / "bg1.wav", 2.0f);
        Audio::UseBackend(CreateNullAudioBackend());
        Audio::SetAssetRoot(root.string());
    }
    void TearDown() override {
        Audio::SetAssetRoot(AssetRoot());
        std::filesystem::remove_all(root);
        TimeDriver::Reset();
    }
};

TEST_F(AudioTest, HeadlessClipsKnowTheirLengthSoReplayOffWaitsForTheEnd) {
    AudioClipPtr clip = Audio::LoadClip("Audio/ui_error");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length, 0.5f, 1e-3);
    EXPECT_EQ(Audio::LoadClip("Audio/ui_error"), clip);  // cached per key
    EXPECT_NEAR(Audio::LoadClip("Bgm/bg1")->length, 2.0f, 1e-3);

    AudioSourcePlayer source;
    source.clip = clip;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Sound runs on the unscaled clock: a paused game does not hold it.
    Time::SetTimeScale(0);
    TimeDriver::BeginFrame(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    TimeDriver::BeginFrame(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    // "Play unless already playing", as callers with replay off do, works headless: refused
    // during the clip, accepted once it has ended.
    auto playUnlessPlaying = [&] {
        if (source.IsPlaying()) return false;
        source.Play();
        return true;
    };
    EXPECT_TRUE(playUnlessPlaying());
    TimeDriver::BeginFrame(0.25f);
    EXPECT_FALSE(playUnlessPlaying());
    TimeDriver::BeginFrame(0.3f);
    EXPECT_TRUE(playUnlessPlaying());
    // A replay restarts the full length; stop ends it at once; a loop never ends by itself.
    source.Play();
    TimeDriver::BeginFrame(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.loop = true;
    source.Play();
    TimeDriver::BeginFrame(5);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, MissingClipsPlaySilenceAndAreNotPlaying) {
    LogCapture log;
    AudioClipPtr clip = Audio::LoadClip("Audio/nothing_here");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->length, 0);
    // Listed for the check that no sound name ships without a file; found clips are not.
    auto silent = Audio::ClipsWithoutSound();
    EXPECT_NE(std::find(silent.begin(), silent.end(), "Audio/nothing_here"), silent.end());
    Audio::LoadClip("Audio/ui_error");
    silent = Audio::ClipsWithoutSound();
    EXPECT_EQ(std::find(silent.begin(), silent.end(), "Audio/ui_error"), silent.end());
    AudioSourcePlayer source;
    source.clip = clip;
    source.loop = true;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.clip = nullptr;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ConfigurationChangeReachesEveryListenerUntilRemoved) {
    int a = 0, b = 0;
    int ida = Audio::AddConfigurationChangedListener([&] { ++a; });
    int idb = Audio::AddConfigurationChangedListener([&] { ++b; });
    Audio::RaiseConfigurationChanged();
    Audio::RemoveConfigurationChangedListener(ida);
    Audio::RaiseConfigurationChanged();
    Audio::RemoveConfigurationChangedListener(idb);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

}  // namespace

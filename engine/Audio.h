// Sound: clips, sources that play them, and two backends (SDL2_mixer, and a null one for
// headless runs and tests). Both backends know each clip's length, and "is playing" is worked
// out from that length and the unscaled clock rather than asked of the device, so "do not
// replay while playing" behaves the same with and without a sound card.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    std::shared_ptr<void> native;  // the backend's sample data, if it has any
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A playing sound: the backend's channel and a generation, so that a stale handle never stops
// a later sound on the same channel.
struct VoiceHandle {
    int channel = -1;
    unsigned generation = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool Headless() const = 0;
    // nullptr when the file cannot be read.
    virtual AudioClipPtr LoadClip(const std::string& path, std::string name) = 0;
    virtual VoiceHandle Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    virtual void SetVolume(VoiceHandle voice, float volume) = 0;
};

std::unique_ptr<AudioBackend> CreateNullAudioBackend();
// nullptr when no audio device opens.
std::unique_ptr<AudioBackend> CreateMixerAudioBackend();

class Audio {
public:
    // The null backend until StartDevice succeeds.
    static AudioBackend& Backend();
    // Opens the sound device (the window build); false leaves the null backend in place.
    static bool StartDevice();
    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    // Clip for an asset key such as "Audio/ui_open" or "Bgm/bg1": the file "<key>.wav" (or
    // .ogg, .mp3) under the asset folder. Cached per key; a missing file gives a clip of
    // length 0 (silence) and one warning.
    static AudioClipPtr LoadClip(std::string_view key);
    // Every clip key asked for since start that had no sound file (played as silence), sorted.
    static std::vector<std::string> ClipsWithoutSound();
    static void SetAssetRoot(std::string root);
    static void ClearClipCache();

    // Process-wide notice that the audio devices changed (the event pump raises it).
    static int AddConfigurationChangedListener(std::function<void()> listener);
    static void RemoveConfigurationChangedListener(int id);
    static void RaiseConfigurationChanged();
};

// What an audio source component plays; usable on its own.
class AudioSourcePlayer {
public:
    ~AudioSourcePlayer();
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = true;
    float pitch = 1;
    float spatialBlend = 0;
    bool enabled = true;

    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Seconds into the clip (the start position of the next Play).
    float time = 0;

private:
    VoiceHandle voice_;
    bool playing_ = false;
    bool loopingNow_ = false;
    double startedAt_ = 0;
    float playLength_ = 0;
    float volume_ = 1;
};

}  // namespace engine

/*
 * Finds, caches and plays sound clips through a replaceable backend, with backend, cache and
 * listeners held in one process-wide state. A clip key becomes a file path under the asset root,
 * is read by the current backend and stays cached until the cache is cleared. An AudioSourcePlayer
 * hands its clip to the backend and keeps the voice it gets back for later stop and volume calls.
 * Clips carry data of the backend that read them, so the cache is emptied before the backend
 * changes.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Seconds of audio in a WAV file, or -1 when SDL cannot read it as one. Stereo 16-bit sound at
// 44100 Hz has 4-byte frames, so 176400 bytes give 176400 / (4 * 44100) = 1 s.
float WavLength(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) return -1;
    SDL_FreeWAV(buf);
    int frameBytes = spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    return frameBytes > 0 && spec.freq > 0 ? static_cast<float>(len) / (frameBytes * spec.freq) : 0;
}

class NullBackend final : public AudioBackend {
public:
    bool Headless() const override { return true; }
    AudioClipPtr LoadClip(const std::string& path, std::string name) override {
        float len = WavLength(path);
        if (len < 0) {
            Mix_Music* m = Mix_LoadMUS(path.c_str());
            if (!m) return nullptr;
            len = static_cast<float>(std::max(0.0, Mix_MusicDuration(m)));
            Mix_FreeMusic(m);
        }
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::move(name);
        clip->length = len;
        return clip;
    }
    VoiceHandle Play(const AudioClip&, bool, float) override { return {0, ++generation_}; }
    void Stop(VoiceHandle) override {}
    void SetVolume(VoiceHandle, float) override {}

private:
    unsigned generation_ = 0;
};

class MixerBackend final : public AudioBackend {
public:
    // One counter per channel the mixer really granted, so channel numbers index generations_
    // directly.
    MixerBackend() { generations_.resize(static_cast<size_t>(Mix_AllocateChannels(64)), 0); }
    ~MixerBackend() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    bool Headless() const override { return false; }
    AudioClipPtr LoadClip(const std::string& path, std::string name) override {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return nullptr;
        int freq = 0, channels = 0;
        Uint16 format = 0;
        // Mix_LoadWAV converts samples to the format of the opened device, so the length is worked
        // out from that format, not the file's.
        Mix_QuerySpec(&freq, &format, &channels);
        int frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8);
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::move(name);
        clip->length = frameBytes > 0 && freq > 0 ? static_cast<float>(chunk->alen) / (frameBytes * freq) : 0;
        clip->native = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
        return clip;
    }
    VoiceHandle Play(const AudioClip& clip, bool loop, float volume) override {
        auto* chunk = static_cast<Mix_Chunk*>(clip.native.get());
        if (!chunk) return {};
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        // With no free channel the result is the empty voice, whose channel -1 makes later Stop
        // and SetVolume calls do nothing.
        if (ch < 0 || static_cast<size_t>(ch) >= generations_.size()) return {};
        Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
        // Raising the counter makes older voices on this channel stale: once {3, 7} is followed by
        // {3, 8}, stopping {3, 7} no longer matches and leaves the new sound alone.
        return {ch, ++generations_[ch]};
    }
    void Stop(VoiceHandle v) override {
        if (Current(v)) Mix_HaltChannel(v.channel);
    }
    void SetVolume(VoiceHandle v, float volume) override {
        if (Current(v)) Mix_Volume(v.channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    }

private:
    bool Current(VoiceHandle v) const {
        return v.channel >= 0 && static_cast<size_t>(v.channel) < generations_.size() &&
               generations_[v.channel] == v.generation;
    }
    std::vector<unsigned> generations_;
};

struct AudioState {
    std::unique_ptr<AudioBackend> backend = CreateNullAudioBackend();
    std::string root = AssetRoot();
    std::map<std::string, AudioClipPtr, std::less<>> clips;
    std::set<std::string> withoutSound;
    std::map<int, std::function<void()>> listeners;
    int nextListener = 1;
};

AudioState& State() {
    static AudioState s;
    return s;
}

}  // namespace

std::unique_ptr<AudioBackend> CreateNullAudioBackend() { return std::make_unique<NullBackend>(); }

std::unique_ptr<AudioBackend> CreateMixerAudioBackend() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no sound: ") + Mix_GetError());
        return nullptr;
    }
    return std::make_unique<MixerBackend>();
}

AudioBackend& Audio::Backend() { return *State().backend; }

bool Audio::StartDevice() {
    auto b = CreateMixerAudioBackend();
    if (!b) return false;
    UseBackend(std::move(b));
    return true;
}

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
    ClearClipCache();
    // A null argument selects the null backend, so Backend() has an object to dereference.
    State().backend = backend ? std::move(backend) : CreateNullAudioBackend();
}

void Audio::SetAssetRoot(std::string root) {
    State().root = std::move(root);
    // Clips cached from the old folder would otherwise still be returned for the same keys.
    ClearClipCache();
}

void Audio::ClearClipCache() { State().clips.clear(); }

AudioClipPtr Audio::LoadClip(std::string_view key) {
    auto& s = State();
    if (auto it = s.clips.find(key); it != s.clips.end()) return it->second;
    AudioClipPtr clip;
    // The first extension with a readable file wins: an unreadable .wav logs a warning and the
    // search goes on to .ogg.
    for (const char* ext : {".wav", ".ogg", ".mp3"}) {
        std::string path = s.root + "/" + std::string(key) + ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        clip = s.backend->LoadClip(path, std::string(key));
        if (clip) break;
        Log::Warning("audio clip " + path + " could not be read");
    }
    if (!clip) {
        s.withoutSound.insert(std::string(key));
        auto silent = std::make_shared<AudioClip>();
        silent->name = std::string(key);
        clip = silent;
    }
    // The silent clip is cached too, so a missing key is not searched for on disk again until the
    // cache is cleared.
    s.clips.emplace(std::string(key), clip);
    return clip;
}

std::vector<std::string> Audio::ClipsWithoutSound() {
    const auto& keys = State().withoutSound;
    return {keys.begin(), keys.end()};
}

int Audio::AddConfigurationChangedListener(std::function<void()> listener) {
    auto& s = State();
    s.listeners.emplace(s.nextListener, std::move(listener));
    return s.nextListener++;
}

void Audio::RemoveConfigurationChangedListener(int id) { State().listeners.erase(id); }

void Audio::RaiseConfigurationChanged() {
    // Runs over a copy so that a listener may add or remove listeners while it is called; one
    // removed during the round is still called in it.
    auto copy = State().listeners;
    for (auto& [id, l] : copy)
        if (l) l();
}

// --- AudioSourcePlayer --------------------------------------------------------------------------

AudioSourcePlayer::~AudioSourcePlayer() {
    if (playing_) Audio::Backend().Stop(voice_);
}

void AudioSourcePlayer::Play() {
    Stop();
    if (!clip || !enabled) return;
    float p = pitch > 0 ? pitch : 1;
    // Seconds by the clock until the sound counts as over: a 10 s clip with time 4 and pitch 2
    // gives (10 - 4) / 2 = 3 s.
    float remaining = std::max(0.f, clip->length - time) / p;
    if (clip->length <= 0 || (remaining <= 0 && !loop)) return;  // silence (missing clip) plays nothing
    voice_ = Audio::Backend().Play(*clip, loop, volume_);
    // Set whatever voice came back, so IsPlaying gives the same answer when no channel was free.
    playing_ = true;
    loopingNow_ = loop;
    startedAt_ = Time::unscaledTime();
    playLength_ = remaining;
}

void AudioSourcePlayer::Stop() {
    if (!playing_) return;
    Audio::Backend().Stop(voice_);
    playing_ = false;
    voice_ = {};
}

// A one-shot that has run out leaves playing_ set until the next Stop, so the clock decides here;
// a looping sound plays until stopped.
bool AudioSourcePlayer::IsPlaying() const {
    if (!playing_) return false;
    if (loopingNow_) return true;
    return Time::unscaledTime() - startedAt_ < playLength_;
}

void AudioSourcePlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (playing_) Audio::Backend().SetVolume(voice_, volume_);
}

}  // namespace engine

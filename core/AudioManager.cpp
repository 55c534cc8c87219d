#include "core/AudioManager.h"

#include "engine/Log.h"
#include "engine/SystemServices.h"

engine::AudioClipPtr AudioManager::Clip(const std::string& name, const char* folder) {
    auto it = audioClips.find(name);
    if (it != audioClips.end()) return it->second;
    engine::AudioClipPtr clip = engine::Audio::LoadClip(std::string(folder) + name);
    audioClips[name] = clip;  // a missing clip stays cached as silence
    return clip;
}

engine::AudioSourcePlayer* AudioManager::Play(const std::string& name, bool replay, bool loop) {
    if (!Switch(soundOpen) || name.empty()) return nullptr;
    auto& list = audioSources[name];
    engine::AudioSourcePlayer* source = nullptr;
    if (list.empty()) {
        list.push_back(std::make_unique<engine::AudioSourcePlayer>());
        source = list.back().get();
        source->clip = Clip(name, "Audio/");
    } else {
        bool anyPlaying = false;
        for (auto& s : list) anyPlaying = anyPlaying || s->IsPlaying();
        if (anyPlaying && !replay) return nullptr;
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (!(*it)->IsPlaying()) {
                source = it->get();
                break;
            }
        if (!source) {
            list.push_back(std::make_unique<engine::AudioSourcePlayer>());
            source = list.back().get();
            source->clip = Clip(name, "Audio/");
        }
    }
    source->playOnAwake = true;
    source->spatialBlend = 0;
    source->enabled = true;
    source->pitch = 1;
    source->time = 0;
    source->loop = loop;
    source->Play();
    return source;
}

void AudioManager::Stop(const std::string& name) {
    auto it = audioSources.find(name);
    if (it == audioSources.end()) return;
    for (auto& s : it->second) s->Stop();
}

void AudioManager::PlayBGM(const std::string& name) {
    if (!bgmSource_) {
        bgmSource_ = std::make_unique<engine::AudioSourcePlayer>();
        bgmSource_->loop = true;
    }
    bgmSource_->SetVolume(Switch(musicOpen) ? 1.0f : 0.0f);
    bgmSource_->clip = Clip(name, "Bgm/");
    bgmSource_->enabled = true;
    bgmSource_->loop = true;
    bgmSource_->Stop();
    bgmSource_->time = 0;
    bgmSource_->Play();
}

void AudioManager::CloseBgm(bool state) {
    if (bgmSource_) bgmSource_->SetVolume(state ? 1.0f : 0.0f);
}

void AudioManager::Vibrate(float, int) {
    if (!Switch(vibrateOpen)) return;
    ++vibrations_;
    engine::SystemInfo::Vibrate();
}

const std::vector<std::unique_ptr<engine::AudioSourcePlayer>>& AudioManager::SourcesOf(const std::string& name) const {
    static const std::vector<std::unique_ptr<engine::AudioSourcePlayer>> kNone;
    auto it = audioSources.find(name);
    return it == audioSources.end() ? kNone : it->second;
}

void PlayAudio::OnEffAudio(const std::string& name) {
    if (auto* audio = AudioManager::Instance()) audio->Play(name, true, false);
}

/*
 * Plays effects from a pool of sources per clip name and music from one separate source, with
 * clips cached on first use. Play looks up the sources of a name, reuses an idle one or adds
 * another, then resets it and starts it. The effect and vibration switches stop a request before
 * anything happens, whereas the music switch only sets the volume, so muted music keeps running.
 * Sources are held through handles, and SourcesOf turns these into live pointers for the other
 * methods.
 */
#include "core/AudioManager.h"

#include "engine/Log.h"
#include "engine/SystemServices.h"

engine::AudioClipPtr AudioManager::Clip(const std::string& name, const char* folder) {
    // The cache key is the bare name; the folder matters only for the first load.
    auto it = audioClips.find(name);
    if (it != audioClips.end()) return it->second;
    engine::AudioClipPtr clip = engine::Audio::LoadClip(std::string(folder) + name);
    audioClips[name] = clip;  // a missing clip stays cached as silence
    return clip;
}

// Makes one more source for the name and registers it at the end of the list, so a later Play or
// Stop of that name finds it.
engine::AudioSource* AudioManager::AddSource(const std::string& name) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->SetClip(Clip(name, "Audio/"));
    audioSources[name].push_back(source);
    return source;
}

// Returns null when effects are off, the name is empty, or replay is false and the name is already
// sounding. With replay true, sounds of one name may overlap, so the pool grows to the largest
// number that ever played at once.
engine::AudioSource* AudioManager::Play(const std::string& name, bool replay, bool loop) {
    // The switch is read only when a sound starts; switching it off does not stop one already
    // playing.
    if (!Switch(soundOpen) || name.empty()) return nullptr;
    engine::AudioSource* source = nullptr;
    // This is a copy of the live pointers, so AddSource can extend the stored list without
    // disturbing the loops here.
    auto list = SourcesOf(name);
    if (list.empty()) {
        source = AddSource(name);
    } else {
        bool anyPlaying = false;
        for (auto* s : list) anyPlaying = anyPlaying || s->isPlaying();
        if (anyPlaying && !replay) return nullptr;
        // Searches from the newest source back for an idle one. With two sources of which the
        // newer is playing, the older is reused; with both playing, source stays null and a third
        // is made.
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (!(*it)->isPlaying()) {
                source = *it;
                break;
            }
        if (!source) source = AddSource(name);
    }
    // A reused source may still carry the pitch, loop flag or position of its last use, and
    // callers receive the pointer and can change it, so these are set again before each start.
    source->SetPlayOnAwake(true);
    source->SetSpatialBlend(0);
    source->SetEnabled(true);
    source->SetPitch(1);
    source->SetTime(0);
    source->SetLoop(loop);
    source->Play();
    return source;
}

// Stops each source of the name, however many overlap; they stay in the pool for the next Play. An
// unknown name does nothing.
void AudioManager::Stop(const std::string& name) {
    for (auto* s : SourcesOf(name)) s->Stop();
}

// Each call starts the track from the beginning, even when the same name is already playing.
void AudioManager::PlayBGM(const std::string& name) {
    // The music source is made on the first request and kept, so later calls swap its clip and two
    // tracks never sound together from here.
    if (!bgmSource_) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetLoop(true);
        bgmSource_ = source;
    }
    engine::AudioSource* music = bgmSource_.Get();
    // With music off the track still plays at volume 0, so CloseBgm(true) can make it heard again
    // without a restart.
    music->SetVolume(Switch(musicOpen) ? 1.0f : 0.0f);
    music->SetClip(Clip(name, "Bgm/"));
    music->SetEnabled(true);
    music->SetLoop(true);
    music->Stop();
    music->SetTime(0);
    music->Play();
}

// Changes the volume only and does not read musicOpen; the next PlayBGM sets the volume from the
// switch again. Before the first PlayBGM there is no source and the call does nothing.
void AudioManager::CloseBgm(bool state) {
    if (auto* music = bgmSource_.Get()) music->SetVolume(state ? 1.0f : 0.0f);
}

// Both arguments are ignored, so strength and interval have no effect here. The counter rises only
// for requests that pass the switch.
void AudioManager::Vibrate(float, int) {
    if (!Switch(vibrateOpen)) return;
    ++vibrations_;
    engine::SystemInfo::Vibrate();
}

// Looks up with find, so asking for an unknown name adds no entry to the map. Handles whose source
// is gone are left out, so the result holds no null pointers.
std::vector<engine::AudioSource*> AudioManager::SourcesOf(const std::string& name) const {
    std::vector<engine::AudioSource*> out;
    auto it = audioSources.find(name);
    if (it != audioSources.end())
        for (const auto& h : it->second)
            if (auto* s = h.Get()) out.push_back(s);
    return out;
}

// Passes replay true, so animation events in quick succession overlap instead of being dropped.
// Without a manager the event is ignored.
void PlayAudio::OnEffAudio(const std::string& name) {
    if (auto* audio = AudioManager::Instance()) audio->Play(name, true, false);
}

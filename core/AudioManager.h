// Plays every sound of the game: short effects by clip name, one looping background music and
// the device's vibration, obeying the player's sound, music and vibration switches.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Handle.h"

class AudioManager : public MonoSingleton<AudioManager> {
public:
    // The player's switches, set by the player data once it exists; while unset (before the
    // player's data is loaded) every switch reads as on.
    static inline std::function<bool()> soundOpen;
    static inline std::function<bool()> musicOpen;
    static inline std::function<bool()> vibrateOpen;

    // The source that plays, or null. replay false: not again while a sound of this name plays.
    engine::AudioSource* Play(const std::string& name, bool replay, bool loop);
    void Stop(const std::string& name);
    void PlayBGM(const std::string& name);
    // Music volume 1 (true) or 0 (false).
    void CloseBgm(bool state);
    void Vibrate(float num, int interval);

    engine::AudioSource* bgmSource() const { return bgmSource_.Get(); }
    // The effect sources made for a name, in order of making.
    std::vector<engine::AudioSource*> SourcesOf(const std::string& name) const;
    int vibrations() const { return vibrations_; }

    std::map<std::string, engine::AudioClipPtr> audioClips;

private:
    static bool Switch(const std::function<bool()>& s) { return !s || s(); }
    engine::AudioClipPtr Clip(const std::string& name, const char* folder);

    engine::AudioSource* AddSource(const std::string& name);

    // Sources are components on the manager's own object, never removed.
    std::map<std::string, std::vector<engine::Handle<engine::AudioSource>>> audioSources;
    engine::Handle<engine::AudioSource> bgmSource_;
    int vibrations_ = 0;
};

// Lets an animation event play an effect by name.
class PlayAudio : public engine::Component {
public:
    void OnEffAudio(const std::string& name);
};

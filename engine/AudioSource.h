// The audio source component: an AudioSourcePlayer on an object. Stops when disabled; plays on
// enable when play-on-awake is set and it has a clip.
#pragma once

#include <string_view>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/ObjectCopy.h"

namespace engine {

class AudioSource : public Component, public CopyableComponent {
public:
    AudioClipPtr clip() const { return player_.clip; }
    void SetClip(AudioClipPtr clip) { player_.clip = std::move(clip); }
    // "Audio/<name>" or "Bgm/<name>"; a missing file is silence.
    void SetClipKey(std::string_view key) { player_.clip = Audio::LoadClip(key); }
    bool loop() const { return player_.loop; }
    void SetLoop(bool loop) { player_.loop = loop; }
    bool playOnAwake() const { return player_.playOnAwake; }
    void SetPlayOnAwake(bool play) { player_.playOnAwake = play; }
    float volume() const { return player_.Volume(); }
    void SetVolume(float volume) { player_.SetVolume(volume); }
    float pitch() const { return player_.pitch; }
    void SetPitch(float pitch) { player_.pitch = pitch; }
    float spatialBlend() const { return player_.spatialBlend; }
    void SetSpatialBlend(float blend) { player_.spatialBlend = blend; }
    float time() const { return player_.time; }
    void SetTime(float seconds) { player_.time = seconds; }

    void Play() {
        if (isActiveAndEnabled()) player_.Play();
    }
    void Stop() { player_.Stop(); }
    bool isPlaying() const { return player_.IsPlaying(); }

    Component* CopyTo(GameObject* target) const override;

protected:
    void OnEnable() override {
        if (player_.playOnAwake && player_.clip) player_.Play();
    }
    void OnDisable() override { player_.Stop(); }

private:
    AudioSourcePlayer player_;
};

}  // namespace engine

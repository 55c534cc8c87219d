/*
 * Copies an audio source onto another object: the new component shares the clip and takes settings
 * such as loop, pitch and volume, but not the running voice.
 */
#include "engine/AudioSource.h"

#include "engine/GameObject.h"

namespace engine {

Component* AudioSource::CopyTo(GameObject* target) const {
    auto* a = target->AddComponent<AudioSource>();
    a->player_.clip = player_.clip;
    a->player_.loop = player_.loop;
    a->player_.playOnAwake = player_.playOnAwake;
    a->player_.pitch = player_.pitch;
    a->player_.spatialBlend = player_.spatialBlend;
    a->player_.time = player_.time;
    a->player_.SetVolume(player_.Volume());
    return a;
}

}  // namespace engine

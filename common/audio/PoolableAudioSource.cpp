/*
 * Lets a pooled scene object serve as a sound loop, resetting its audio source on return so that
 * the next taker starts without an old clip.
 */
#include "common/audio/PoolableAudioSource.h"

#include "engine/scene/GameObject.h"

Engine::AudioSource* PoolableAudioSource::Source() const {
    return GetComponent<Engine::AudioSource>();
}

void PoolableAudioSource::OnSpawn() {
    // Only the object is activated; the source stays disabled until its taker enables it.
    GetGameObject()->SetActive(true);
}

void PoolableAudioSource::OnDespawn() {
    Engine::AudioSource* source = Source();
    if (source == nullptr)
        return;
    source->Stop();
    source->SetClip(nullptr);
    source->SetEnabled(false);
}

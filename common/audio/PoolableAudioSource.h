#pragma once

#include "common/audio/IAudioLoop.h"
#include "engine/audio/AudioSource.h"
#include "foundation/pools/PoolableObject.h"

/// A pooled audio source for looping sounds: handed out active, silenced and switched off when it
/// goes back.
class PoolableAudioSource final : public PoolableObject, public IAudioLoop {
public:
    /// The audio source on the same scene object.
    Engine::AudioSource* Source() const;

    /// Returns the source to its pool.
    void Stop() override { Despawn(); }
    /// Switches the pooled object back on.
    void OnSpawn() override;
    /// Stops the source, clears its clip and disables it.
    void OnDespawn() override;
};

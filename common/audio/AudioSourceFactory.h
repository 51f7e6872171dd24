#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

class ObjectPool;
class PoolableAudioSource;

/// The long-lived audio sources of the process and the pool of looping sources.
///
/// The four sources are built from their templates and kept across scene loads; the pool
/// "PoolableAudioSource" belongs to the process's pool manager.
class AudioSourceFactory {
public:
    /// Builds the four sources from "SagaMapAudioSource", "StageAudioSource",
    /// "SoundEffectsAudioSource" and "PositionalSoundEffectsAudioSource"; a missing template is an
    /// IOException, one without an audio source an InvalidOperationException.
    AudioSourceFactory();
    AudioSourceFactory(const AudioSourceFactory&) = delete;
    AudioSourceFactory& operator=(const AudioSourceFactory&) = delete;

    /// The process's factory, made on first use; made again when its sources no longer exist (the
    /// engine was torn down and started over).
    static AudioSourceFactory& Instance();

    /// The saga map's music; null once destroyed.
    Engine::AudioSource* SagaMap() const { return sagaMap.Get(); }
    /// The stage's music.
    Engine::AudioSource* Stage() const { return stage.Get(); }
    /// The one source every one-shot effect plays on.
    Engine::AudioSource* SoundEffects() const { return soundEffects.Get(); }
    /// A source for effects placed in the world; nothing plays on it yet.
    Engine::AudioSource* PositionalSoundEffects() const { return positionalSoundEffects.Get(); }

    /// A source from the pool "PoolableAudioSource" (template "PoolableAudioSource", nothing
    /// preloaded), switched on; its taker gives it back with Stop.
    PoolableAudioSource* GetLoopableAudioSource();

private:
    bool SourcesAlive() const;
    ObjectPool* LoopPool();

    Engine::Weak<Engine::AudioSource> sagaMap;
    Engine::Weak<Engine::AudioSource> stage;
    Engine::Weak<Engine::AudioSource> soundEffects;
    Engine::Weak<Engine::AudioSource> positionalSoundEffects;
    ObjectPool* pool = nullptr;
    std::shared_ptr<Engine::ObjectLife> poolLife;
};

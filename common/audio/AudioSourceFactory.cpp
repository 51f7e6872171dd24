/*
 * Creates the process's audio sources from their templates and hands out looping ones from a pool.
 * Instance builds the factory on demand and replaces it when a source has been destroyed; the pool
 * is likewise looked up again once its old one is gone.
 */
#include "common/audio/AudioSourceFactory.h"

#include "common/audio/PoolableAudioSource.h"
#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/pools/ObjectPoolManager.h"

namespace {

constexpr const char* kLoopPool = "PoolableAudioSource";

Engine::AudioSource* InstantiateSource(const std::string& path) {
    Engine::GameObject* made = Engine::Resources::Instantiate(path);
    auto* source = made->GetComponent<Engine::AudioSource>();
    if (source == nullptr) {
        // Removes the new object before throwing, so a bad template leaves nothing behind in the
        // scene.
        Engine::GameObject::DestroyImmediate(made);
        throw Engine::InvalidOperationException("The template '" + path + "' has no AudioSource.");
    }
    Engine::GameObject::DontDestroyOnLoad(made);
    return source;
}

std::unique_ptr<AudioSourceFactory>& Shared() {
    static std::unique_ptr<AudioSourceFactory> instance;
    return instance;
}

}  // namespace

AudioSourceFactory::AudioSourceFactory()
    : sagaMap(InstantiateSource("SagaMapAudioSource")),
      stage(InstantiateSource("StageAudioSource")),
      soundEffects(InstantiateSource("SoundEffectsAudioSource")),
      positionalSoundEffects(InstantiateSource("PositionalSoundEffectsAudioSource")) {
    // Resolves the pool now, so a missing pooled template fails at construction and not at the
    // first looping sound.
    LoopPool();
}

AudioSourceFactory& AudioSourceFactory::Instance() {
    auto& instance = Shared();
    // One dead source is enough to replace the whole factory, so don't keep the returned reference
    // across an engine restart: the old factory is deleted.
    if (!instance || !instance->SourcesAlive())
        instance = std::make_unique<AudioSourceFactory>();
    return *instance;
}

bool AudioSourceFactory::SourcesAlive() const {
    return sagaMap && stage && soundEffects && positionalSoundEffects;
}

ObjectPool* AudioSourceFactory::LoopPool() {
    // The raw pointer cannot tell that its pool was destroyed; the shared life record outlives the
    // pool and can.
    if (pool == nullptr || !poolLife || poolLife->destroyed) {
        const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(kLoopPool);
        if (prefab == nullptr)
            throw Engine::IOException(std::string("Template not found: ") + kLoopPool);
        pool = ObjectPoolManager::Instance()->GetOrCreatePool(kLoopPool, *prefab, 0);
        poolLife = pool->Life();
    }
    return pool;
}

PoolableAudioSource* AudioSourceFactory::GetLoopableAudioSource() {
    return LoopPool()->GetElement<PoolableAudioSource>();
}

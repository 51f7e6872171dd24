/*
 * Hands out beams and bursts from two named pools, placing each element under the parent asked
 * for. Every request goes through NamedPool::Get, which renews its cached pool pointer when the
 * pool has been destroyed.
 */
#include "service/combo/ComboParticlesFactory.h"

#include "foundation/pools/ObjectPoolManager.h"
#include "service/combo/ComboBurst.h"
#include "service/combo/ComboParticle.h"

namespace {

template <class T>
T* Take(ObjectPool* pool, Engine::Transform* parent) {
    // The element is used at once, so the pool must be able to supply a T.
    T* element = pool->GetElement<T>();
    element->GetTransform()->SetParent(parent, false);
    return element;
}

}  // namespace

ComboParticlesFactory::ComboParticlesFactory(const Engine::Prefab& comboStream,
                                             const Engine::Prefab& comboBurst)
    : comboParticlePool(STREAM_POOL_NAME, comboStream), comboBurstPool(BURST_POOL_NAME, comboBurst) {}

ComboParticlesFactory::NamedPool::NamedPool(const char* name, const Engine::Prefab& objectTemplate)
    : name(name), objectTemplate(objectTemplate) {
    // Fetches the pool now, so it exists before the first beam or burst is needed.
    Get();
}

ObjectPool* ComboParticlesFactory::NamedPool::Get() {
    // The shared life record outlives the pool, so its destroyed flag can be read without touching
    // the possibly dangling pool pointer.
    if (pool == nullptr || !life || life->destroyed) {
        pool = ObjectPoolManager::Instance()->GetOrCreatePool(name, objectTemplate, 0);
        life = pool->Life();
    }
    return pool;
}

ComboParticle* ComboParticlesFactory::CreateStream(Engine::Transform* parent) {
    return Take<ComboParticle>(comboParticlePool.Get(), parent);
}

ComboBurst* ComboParticlesFactory::CreateBurst(Engine::Transform* parent) {
    return Take<ComboBurst>(comboBurstPool.Get(), parent);
}

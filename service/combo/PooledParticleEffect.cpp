/*
 * Ties a pooled object's life to its particle system: spawning switches the object on, and the
 * system's stop event sends it back to the pool, or just hides it when there is none.
 */
#include "service/combo/PooledParticleEffect.h"

#include "engine/scene/GameObject.h"

void PooledParticleEffect::SetParticleSystem(Engine::ParticleSystem* value) {
    // Unsubscribing from the old system first keeps a single subscription even when the same
    // system is set twice.
    if (Engine::ParticleSystem* old = effect.Get())
        old->OnStopped().Remove(this, &PooledParticleEffect::HandleStopped);
    effect = value;
    if (value != nullptr)
        value->OnStopped().Add(this, &PooledParticleEffect::HandleStopped);
}

void PooledParticleEffect::OnSpawn() {
    GetGameObject()->SetActive(true);
}

void PooledParticleEffect::OnDespawn() {
    GetGameObject()->SetActive(false);
}

void PooledParticleEffect::OnDestroy() {
    if (Engine::ParticleSystem* ps = effect.Get())
        ps->OnStopped().Remove(this, &PooledParticleEffect::HandleStopped);
}

void PooledParticleEffect::HandleStopped() {
    // An effect no pool made (or whose pool is gone) just goes out of sight.
    if (Pool() != nullptr)
        Despawn();
    else
        GetGameObject()->SetActive(false);
}

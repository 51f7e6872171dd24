#pragma once

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/pools/PoolableObject.h"

/// A pooled object around one particle system: switched on while handed out, and back to its pool as
/// soon as its particle system stops by itself.
class PooledParticleEffect : public PoolableObject {
public:
    void OnSpawn() override;
    void OnDespawn() override;

    /// Template data: the effect's particle system.
    void SetParticleSystem(Engine::ParticleSystem* value);
    Engine::ParticleSystem* Effect() const { return effect.Get(); }

protected:
    void OnDestroy() override;

private:
    void HandleStopped();

    Engine::Weak<Engine::ParticleSystem> effect;
};

#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolableObject.h"

/// A pooled particle effect: played, it hides itself when its particles have finished, and a frame
/// after it was switched off it returns to its pool (when DespawnOnDisable holds and a game session
/// hosts the delayed call).
class PoolableParticleSystem : public PoolableObject {
public:
    /// The particle system on the same object.
    Engine::ParticleSystem* Particles() const { return particles.Get(); }
    /// Whether switching the effect off returns it to its pool; true when made and after each despawn.
    bool DespawnOnDisable() const { return despawnOnDisable; }
    void SetDespawnOnDisable(bool value) { despawnOnDisable = value; }

    /// Moves to the parent's position, then runs Play().
    Engine::Routine Play(Engine::Transform* parent);
    /// Shows the effect, plays its particles and waits until they have finished, then hides it.
    Engine::Routine Play();
    /// Waits while the particles play, then hides the effect.
    Engine::Routine WaitAndDisable();

    void OnSpawn() override {}
    void OnDespawn() override { despawnOnDisable = true; }

    /// Template data: the particle system (by default the one on the same object).
    void SetParticles(Engine::ParticleSystem* value) { particles = value; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Weak<Engine::ParticleSystem> particles;
    bool despawnOnDisable = true;
};

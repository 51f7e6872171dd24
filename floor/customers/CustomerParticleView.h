#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/pools/PoolableObject.h"

/// The puff a customer leaves as its group is removed; it goes back to its pool when it is switched off.
class CustomerParticleView final : public PoolableObject {
public:
    static constexpr const char* TEMPLATE_NAME = "CustomerParticleView";

    void SetParticles(Engine::ParticleSystem* value) { particles = value; }
    Engine::ParticleSystem* Particles() const { return particles.Get(); }
    void SetPosition(Engine::Vector3 position);
    /// Switches it on and plays the effect; when the effect has ended the puff switches itself off.
    void Play();

    void OnSpawn() override {}
    void OnDespawn() override { StopAllCoroutines(); }

protected:
    void OnDisable() override;

private:
    Engine::Routine PlayRoutine();

    Engine::Weak<Engine::ParticleSystem> particles;
};

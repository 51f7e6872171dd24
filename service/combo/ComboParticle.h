#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "service/combo/PooledParticleEffect.h"

/// The beam of light from where combo points were earned to the meter; it goes back to its pool when
/// its particle system stops.
class ComboParticle final : public PooledParticleEffect {
public:
    /// The beam's own transform.
    Engine::Transform* Transform() const { return GetTransform(); }
    /// Stretches and turns the beam so that it spans from `end` toward `start` (world positions, seen
    /// through the main camera), then plays it.
    void SetupAndPlay(const Engine::Vector3& start, const Engine::Vector3& end);
};

#pragma once

#include "engine/scene/Transform.h"
#include "service/combo/PooledParticleEffect.h"

/// The burst on the combo meter when points arrive; it goes back to its pool when its particle system
/// stops.
class ComboBurst final : public PooledParticleEffect {
public:
    /// The burst's own transform.
    Engine::Transform* Transform() const { return GetTransform(); }
    /// Plays the burst's particle system.
    void Play();
};

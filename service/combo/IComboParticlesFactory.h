#pragma once

#include "engine/scene/Transform.h"

class ComboBurst;
class ComboParticle;

/// Hands out pooled beams and bursts of the combo meter.
class IComboParticlesFactory {
public:
    virtual ~IComboParticlesFactory() = default;
    /// A beam from its pool, placed under `parent` at its local placement.
    virtual ComboParticle* CreateStream(Engine::Transform* parent) = 0;
    /// A burst from its pool, placed under `parent` at its local placement.
    virtual ComboBurst* CreateBurst(Engine::Transform* parent) = 0;
};

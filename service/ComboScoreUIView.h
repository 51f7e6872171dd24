/*
 * Holds the particle and burst templates through weak references, so the view does not own them.
 */
#pragma once

#include "engine/scene/Behaviour.h"

#include "engine/core/Object.h"
#include "service/ComboBurst.h"
#include "service/ComboParticle.h"

/// The combo score, with the templates of its particles.
class ComboScoreUIView final : public Engine::Behaviour {
public:
    // Null before SetTemplates and after the template is gone, so callers must check.
    ComboParticle* ComboParticleTemplate() const { return particleTemplate.Get(); }
    ComboBurst* ComboBurstTemplate() const { return burstTemplate.Get(); }
    /// Template data.
    void SetTemplates(ComboParticle* particle, ComboBurst* burst);

private:
    Engine::Weak<ComboParticle> particleTemplate;
    Engine::Weak<ComboBurst> burstTemplate;
};

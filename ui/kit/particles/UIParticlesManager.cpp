/*
 * Keeps the four systems through weak references and passes a destination refresh on to the soft
 * currency one alone.
 */
#include "ui/kit/particles/UIParticlesManager.h"

void UIParticlesManager::RefreshParticleSystems() {
    // The cast gives null for an empty slot as well as for a system without the refresh interface,
    // so both are skipped.
    if (auto* refreshable = dynamic_cast<IRefreshableParticleDestination*>(softCurrency.Get()))
        refreshable->RefreshDestination();
}

void UIParticlesManager::SetSystems(UIParticles* soft, UIParticles* hard, UIParticles* quest,
                                    UIParticles* stage) {
    softCurrency = soft;
    hardCurrency = hard;
    questProgress = quest;
    stageCompletion = stage;
}

#pragma once

#include "engine/core/Object.h"
#include "ui/kit/particles/IRefreshableParticleDestination.h"
#include "ui/kit/particles/UIParticles.h"
#include "ui/kit/session/CameraUI.h"

/// The screen root of the HUD's four shared particle systems, drawn by the UI camera.
class UIParticlesManager : public CameraUI {
public:
    /// Coins flying to the coin counter.
    UIParticles* SoftCurrency() const { return softCurrency.Get(); }
    /// Gems flying to the gem counter.
    UIParticles* HardCurrency() const { return hardCurrency.Get(); }
    /// Quest points flying to the quest widget.
    UIParticles* QuestProgress() const { return questProgress.Get(); }
    /// Stars flying to the restaurant progress widget of the saga map.
    UIParticles* StageCompletion() const { return stageCompletion.Get(); }

    /// Makes the coin system resolve its landing point again at its next burst.
    void RefreshParticleSystems();

    /// Template data: the four systems.
    void SetSystems(UIParticles* soft, UIParticles* hard, UIParticles* quest, UIParticles* stage);

private:
    Engine::Weak<UIParticles> softCurrency;
    Engine::Weak<UIParticles> hardCurrency;
    Engine::Weak<UIParticles> questProgress;
    Engine::Weak<UIParticles> stageCompletion;
};

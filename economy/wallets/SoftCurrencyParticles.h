#pragma once

#include "economy/wallets/CurrencyParticles.h"
#include "engine/core/Event.h"
#include "ui/kit/particles/IRefreshableParticleDestination.h"

class IGameContextProvider;

/// Coins flying to the saga map's coin counter while it shows, else to the stage's progress view.
class SoftCurrencyParticles final : public CurrencyParticles, public IRefreshableParticleDestination {
public:
    /// Composition data: the coin counter's landing point and the stage's.
    void SetLookups(Lookup counter, Lookup stage) {
        SetLookup(std::move(counter));
        stagePivot = std::move(stage);
    }
    /// The next burst looks its landing point up again (the map opened or the stage came back).
    void RefreshDestination() override { ForgetDestination(); }
    /// Re-tints the shine on every change of the provider's game context from now on, and at once; each
    /// session's saga map gives its own. The handler goes quiet once this component is destroyed, so the
    /// provider may outlive it or not.
    void SetGameContextProvider(IGameContextProvider* provider);
    /// Tints the shine with the glow of the coins of the default map (the currency visual table's row).
    void UpdateSprite();

protected:
    /// Creation: the base's, then the shine's tint.
    void Awake() override;
    Engine::Transform* LookUp() override;

private:
    Lookup stagePivot;
};

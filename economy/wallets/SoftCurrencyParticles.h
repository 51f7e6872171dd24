#pragma once

#include "economy/wallets/CurrencyParticles.h"
#include "ui/kit/IRefreshableParticleDestination.h"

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

protected:
    Engine::Transform* LookUp() override;

private:
    Lookup stagePivot;
};

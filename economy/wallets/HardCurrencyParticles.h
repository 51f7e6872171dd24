#pragma once

#include "economy/wallets/CurrencyParticles.h"

/// Gems flying to the saga map's gem counter.
class HardCurrencyParticles final : public CurrencyParticles {
protected:
    /// Creation: the base's, then the icon and the shine's tint of the gems' row of the currency visual
    /// table.
    void Awake() override;
};

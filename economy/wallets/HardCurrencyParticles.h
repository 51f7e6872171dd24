#pragma once

#include "economy/wallets/CurrencyParticles.h"

/// Gems flying to the saga map's gem counter.
class HardCurrencyParticles final : public CurrencyParticles {};

#pragma once

#include "economy/wallets/CurrencyParticles.h"

/// Quest points flying to the quest widget of the active map's top bar; the landing point is looked up
/// on first use and every burst plays the currency sound.
class ObjectivePointsParticles final : public CurrencyParticles {};

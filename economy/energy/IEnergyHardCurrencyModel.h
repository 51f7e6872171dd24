#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"

/// The energy refill paid in gems: a fixed amount of energy for a price that starts each day at the
/// configured value and grows with every purchase.
class IEnergyHardCurrencyModel : public IDisposable {
public:
    ~IEnergyHardCurrencyModel() override = default;
    /// After a purchase has paid and refilled.
    virtual Engine::Event<>& OnRewardGranted() = 0;
    /// The button's interactable flag, raised at every evaluation, changed or not.
    virtual Engine::Event<bool>& OnInteractabilityChanged() = 0;
    /// The new price.
    virtual Engine::Event<int>& OnCostChanged() = 0;
    virtual bool IsInteractable() const = 0;
    /// The saved price.
    virtual int Cost() const = 0;
    /// The first price of a day.
    virtual int InitialCost() const = 0;
    /// The energy one purchase adds.
    virtual int RecoveredEnergyAmount() const = 0;
    /// What each purchase multiplies the price by.
    virtual float CostMultiplier() const = 0;
    /// Sets the opening price and follows the gem balance.
    virtual void Initialize() = 0;
    /// Pays the price in gems, adds the energy and raises the price; nothing without the gems.
    virtual void Buy() = 0;
};

#pragma once

#include "economy/rewards/CurrencyInfo.h"

/// The queue of item-earned popups.
class IItemEarnedModel {
public:
    virtual ~IItemEarnedModel() = default;
    /// Queues a popup for a currency amount.
    virtual void Show(const CurrencyInfo& currency) = 0;
    /// Queues a popup for an amount of energy.
    virtual void ShowEnergy(int amount) = 0;
};

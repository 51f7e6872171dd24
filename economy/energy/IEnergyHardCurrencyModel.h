#pragma once

/// The energy refill paid in gems.
class IEnergyHardCurrencyModel {
public:
    virtual ~IEnergyHardCurrencyModel() = default;
};

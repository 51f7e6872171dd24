#pragma once

/// The player's energy.
class IEnergyModel {
public:
    virtual ~IEnergyModel() = default;
};

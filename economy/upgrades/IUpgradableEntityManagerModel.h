#pragma once

/// The cooks, dishes and appliances of every map, with their upgrades.
class IUpgradableEntityManagerModel {
public:
    virtual ~IUpgradableEntityManagerModel() = default;
    virtual void Dispose() = 0;
};

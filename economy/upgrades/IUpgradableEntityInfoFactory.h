#pragma once

/// Names and icons of the upgradable entities.
class IUpgradableEntityInfoFactory {
public:
    virtual ~IUpgradableEntityInfoFactory() = default;
};

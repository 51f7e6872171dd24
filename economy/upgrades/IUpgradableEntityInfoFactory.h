#pragma once

#include <memory>

#include "economy/upgrades/IUpgradableEntityInfo.h"

/// Presents upgradable entities to the upgrade menu.
class IUpgradableEntityInfoFactory {
public:
    virtual ~IUpgradableEntityInfoFactory() = default;
    /// A new info over the entity, which must outlive it.
    virtual std::unique_ptr<IUpgradableEntityInfo> Create(IUpgradableEntity& entity) = 0;
};

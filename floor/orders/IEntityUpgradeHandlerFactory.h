#pragma once

#include <memory>

#include "floor/orders/IEntityUpgradeHandler.h"
#include "floor/orders/UpgradableEntityType.h"

struct OrderProductData;
class IOrderProductSettings;

/// Makes the upgrade handler of a dish or counter product, with whatever pays for its upgrades.
class IEntityUpgradeHandlerFactory {
public:
    virtual ~IEntityUpgradeHandlerFactory() = default;
    /// A handler over the product's save entry and settings; both must outlive it.
    virtual std::unique_ptr<IEntityUpgradeHandler> Create(UpgradableEntityType type, OrderProductData& data,
                                                          const IOrderProductSettings& settings) = 0;
};

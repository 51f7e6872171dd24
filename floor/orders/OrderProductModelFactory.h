#pragma once

#include <memory>

#include "floor/orders/IEntityUpgradeHandlerFactory.h"
#include "floor/orders/IOrderProductModel.h"
#include "persistence/records/MapData.h"

/// Makes a map's dish types and counter products, each over its save entry and settings.
class OrderProductModelFactory {
public:
    /// `handlers` makes each product's upgrade handler with what pays for it; it must outlive the factory.
    explicit OrderProductModelFactory(IEntityUpgradeHandlerFactory& handlers) : handlers(handlers) {}
    /// A new product model; `data` and `settings` must outlive it.
    std::unique_ptr<IOrderProductModel> Create(OrderProductData& data, const IOrderProductSettings& settings);

private:
    IEntityUpgradeHandlerFactory& handlers;
};

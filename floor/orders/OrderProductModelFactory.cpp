/*
 * Builds the upgrade handler for the order product type from the same data and settings that the
 * new model receives.
 */
#include "floor/orders/OrderProductModelFactory.h"

#include "floor/orders/OrderProductModel.h"

std::unique_ptr<IOrderProductModel> OrderProductModelFactory::Create(OrderProductData& data,
                                                                     const IOrderProductSettings& settings) {
    return std::make_unique<OrderProductModel>(
        settings, handlers.Create(UpgradableEntityType::OrderProduct, data, settings));
}

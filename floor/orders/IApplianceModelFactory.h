#pragma once

#include <memory>
#include <vector>

#include "floor/orders/IOrderModel.h"

/// Makes counter items, for the counter and for customers' orders alike.
class IApplianceModelFactory {
public:
    virtual ~IApplianceModelFactory() = default;
    /// One new item of each of the first `applianceIndex` counter products, in catalogue order.
    virtual std::vector<std::unique_ptr<IOrderModel>> CreateAllAppliancesAvailable(int applianceIndex) = 0;
    /// One new item of the first counter product with that id.
    virtual std::unique_ptr<IOrderModel> CreateAppliance(OrderProductId id) = 0;
    /// An item of a random product among the first `maxIndex`; null when `maxIndex` < 1.
    virtual std::unique_ptr<IOrderModel> CreateRandom(int maxIndex) = 0;
};

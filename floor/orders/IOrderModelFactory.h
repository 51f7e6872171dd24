#pragma once

#include <memory>

#include "floor/orders/IOrderModel.h"

/// Makes the guests' dish orders.
class IOrderModelFactory {
public:
    virtual ~IOrderModelFactory() = default;
    /// A new dish of a product drawn among the unlocked ones of the first `availableDishes` dish types.
    /// Throws when there is none.
    virtual std::unique_ptr<IOrderModel> CreateRandom(int availableDishes) = 0;
};

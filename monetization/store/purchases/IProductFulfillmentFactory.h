#pragma once

#include <memory>
#include <string>

#include "monetization/store/purchases/IProductFulfillment.h"

/// Makes the fulfilment of a product id.
class IProductFulfillmentFactory {
public:
    virtual ~IProductFulfillmentFactory() = default;
    /// Throws an ArgumentException for an id without a fulfilment.
    virtual std::unique_ptr<IProductFulfillment> Create(const std::string& productId) = 0;
};

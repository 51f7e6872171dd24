#pragma once

#include <string>

#include "platform/store/StoreTypes.h"

/// The purchase results as the analytics facade reports them.
class IIAPRemoteAnalytics {
public:
    virtual ~IIAPRemoteAnalytics() = default;
    /// A granted purchase, with the gem count from before its gems were added.
    virtual void ShopTransactionResultSuccess(const Platform::Store::Product& product,
                                              int currentHardCurrency) = 0;
    /// A purchase's result text ("success" or the failure reason's name) with the gem count.
    virtual void ShopTransactionResult(const Platform::Store::Product& product, const std::string& result,
                                       int currentHardCurrency) = 0;
};

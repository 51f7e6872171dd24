#pragma once

#include "platform/store/StoreTypes.h"

/// The receipt check on the device.
class IIAPLocalReceiptValidator {
public:
    virtual ~IIAPLocalReceiptValidator() = default;
    /// False for a receipt whose signature does not hold; throws for one that is no receipt.
    virtual bool ValidatePurchase(const Platform::Store::PurchaseEventArgs& purchase) = 0;
};

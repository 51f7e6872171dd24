#pragma once

#include <string>

#include "platform/store/StoreTypes.h"

/// The purchase log over the saved purchase records.
class IIAPLogger {
public:
    virtual ~IIAPLogger() = default;
    /// Moves the pending entry of the product's transaction to the finished ones as a success.
    virtual void ConfirmPendingPurchase(const Platform::Store::Product& product) = 0;
    /// Gives the newest pending entry of the product without a transaction the transaction id; false
    /// when there is none.
    virtual bool ConfirmLatestUnconfirmedPendingPurchase(const std::string& productId,
                                                         const std::string& transactionId) = 0;
    /// Removes the newest pending entry of the product without a transaction and, unless the player
    /// cancelled, records it as a failure.
    virtual void ConfirmLatestUnconfirmedPendingPurchaseError(
        const std::string& productId, Platform::Store::PurchaseFailureReason error) = 0;
    /// Whether a granted purchase with the store transaction id is recorded.
    virtual bool IsComplete(const std::string& transactionId) const = 0;
};

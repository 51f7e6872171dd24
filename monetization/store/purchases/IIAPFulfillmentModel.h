#pragma once

#include <string>

#include "engine/core/Event.h"

/// Checks the receipts of reported purchases and grants them.
class IIAPFulfillmentModel {
public:
    virtual ~IIAPFulfillmentModel() = default;
    /// Raised on the main thread when a purchase's processing or a store error is over.
    virtual Engine::Event<>& OnOperationCompleted() = 0;
    /// Raised with the product id and whether it was a restore, after a grant was confirmed.
    virtual Engine::Event<const std::string&, bool>& OnPurchaseCompleted() = 0;
    /// Listens to the store listener; before the store starts.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

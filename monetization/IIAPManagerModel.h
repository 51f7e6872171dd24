#pragma once

#include "monetization/IIAPFulfillmentModel.h"
#include "monetization/IIAPProductManagerModel.h"
#include "monetization/IQuorvaneStoreListener.h"

/// The purchase pipeline's root.
class IIAPManagerModel {
public:
    virtual ~IIAPManagerModel() = default;
    virtual IIAPProductManagerModel& ProductManager() = 0;
    virtual IQuorvaneStoreListener& StoreListener() = 0;
    virtual IIAPFulfillmentModel& FulfillmentManager() = 0;
    /// Registers the catalogue, subscribes the fulfilment and starts the store.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

#pragma once

#include "monetization/store/products/IIAPProductManagerModel.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "monetization/store/purchases/IIAPFulfillmentModel.h"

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

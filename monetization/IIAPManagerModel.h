#pragma once

#include "monetization/IIAPFulfillmentModel.h"
#include "monetization/IQuorvaneStoreListener.h"

/// The store manager's models.
class IIAPManagerModel {
public:
    virtual ~IIAPManagerModel() = default;
    virtual IIAPFulfillmentModel& FulfillmentManager() = 0;
    virtual IQuorvaneStoreListener& StoreListener() = 0;
};

/*
 * Declares the asynchronous check of one store product's purchase, whose verdict arrives as the
 * task's ReceiptValidationResponse or as its failure.
 */
#pragma once

#include "engine/core/Task.h"
#include "monetization/store/purchases/ReceiptValidationResponse.h"
#include "platform/store/StoreTypes.h"

/// The receipt check of the cloud function.
class IIAPCloudReceiptValidator {
public:
    virtual ~IIAPCloudReceiptValidator() = default;
    virtual Engine::Task<ReceiptValidationResponse> ValidatePurchase(
        const Platform::Store::Product& product) = 0;
};

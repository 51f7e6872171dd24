#pragma once

#include <string>

#include "monetization/store/purchases/IIAPLocalReceiptValidator.h"
#include "platform/store/StoreKeys.h"

/// Checks a receipt's signature with the store's public key (a setting; the test key by default) and
/// that it vouches for the reported product and transaction.
class IAPLocalReceiptValidator final : public IIAPLocalReceiptValidator {
public:
    explicit IAPLocalReceiptValidator(std::string publicKey = Platform::Store::StoreKeys::PublicKey())
        : publicKey(std::move(publicKey)) {}
    bool ValidatePurchase(const Platform::Store::PurchaseEventArgs& purchase) override;

private:
    std::string publicKey;
};

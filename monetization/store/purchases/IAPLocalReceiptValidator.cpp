/*
 * Turns a receipt check into a yes or no: a ReceiptSecurityException, from Verify or from the
 * mismatch test, is logged and becomes false, while other exceptions reach the caller.
 */
#include "monetization/store/purchases/IAPLocalReceiptValidator.h"

#include "engine/core/Debug.h"
#include "platform/store/Receipt.h"

bool IAPLocalReceiptValidator::ValidatePurchase(const Platform::Store::PurchaseEventArgs& purchase) {
    const auto& product = purchase.purchasedProduct;
    try {
        auto payload = Platform::Store::Receipt::Verify(product.receipt, publicKey);
        // Without this test a genuine receipt for one product would also pass for another.
        if (payload.productId != product.definition.id || payload.transactionId != product.transactionID)
            throw Platform::Store::ReceiptSecurityException("The receipt is for another purchase.");
        return true;
    } catch (const Platform::Store::ReceiptSecurityException& e) {
        // The error names what failed, never the receipt or its signature.
        Engine::Debug::LogError(std::string("Invalid receipt, not unlocking content ") + e.TypeName() + ": " +
                                e.what());
        return false;
    }
}

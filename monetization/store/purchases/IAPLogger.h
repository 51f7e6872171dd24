#pragma once

#include "monetization/store/purchases/IIAPLogger.h"
#include "persistence/records/UserIAPData.h"

/// The purchase log: changes the saved purchase records in place; the save is written by others.
class IAPLogger final : public IIAPLogger {
public:
    /// `data` belongs to the loaded save and must outlive the log.
    explicit IAPLogger(UserIAPData& data) : data(data) {}
    void ConfirmPendingPurchase(const Platform::Store::Product& product) override;
    bool ConfirmLatestUnconfirmedPendingPurchase(const std::string& productId,
                                                 const std::string& transactionId) override;
    void ConfirmLatestUnconfirmedPendingPurchaseError(const std::string& productId,
                                                      Platform::Store::PurchaseFailureReason error) override;
    bool IsComplete(const std::string& transactionId) const override;

private:
    /// The newest pending entry of the product without a transaction (the first on a tie); end when none.
    std::vector<PendingPurchaseData>::iterator LatestUnconfirmed(const std::string& productId);

    UserIAPData& data;
};

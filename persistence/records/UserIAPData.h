#pragma once

#include <string>
#include <vector>

#include "foundation/json/JsonRecord.h"

/// One store purchase as the purchase log keeps it.
struct CompletePurchaseData {
    std::string ProductId;
    std::string TransactionId;

    VELMORA_JSON_RECORD(CompletePurchaseData, ProductId, TransactionId)
    bool operator==(const CompletePurchaseData&) const = default;
};

/// The saved purchase state of the player.
struct UserIAPData {
    /// Purchases the store confirmed that are not yet fulfilled.
    std::vector<CompletePurchaseData> PendingPurchases;
    /// Purchases already fulfilled.
    std::vector<CompletePurchaseData> CompletedPurchases;
    /// Ids of the limited-time offers shown to the player.
    std::vector<std::string> LimitedTimeOffers;

    VELMORA_JSON_RECORD(UserIAPData, PendingPurchases, CompletedPurchases, LimitedTimeOffers)
};

#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "platform/store/StoreTypes.h"

/// A store purchase started and not yet finished.
struct PendingPurchaseData {
    using TimePoint = std::chrono::system_clock::time_point;

    PendingPurchaseData() = default;
    /// A new entry: a new internal id, started now, with no transaction yet.
    PendingPurchaseData(std::string productId,
                        std::optional<std::map<std::string, std::string>> additionalData);

    std::string ProductId;
    /// The store's transaction id; empty until the store reports the purchase.
    std::string StoreTransactionId;
    /// 32 lower-case hexadecimal digits.
    std::string InternalTransactionId;
    TimePoint DateStarted{};
    /// Extra data of the creator; absent (and left out) when it gave none.
    std::optional<std::map<std::string, std::string>> AdditionalData;

    void UpdateTransactionId(std::string transactionId) { StoreTransactionId = std::move(transactionId); }

    VELMORA_JSON_RECORD(PendingPurchaseData, ProductId, StoreTransactionId, InternalTransactionId,
                        DateStarted, AdditionalData)
    bool operator==(const PendingPurchaseData&) const = default;
};

/// A finished purchase attempt: granted, or failed with the store's reason.
struct CompletePurchaseData {
    using TimePoint = std::chrono::system_clock::time_point;

    CompletePurchaseData() = default;
    /// A record of a purchase without a pending entry: a new internal id, both dates now, no extra data.
    CompletePurchaseData(std::string productId, std::string storeTransactionId, bool success,
                         std::optional<Platform::Store::PurchaseFailureReason> error = std::nullopt);
    /// The record of a pending entry, finished now; its transaction id is not copied.
    CompletePurchaseData(const PendingPurchaseData& pending, bool success,
                         std::optional<Platform::Store::PurchaseFailureReason> error = std::nullopt);

    std::string ProductId;
    /// Kept in the format and read from saves of earlier builds; a finished record is written without it
    /// (the granted transactions are kept in `UserIAPData::GrantedTransactionIds`).
    std::string StoreTransactionId;
    std::string InternalTransactionId;
    TimePoint DateCompleted{};
    TimePoint DateStarted{};
    std::map<std::string, std::string> AdditionalData;
    bool Success = false;
    /// The store's failure reason; unset for a success.
    std::optional<Platform::Store::PurchaseFailureReason> Error;

    VELMORA_JSON_RECORD(CompletePurchaseData, ProductId, StoreTransactionId, InternalTransactionId,
                        DateCompleted, DateStarted, AdditionalData, Success, Error)
    bool operator==(const CompletePurchaseData&) const = default;
};

/// An offer record without fields; the list is always empty.
struct LimitedTimeOfferData {
    VELMORA_JSON_RECORD(LimitedTimeOfferData)
    bool operator==(const LimitedTimeOfferData&) const = default;
};

/// The saved purchase state of the player.
struct UserIAPData {
    /// Purchases started and not yet finished, oldest first.
    std::vector<PendingPurchaseData> PendingPurchases;
    /// Every finished attempt, in the order finished.
    std::vector<CompletePurchaseData> CompletePurchases;
    /// Saved as "limitedTimeOfferData".
    std::vector<::LimitedTimeOfferData> LimitedTimeOffers;
    /// The store transaction ids of the granted purchases, so that a purchase the store delivers again
    /// (the game ended between the grant's save and the store's confirmation) is not granted twice.
    /// Absent (and left out on write) until the first grant.
    std::optional<std::vector<std::string>> GrantedTransactionIds;

    VELMORA_JSON_RECORD_FIELDS(UserIAPData, VELMORA_JSON_FIELD(PendingPurchases),
                               VELMORA_JSON_FIELD(CompletePurchases),
                               VELMORA_JSON_FIELD_NAMED(LimitedTimeOffers, "LimitedTimeOfferData"),
                               VELMORA_JSON_FIELD(GrantedTransactionIds))
};

/// A new internal transaction id: a random GUID as 32 lower-case hexadecimal digits.
std::string NewInternalTransactionId();

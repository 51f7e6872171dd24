/*
 * Builds the records of a store purchase as it moves from pending to complete. A pending entry
 * gets a fresh internal id, and the completed record made from it keeps that id and the start
 * date, which ties the two together.
 */
#include "persistence/records/UserIAPData.h"

#include <random>

#include "engine/core/WallClock.h"

std::string NewInternalTransactionId() {
    // One generator per thread, seeded on that thread's first call, so concurrent callers need no
    // lock.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(32, '0');
    for (auto& c : id)
        c = "0123456789abcdef"[digit(generator)];
    return id;
}

PendingPurchaseData::PendingPurchaseData(std::string productId,
                                         std::optional<std::map<std::string, std::string>> additionalData)
    : ProductId(std::move(productId)),
      InternalTransactionId(NewInternalTransactionId()),
      DateStarted(Engine::WallClock::Now()),
      AdditionalData(std::move(additionalData)) {}

// DateStarted copies DateCompleted, so both dates are equal; this relies on DateCompleted being
// declared first in the class.
CompletePurchaseData::CompletePurchaseData(std::string productId, std::string storeTransactionId,
                                           bool success,
                                           std::optional<Platform::Store::PurchaseFailureReason> error)
    : ProductId(std::move(productId)),
      StoreTransactionId(std::move(storeTransactionId)),
      InternalTransactionId(NewInternalTransactionId()),
      DateCompleted(Engine::WallClock::Now()),
      DateStarted(DateCompleted),
      Success(success),
      Error(error) {}

// Absent extra data becomes an empty map, because the completed record has no absent state for it.
CompletePurchaseData::CompletePurchaseData(const PendingPurchaseData& pending, bool success,
                                           std::optional<Platform::Store::PurchaseFailureReason> error)
    : ProductId(pending.ProductId),
      InternalTransactionId(pending.InternalTransactionId),
      DateCompleted(Engine::WallClock::Now()),
      DateStarted(pending.DateStarted),
      AdditionalData(pending.AdditionalData.value_or(std::map<std::string, std::string>{})),
      Success(success),
      Error(error) {}

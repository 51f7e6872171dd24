/*
 * Moves purchase records from the pending list to the finished one as the store reports back. An
 * entry without a transaction id counts as unconfirmed; ConfirmLatestUnconfirmedPendingPurchase
 * stamps the newest such entry of the product, and ConfirmPendingPurchase finds an entry by that
 * id. A failure instead removes the newest unstamped entry. IsComplete consults the granted ids
 * and the finished records to tell whether a transaction was already granted.
 */
#include "monetization/store/purchases/IAPLogger.h"

#include <algorithm>

#include "engine/core/Debug.h"

using Platform::Store::PurchaseFailureReason;

std::vector<PendingPurchaseData>::iterator IAPLogger::LatestUnconfirmed(const std::string& productId) {
    auto latest = data.PendingPurchases.end();
    for (auto it = data.PendingPurchases.begin(); it != data.PendingPurchases.end(); ++it) {
        if (it->ProductId != productId || !it->StoreTransactionId.empty())
            continue;
        // Strictly later wins: of entries started at 10, 30 and 30, the second is returned.
        if (latest == data.PendingPurchases.end() || it->DateStarted > latest->DateStarted)
            latest = it;
    }
    return latest;
}

void IAPLogger::ConfirmPendingPurchase(const Platform::Store::Product& product) {
    auto& pending = data.PendingPurchases;
    auto entry = std::find_if(pending.begin(), pending.end(), [&](const PendingPurchaseData& p) {
        return p.StoreTransactionId == product.transactionID;
    });
    // A transaction that is confirmed again is not listed twice, and an empty id is not recorded,
    // as it identifies nothing.
    if (!product.transactionID.empty() && !IsComplete(product.transactionID)) {
        if (!data.GrantedTransactionIds)
            data.GrantedTransactionIds.emplace();
        data.GrantedTransactionIds->push_back(product.transactionID);
    }
    // Even with no pending entry, a non-empty id was recorded above, so IsComplete still
    // recognises the transaction.
    if (entry == pending.end()) {
        Engine::Debug::LogWarning("Purchase not found. Id: " + product.definition.id);
        data.CompletePurchases.emplace_back(product.definition.id, "", true);
        return;
    }
    data.CompletePurchases.emplace_back(*entry, true);
    pending.erase(entry);
}

bool IAPLogger::ConfirmLatestUnconfirmedPendingPurchase(const std::string& productId,
                                                        const std::string& transactionId) {
    auto entry = LatestUnconfirmed(productId);
    if (entry == data.PendingPurchases.end()) {
        Engine::Debug::LogWarning("Purchase not found. Id: " + productId);
        return false;
    }
    // Once stamped with a non-empty id, the entry is skipped by LatestUnconfirmed, so the
    // product's next transaction takes another entry.
    entry->UpdateTransactionId(transactionId);
    return true;
}

void IAPLogger::ConfirmLatestUnconfirmedPendingPurchaseError(const std::string& productId,
                                                             PurchaseFailureReason error) {
    auto entry = LatestUnconfirmed(productId);
    if (entry == data.PendingPurchases.end()) {
        Engine::Debug::LogError("Pending purchase not found for " + productId +
                                ". Error: " + Platform::Store::PurchaseFailureReasonName(error));
        return;
    }
    // Copied first, because erase invalidates the iterator and the finished record still needs the
    // data.
    PendingPurchaseData removed = *entry;
    data.PendingPurchases.erase(entry);
    // A cancellation drops the pending entry without leaving a finished record.
    if (error != PurchaseFailureReason::UserCancelled)
        data.CompletePurchases.emplace_back(removed, false, error);
}

bool IAPLogger::IsComplete(const std::string& transactionId) const {
    if (transactionId.empty())
        return false;
    if (const auto& granted = data.GrantedTransactionIds;
        granted && std::find(granted->begin(), granted->end(), transactionId) != granted->end())
        return true;
    // Saves of earlier builds kept the transaction id in the finished record itself.
    return std::any_of(
        data.CompletePurchases.begin(), data.CompletePurchases.end(),
        [&](const CompletePurchaseData& c) { return c.Success && c.StoreTransactionId == transactionId; });
}

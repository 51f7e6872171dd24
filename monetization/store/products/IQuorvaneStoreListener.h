#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "persistence/autosave/AutosaveSources.h"
#include "platform/store/StoreTypes.h"

/// The one object the store calls back; the purchase pipeline's events, on the main thread.
class IQuorvaneStoreListener : public Platform::Store::IStoreListener,
                               public Quorvane::IAP::IPurchaseCompleteSource {
public:
    /// A started purchase was bought: its receipt is to be checked and its payouts granted.
    virtual Engine::Event<const Platform::Store::PurchaseEventArgs&>& OnProcessPurchase() = 0;
    /// The store reported a purchase nobody started in this save (a re-delivery): checked as a restore.
    virtual Engine::Event<const Platform::Store::PurchaseEventArgs&>& OnProcessRestorePurchase() = 0;
    virtual Engine::Event<>& OnRestorePurchaseComplete() = 0;
    /// A purchase failed (also when the player cancelled).
    virtual Engine::Event<Platform::Store::PurchaseFailureReason>& OnPurchaseError() = 0;
    /// The store is ready; raised at most once per session.
    virtual Engine::Event<>& OnInitializationFinished() = 0;
    virtual bool Initialized() const = 0;
    /// The running store; null before initialisation.
    virtual Platform::Store::IStoreController* StoreController() const = 0;
    virtual void RestorePurchase() = 0;
    /// Logs a pending entry and asks the store to buy the product; without a store, fails at once with
    /// PurchasingUnavailable.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Records the purchase as granted, writes the save and waits for it, and only then closes the
    /// store's transaction. Completes with false (the purchase left open) when the save was not written.
    virtual Engine::Task<bool> ConfirmPendingPurchase(const Platform::Store::Product& product) = 0;
    /// Ends the listener's part in the session: a save still being written for a purchase no longer
    /// reaches the store or the game when it is done, and the store delivers that purchase again at the
    /// next start, where it is closed without a second grant.
    virtual void Close() = 0;
};

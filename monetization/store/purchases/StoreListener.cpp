/*
 * Sits between the store and the purchase pipeline: it records a pending purchase before asking
 * the store, matches each delivery with such a record, and raises the event for a new or a
 * restored one. Deliveries are answered with Pending, so a purchase stays open until
 * ConfirmPendingPurchase has moved its record, flushed the save and closed it in the store.
 * OnInitialized has to come first, because without a controller a purchase attempt only raises
 * PurchasingUnavailable.
 */
#include "monetization/store/purchases/StoreListener.h"

#include "engine/core/Debug.h"

using namespace Platform::Store;

StoreListener::StoreListener(IIAPWalletsProvider& wallets, IIAPRemoteAnalytics& remoteAnalytics,
                             IIAPLocalAnalytics& localAnalytics, UserIAPData& data, IIAPLogger& logger,
                             Services services)
    : wallets(wallets),
      remoteAnalytics(remoteAnalytics),
      localAnalytics(localAnalytics),
      data(data),
      logger(logger),
      services(std::move(services)) {}

StoreListener::~StoreListener() {
    Close();
}

void StoreListener::OnInitialized(IStoreController& storeController, IExtensionProvider& extensionProvider) {
    extensions = &extensionProvider;
    controller = &storeController;
    initialized = true;
    // Raised last, so that its handlers already find the controller and the flag set.
    initializationFinished.Invoke();
}

void StoreListener::OnInitializeFailed(InitializationFailureReason reason) {
    Engine::Debug::LogError("Failure to initialize StoreIAP. Error: " +
                            InitializationFailureReasonName(reason));
}

void StoreListener::InitiatePurchase(const std::string& productId) {
    if (controller == nullptr) {
        purchaseError.Invoke(PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    // The record has no transaction id yet; ProcessPurchase has it filled in by product id. It is
    // added before the store call, so an answer given inside that call would find it.
    data.PendingPurchases.emplace_back(productId, std::nullopt);
    controller->InitiatePurchase(productId);
}

PurchaseProcessingResult StoreListener::ProcessPurchase(const PurchaseEventArgs& purchase) {
    try {
        const Product& product = purchase.purchasedProduct;
        const std::string& productId = product.definition.id;
        // A delivery of a purchase this save already granted (the process ended between the grant's
        // save and the store's confirmation): closed without a second grant.
        if (logger.IsComplete(product.transactionID)) {
            Engine::Debug::Log("Purchase already granted; closing it in the store. Id: " + productId);
            if (controller != nullptr)
                controller->ConfirmPendingPurchase(product);
            return PurchaseProcessingResult::Pending;
        }
        // A pending record without a transaction id marks a purchase the player asked for. Without
        // one the delivery counts as a restore, unless the preference is non-zero; a missing
        // preference function counts as 0.
        if (logger.ConfirmLatestUnconfirmedPendingPurchase(productId, product.transactionID)) {
            processPurchase.Invoke(purchase);
        } else if (!services.preference || services.preference("disable_restore_purchase", 0) == 0) {
            processRestorePurchase.Invoke(purchase);
        }
    } catch (const std::exception& e) {
        // Kept open in the store: it comes back at the next start instead of being closed unpaid.
        Engine::Debug::LogError("Error while processing purchase.");
        Engine::Debug::LogException(e);
    }
    return PurchaseProcessingResult::Pending;
}

void StoreListener::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    logger.ConfirmLatestUnconfirmedPendingPurchaseError(product.definition.id, reason);
    // A cancellation stays out of the remote analytics, but the error event below is still raised
    // for it.
    if (reason != PurchaseFailureReason::UserCancelled)
        remoteAnalytics.ShopTransactionResult(product, PurchaseFailureReasonName(reason),
                                              wallets.CurrentHC());
    purchaseError.Invoke(reason);
}

Engine::Task<bool> StoreListener::ConfirmPendingPurchase(const Product& product) {
    // Done before the flush starts, so the save that is written already has the purchase among the
    // finished ones.
    logger.ConfirmPendingPurchase(product);
    return FlushThenClose(product);
}

// The product is taken by value because a caller's reference may be gone after the co_await. False
// means the purchase was not closed here.
Engine::Task<bool> StoreListener::FlushThenClose(Product product) {
    if (services.flushSave) {
        // The session may end while the save is written: then nothing of it is touched afterwards.
        std::shared_ptr<std::atomic<bool>> stillOpen = open;
        // The failure is kept for later, since the session must be checked before anything else is
        // done with it.
        std::exception_ptr failure;
        try {
            co_await services.flushSave();
        } catch (...) {
            failure = std::current_exception();
        }
        // The coroutine holds its own share of the flag, so it can be read even when the listener
        // is destroyed. Members may be used only after this check.
        if (!stillOpen->load()) {
            Engine::Debug::LogWarning(
                "The session ended while the save with the purchase was written; it is closed at the next "
                "start. Id: " +
                product.definition.id);
            co_return false;
        }
        if (failure) {
            Engine::Debug::LogError(
                "The save with the purchase was not written; the purchase stays open. Id: " +
                product.definition.id);
            Engine::Debug::LogException(failure);
            co_return false;
        }
    }
    if (controller != nullptr)
        controller->ConfirmPendingPurchase(product);
    localAnalytics.OnIAPPurchased();
    purchaseComplete.Invoke(product.definition.id);
    co_return true;
}

void StoreListener::RestorePurchase() {
    if (extensions == nullptr) {
        Engine::Debug::LogError("Purchase restoration failed.");
        return;
    }
    extensions->AppleExtensions().RestoreTransactions([this](bool result) {
        // Raised for a failed restore as well; only the log tells the two apart.
        restorePurchaseComplete.Invoke();
        if (result)
            Engine::Debug::Log("Purchase restored successfully.");
        else
            Engine::Debug::LogError("Purchase restoration failed.");
    });
}

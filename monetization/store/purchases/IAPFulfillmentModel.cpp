/*
 * Takes a purchase from the store's event to its granted reward. The launched ProcessPurchase
 * awaits the device's check and then the backend's, and posts the outcome back to the main thread.
 * There a successful purchase is granted first and confirmed with the store afterwards, a failed
 * one is declined, and a pending one is left alone. The coroutines that validate work on copies
 * and reach the model only through Owner::Post, which drops the action once the model is disposed.
 */
#include "monetization/store/purchases/IAPFulfillmentModel.h"

#include "engine/core/Debug.h"

using namespace Platform::Store;

IAPFulfillmentModel::IAPFulfillmentModel(IIAPRemoteAnalytics& analytics, IIAPWalletsProvider& wallets,
                                         IQuorvaneStoreListener& storeListener,
                                         std::shared_ptr<IProductFulfillmentFactory> fulfillmentFactory,
                                         std::shared_ptr<IIAPLocalReceiptValidator> localReceiptValidator,
                                         std::shared_ptr<IIAPCloudReceiptValidator> cloudReceiptValidator,
                                         std::shared_ptr<Quorvane::Threading::IMainThread> mainThread,
                                         Launch launch)
    : analytics(analytics),
      wallets(wallets),
      storeListener(storeListener),
      fulfillmentFactory(std::move(fulfillmentFactory)),
      validators{std::move(localReceiptValidator), std::move(cloudReceiptValidator), std::move(mainThread)},
      launch(std::move(launch)) {}

IAPFulfillmentModel::~IAPFulfillmentModel() {
    Dispose();
}

void IAPFulfillmentModel::Initialize() {
    if (subscribed)
        return;
    subscribed = true;
    storeListener.OnProcessPurchase().Add(this, &IAPFulfillmentModel::StartProcessing);
    storeListener.OnProcessRestorePurchase().Add(this, &IAPFulfillmentModel::StartRestoring);
    storeListener.OnPurchaseError().Add(this, &IAPFulfillmentModel::HandlePurchaseError);
}

void IAPFulfillmentModel::Dispose() {
    // Cleared even when nothing was subscribed, so that actions already posted by a running
    // validation no longer touch the model. Initialize does not set it again.
    alive->store(false);
    if (!subscribed)
        return;
    subscribed = false;
    storeListener.OnProcessPurchase().Remove(this, &IAPFulfillmentModel::StartProcessing);
    storeListener.OnProcessRestorePurchase().Remove(this, &IAPFulfillmentModel::StartRestoring);
    storeListener.OnPurchaseError().Remove(this, &IAPFulfillmentModel::HandlePurchaseError);
}

void IAPFulfillmentModel::Owner::Post(std::function<void(IAPFulfillmentModel&)> action) const {
    validators.mainThread->Schedule([model = model, alive = alive, action = std::move(action)] {
        // Tested when the action runs, not when it is posted, because the model may be disposed in
        // between. The lambda shares the flag, so the flag can be read even after the model is
        // gone.
        if (alive->load())
            action(*model);
    });
}

void IAPFulfillmentModel::StartProcessing(const PurchaseEventArgs& purchase) {
    Start(purchase, false);
}

void IAPFulfillmentModel::StartRestoring(const PurchaseEventArgs& purchase) {
    Engine::Debug::Log("Restoring purchase.");
    Start(purchase, true);
}

void IAPFulfillmentModel::Start(const PurchaseEventArgs& purchase, bool restoring) {
    // Everything the worker needs is copied here, on the main thread, while the model is surely alive.
    launch([owner = Self(), purchase, restoring] { return ProcessPurchase(owner, purchase, restoring); });
}

void IAPFulfillmentModel::HandlePurchaseError(PurchaseFailureReason) {
    // Posted and not raised directly, so listeners hear of the end of a failed purchase through
    // the main thread's queue, as they do for a processed one.
    Self().Post([](IAPFulfillmentModel& model) { model.operationCompleted.Invoke(); });
}

namespace {

/// The device's check of the receipt, run on the main thread; made outside the coroutine that awaits it.
Engine::Task<> CheckOnMainThread(const auto& validators, const PurchaseEventArgs& purchase, bool& valid) {
    // The lambda refers to the caller's locals, so the caller has to await the task before they go
    // out of scope.
    return validators.mainThread->ScheduleTask(
        [&validators, &purchase, &valid] { valid = validators.local->ValidatePurchase(purchase); });
}

}  // namespace

// The device's check comes first, and a receipt it rejects is never sent to the backend. Pending
// comes only from the cloud validator's reply; an exception from either check counts as Fail.
Engine::Task<ReceiptValidationStatus> IAPFulfillmentModel::ValidateReceipt(Validators validators,
                                                                           PurchaseEventArgs purchase) {
    try {
        bool valid = false;
        Engine::Task<> local = CheckOnMainThread(validators, purchase, valid);
        co_await local;
        if (!valid)
            co_return ReceiptValidationStatus::Fail;
        ReceiptValidationResponse reply =
            co_await validators.cloud->ValidatePurchase(purchase.purchasedProduct);
        if (reply.Status() == ReceiptValidationStatus::Fail)
            Engine::Debug::LogError(reply.ToString());
        co_return reply.Status();
    } catch (const std::exception& e) {
        // A receipt that is no receipt: the check itself is the verdict.
        Engine::Debug::LogError("Receipt validation failed.");
        Engine::Debug::LogException(e);
    }
    co_return ReceiptValidationStatus::Fail;
}

Engine::Task<> IAPFulfillmentModel::ProcessPurchase(Owner owner, PurchaseEventArgs purchase, bool restoring) {
    try {
        ReceiptValidationStatus status = co_await ValidateReceipt(owner.validators, purchase);
        // Pending is no verdict: the purchase is neither granted nor declined, and stays open in
        // the store.
        if (status != ReceiptValidationStatus::Pending) {
            owner.Post([purchase, restoring, status](IAPFulfillmentModel& model) {
                if (status == ReceiptValidationStatus::Success)
                    model.HandlePurchaseComplete(purchase, restoring);
                else
                    model.DeclinePurchase(purchase.purchasedProduct, PurchaseFailureReason::SignatureInvalid);
            });
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    // Reached after every verdict, Pending included, and after a logged exception, so whoever
    // waits for the end of the operation is not left waiting. It is posted after the verdict's
    // action.
    owner.Post([](IAPFulfillmentModel& model) { model.operationCompleted.Invoke(); });
}

void IAPFulfillmentModel::HandlePurchaseComplete(const PurchaseEventArgs& purchase, bool restoring) {
    const Product& product = purchase.purchasedProduct;
    const std::string& productId = product.definition.id;
    try {
        std::unique_ptr<IProductFulfillment> fulfillment = fulfillmentFactory->Create(productId);
        std::string reason;
        // Asked before anything is reported or granted; a refusal takes the same path as an
        // exception, with its reason in the log.
        if (!fulfillment->CanGrant(reason))
            throw Engine::InvalidOperationException(reason);
        // Reported ahead of the grant, so the balance passed on does not yet include this reward.
        // Restored purchases are not reported.
        if (!restoring)
            analytics.ShopTransactionResultSuccess(product, wallets.CurrentHC());
        fulfillment->GrantReward();
    } catch (const std::exception& e) {
        // Nothing granted, recorded or confirmed: the store keeps the purchase open.
        Engine::Debug::LogError("The purchase cannot be granted; it stays open. Id: " + productId);
        Engine::Debug::LogException(e);
        // Leaving here skips the confirmation, which would close the store's transaction.
        return;
    }
    ConfirmAndAnnounce(product, restoring);
}

// The product is taken by value because the caller's purchase may be gone while the save is being
// written.
Engine::Task<> IAPFulfillmentModel::ConfirmAndAnnounce(Product product, bool restoring) {
    // A local share of the flag: after the await the model may no longer exist, so its own member
    // must not be read before this check.
    std::shared_ptr<std::atomic<bool>> stillAlive = alive;
    bool confirmed = co_await storeListener.ConfirmPendingPurchase(product);
    // An unconfirmed purchase is not announced, although its reward has already been granted in
    // memory.
    if (confirmed && stillAlive->load())
        purchaseCompleted.Invoke(product.definition.id, restoring);
}

// Passes the refusal to the store listener as a failed purchase; the end of the operation is
// raised separately by ProcessPurchase.
void IAPFulfillmentModel::DeclinePurchase(const Product& product, PurchaseFailureReason reason) {
    storeListener.OnPurchaseFailed(product, reason);
}

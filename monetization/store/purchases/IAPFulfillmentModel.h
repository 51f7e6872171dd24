#pragma once

#include <atomic>
#include <memory>

#include "common/analytics/IIAPRemoteAnalytics.h"
#include "foundation/threading/IMainThread.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "monetization/store/purchases/IIAPCloudReceiptValidator.h"
#include "monetization/store/purchases/IIAPFulfillmentModel.h"
#include "monetization/store/purchases/IIAPLocalReceiptValidator.h"
#include "monetization/store/purchases/IIAPWalletsProvider.h"
#include "monetization/store/purchases/IProductFulfillmentFactory.h"

/// Checks each reported purchase on the device and in the cloud, then grants it exactly once: every
/// payout is checked before any is granted; the grant, its record and the save's flush come before the
/// store's confirmation. A purchase without a verdict (Pending) or whose processing throws stays open.
class IAPFulfillmentModel final : public IIAPFulfillmentModel {
public:
    /// Starts the processing of one purchase off the main thread (the game: a worker task).
    using Launch = std::function<void(std::function<Engine::Task<>()>)>;

    IAPFulfillmentModel(IIAPRemoteAnalytics& analytics, IIAPWalletsProvider& wallets,
                        IQuorvaneStoreListener& storeListener,
                        std::shared_ptr<IProductFulfillmentFactory> fulfillmentFactory,
                        std::shared_ptr<IIAPLocalReceiptValidator> localReceiptValidator,
                        std::shared_ptr<IIAPCloudReceiptValidator> cloudReceiptValidator,
                        std::shared_ptr<Quorvane::Threading::IMainThread> mainThread, Launch launch);
    ~IAPFulfillmentModel() override;

    Engine::Event<>& OnOperationCompleted() override { return operationCompleted; }
    Engine::Event<const std::string&, bool>& OnPurchaseCompleted() override { return purchaseCompleted; }
    IProductFulfillmentFactory& FulfillmentFactory() const { return *fulfillmentFactory; }
    void Initialize() override;
    void Dispose() override;

private:
    struct Validators {
        std::shared_ptr<IIAPLocalReceiptValidator> local;
        std::shared_ptr<IIAPCloudReceiptValidator> cloud;
        std::shared_ptr<Quorvane::Threading::IMainThread> mainThread;
    };
    /// What the processing of one purchase holds while it runs off the main thread. The session may end
    /// meanwhile: the model is then reached only on the main thread and only while it is alive, so a
    /// verdict that comes too late grants nothing and the purchase stays open for the next start.
    struct Owner {
        IAPFulfillmentModel* model;
        std::shared_ptr<std::atomic<bool>> alive;
        Validators validators;
        /// Runs the action on the main thread unless the model was disposed by then.
        void Post(std::function<void(IAPFulfillmentModel&)> action) const;
    };
    /// Validates and then grants or declines the purchase; completes when its last step was posted.
    static Engine::Task<> ProcessPurchase(Owner owner, Platform::Store::PurchaseEventArgs purchase,
                                          bool restoring);
    static Engine::Task<ReceiptValidationStatus> ValidateReceipt(Validators validators,
                                                                 Platform::Store::PurchaseEventArgs purchase);
    void StartProcessing(const Platform::Store::PurchaseEventArgs& purchase);
    void StartRestoring(const Platform::Store::PurchaseEventArgs& purchase);
    void Start(const Platform::Store::PurchaseEventArgs& purchase, bool restoring);
    void HandlePurchaseError(Platform::Store::PurchaseFailureReason reason);
    void HandlePurchaseComplete(const Platform::Store::PurchaseEventArgs& purchase, bool restoring);
    Engine::Task<> ConfirmAndAnnounce(Platform::Store::Product product, bool restoring);
    void DeclinePurchase(const Platform::Store::Product& product,
                         Platform::Store::PurchaseFailureReason reason);
    Owner Self() { return {this, alive, validators}; }

    IIAPRemoteAnalytics& analytics;
    IIAPWalletsProvider& wallets;
    IQuorvaneStoreListener& storeListener;
    std::shared_ptr<IProductFulfillmentFactory> fulfillmentFactory;
    Validators validators;
    Launch launch;
    /// False once disposed; read by the work of purchases still being checked.
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
    bool subscribed = false;
    Engine::Event<> operationCompleted;
    Engine::Event<const std::string&, bool> purchaseCompleted;
};

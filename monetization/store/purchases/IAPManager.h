#pragma once

#include <memory>

#include "common/analytics/IIAPLocalAnalytics.h"
#include "common/shell/IIAPWaitingFeedbackUIView.h"
#include "foundation/lazy/ILazy.h"
#include "foundation/threading/IMainThread.h"
#include "monetization/store/products/IAPModelFactory.h"
#include "monetization/store/purchases/IAPFulfillmentController.h"
#include "monetization/store/purchases/IAPFulfillmentModel.h"
#include "monetization/store/purchases/IAPLogger.h"
#include "monetization/store/purchases/IAPManagerModel.h"
#include "monetization/store/purchases/IAPPurchaseErrorUIController.h"
#include "monetization/store/purchases/StoreListener.h"

/// The purchase pipeline of one session: its models, and the controllers of the waiting overlay and the
/// error popup.
class IAPManager {
public:
    /// What the pipeline needs of the process: the store, the save's flush, preferences, and how a
    /// purchase's check is started off the main thread.
    struct Services {
        IAPManagerModel::Store store;
        StoreListener::Services listener;
        IAPFulfillmentModel::Launch launch;
    };

    ~IAPManager();
    /// Builds the purchase log, the listener, the fulfilment, the product manager and the manager model.
    /// Every reference must outlive the manager.
    void CreateModels(IIAPWalletsProvider& wallets, IIAPRemoteAnalytics& analyticsManager,
                      IIAPLocalAnalytics& localAnalytics, UserIAPData& userIAPData,
                      Quorvane::IAP::IIAPManagerSettings<>& settings,
                      std::shared_ptr<IIAPLocalReceiptValidator> localReceiptValidator,
                      std::shared_ptr<IIAPCloudReceiptValidator> cloudReceiptValidator,
                      std::shared_ptr<IProductFulfillmentFactory> fulfillmentFactory,
                      std::unique_ptr<IAPModelFactory> modelFactory,
                      std::shared_ptr<Quorvane::Threading::IMainThread> mainThread, Services services);
    /// The models; null before CreateModels.
    IIAPManagerModel* Model() const { return model.get(); }
    /// Builds the two controllers without attaching them.
    void CreateControllers(Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& waitingFeedback,
                           std::unique_ptr<Quorvane::Lazy::ILazy<IIAPPurchaseErrorPopupUIView>> errorPopup,
                           IAPPurchaseErrorUILocalization localizations);
    IAPFulfillmentController* FulfillmentController() const { return fulfillmentController.get(); }
    IAPPurchaseErrorUIController* PurchaseErrorController() const { return purchaseErrorController.get(); }
    /// Starts the store, then attaches the controllers.
    void Initialize();
    /// Disposes the models, then detaches the controllers.
    void Dispose();

private:
    std::unique_ptr<IAPLogger> logger;
    std::unique_ptr<IAPModelFactory> modelFactory;
    std::unique_ptr<IAPManagerModel> model;
    std::unique_ptr<IAPFulfillmentController> fulfillmentController;
    std::unique_ptr<IAPPurchaseErrorUIController> purchaseErrorController;
};

/*
 * Wires the purchase pipeline together and drives its lifetime. CreateModels must come first,
 * since CreateControllers and Initialize use the model without a null check; the controllers are
 * optional. The fulfilment controller is given the model's fulfilment part, the error controller
 * its listener. Dispose tolerates parts that were not built, and the destructor calls it too.
 */
#include "monetization/store/purchases/IAPManager.h"

#include "monetization/store/products/IAPProductManagerModel.h"

IAPManager::~IAPManager() {
    Dispose();
}

void IAPManager::CreateModels(IIAPWalletsProvider& wallets, IIAPRemoteAnalytics& analyticsManager,
                              IIAPLocalAnalytics& localAnalytics, UserIAPData& userIAPData,
                              Quorvane::IAP::IIAPManagerSettings<>& settings,
                              std::shared_ptr<IIAPLocalReceiptValidator> localReceiptValidator,
                              std::shared_ptr<IIAPCloudReceiptValidator> cloudReceiptValidator,
                              std::shared_ptr<IProductFulfillmentFactory> fulfillmentFactory,
                              std::unique_ptr<IAPModelFactory> factory,
                              std::shared_ptr<Quorvane::Threading::IMainThread> mainThread,
                              Services services) {
    // Comes first because the listener is built on it; as the manager's first member it is also
    // destroyed after the model that owns the listener.
    logger = std::make_unique<IAPLogger>(userIAPData);
    auto listener = std::make_unique<StoreListener>(wallets, analyticsManager, localAnalytics, userIAPData,
                                                    *logger, std::move(services.listener));
    auto fulfillment = std::make_unique<IAPFulfillmentModel>(
        analyticsManager, wallets, *listener, std::move(fulfillmentFactory), std::move(localReceiptValidator),
        std::move(cloudReceiptValidator), std::move(mainThread), std::move(services.launch));
    modelFactory = std::move(factory);
    auto products = std::make_unique<IAPProductManagerModel>(*modelFactory, *listener, settings);
    // Moving the listener's pointer leaves the object itself in place, so the references handed
    // out above stay valid.
    model = std::make_unique<IAPManagerModel>(std::move(listener), std::move(fulfillment),
                                              std::move(products), settings, std::move(services.store));
}

void IAPManager::CreateControllers(
    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& waitingFeedback,
    std::unique_ptr<Quorvane::Lazy::ILazy<IIAPPurchaseErrorPopupUIView>> errorPopup,
    IAPPurchaseErrorUILocalization localizations) {
    fulfillmentController =
        std::make_unique<IAPFulfillmentController>(waitingFeedback, model->FulfillmentManager());
    purchaseErrorController = std::make_unique<IAPPurchaseErrorUIController>(
        model->StoreListener(), std::move(errorPopup), std::move(localizations));
}

void IAPManager::Initialize() {
    model->Initialize();
    if (fulfillmentController)
        fulfillmentController->Attach();
    if (purchaseErrorController)
        purchaseErrorController->Attach();
}

void IAPManager::Dispose() {
    // The disposed model still owns the listener, so the error controller can unsubscribe from it
    // afterwards.
    if (model)
        model->Dispose();
    if (fulfillmentController)
        fulfillmentController->Detach();
    if (purchaseErrorController)
        purchaseErrorController->Detach();
}

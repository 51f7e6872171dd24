/*
 * Keeps the product catalogue in step with the settings and runs the store session in order: build
 * the catalogue, ready the fulfilment, start the store, and unwind this on disposal. The store
 * gets the catalogue as it stands when Initialize runs.
 */
#include "monetization/store/purchases/IAPManagerModel.h"

IAPManagerModel::IAPManagerModel(std::unique_ptr<IQuorvaneStoreListener> storeListener,
                                 std::unique_ptr<IIAPFulfillmentModel> fulfillmentManager,
                                 std::unique_ptr<IIAPProductManagerModel> productManager,
                                 Quorvane::IAP::IIAPManagerSettings<>& settings, Store store)
    : storeListener(std::move(storeListener)),
      fulfillmentManager(std::move(fulfillmentManager)),
      productManager(std::move(productManager)),
      settings(settings),
      store(std::move(store)) {
    catalogToken = settings.OnUpdate().Add([this] { GenerateCatalog(); });
}

IAPManagerModel::~IAPManagerModel() {
    Dispose();
}

void IAPManagerModel::GenerateCatalog() {
    // Rebuilt from scratch, so products removed from the settings disappear.
    catalog.clear();
    auto entries = settings.IAPs();
    for (const auto& entry : *entries) {
        catalog.push_back({entry.Id(), entry.Id(),
                           entry.Consumable() ? Platform::Store::ProductType::Consumable
                                              : Platform::Store::ProductType::NonConsumable,
                           true});
    }
}

void IAPManagerModel::Initialize() {
    GenerateCatalog();
    // Subscribed before the store starts, so a purchase it reports while starting is handled as any other.
    fulfillmentManager->Initialize();
    // Set before the call, so that Dispose still detaches the listener after a start that throws.
    started = true;
    if (store.initialize)
        store.initialize(*storeListener, catalog);
}

void IAPManagerModel::Dispose() {
    // An explicit Dispose and the destructor both lead here; only the first call acts.
    if (disposed)
        return;
    disposed = true;
    // The callback captures this model, so it must be gone before the model is.
    settings.OnUpdate().Remove(catalogToken);
    fulfillmentManager->Dispose();
    storeListener->Close();
    if (started && store.detach)
        store.detach(*storeListener);
}

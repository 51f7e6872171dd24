/*
 * Builds the product models as soon as the store is ready: at once in the constructor if it
 * already is, otherwise on its event. Both ways lead through HandleInitialization, which fills the
 * list a single time.
 */
#include "monetization/store/products/IAPProductManagerModel.h"

IAPProductManagerModel::IAPProductManagerModel(IAPModelFactory& modelFactory,
                                               IQuorvaneStoreListener& storeListener,
                                               Quorvane::IAP::IIAPManagerSettings<>& settings)
    : modelFactory(modelFactory), storeListener(storeListener), settings(settings) {
    if (storeListener.Initialized())
        HandleInitialization();
    else
        storeListener.OnInitializationFinished().Add(this, &IAPProductManagerModel::HandleInitialization);
}

IAPProductManagerModel::~IAPProductManagerModel() {
    storeListener.OnInitializationFinished().Remove(this, &IAPProductManagerModel::HandleInitialization);
}

void IAPProductManagerModel::HandleInitialization() {
    storeListener.OnInitializationFinished().Remove(this, &IAPProductManagerModel::HandleInitialization);
    // A second call must not append the catalogue again.
    if (!models.empty())
        return;
    Platform::Store::IStoreController* controller = storeListener.StoreController();
    auto catalogue = settings.IAPs();
    for (const auto& entry : *catalogue) {
        // Without a controller the entry still gets a model, just one with no store product.
        const Platform::Store::Product* product =
            controller != nullptr ? controller->WithID(entry.Id()) : nullptr;
        if (auto model = modelFactory.Create(entry, product)) {
            // The raw pointer has to be taken before the move empties the unique_ptr.
            models.push_back(model.get());
            owned.push_back(std::move(model));
        }
    }
}

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "monetization/store/purchases/IIAPManagerModel.h"
#include "persistence/remote_config/interfaces/store/IIAPManagerSettings.h"
#include "platform/store/StoreTypes.h"

/// Owns the listener, the fulfilment and the product manager, and starts the store with the catalogue.
class IAPManagerModel final : public IIAPManagerModel {
public:
    /// How the store is started with the listener and the products, and told that the listener is gone.
    struct Store {
        std::function<void(Platform::Store::IStoreListener&, std::vector<Platform::Store::ProductDefinition>)>
            initialize;
        std::function<void(const Platform::Store::IStoreListener&)> detach;
    };

    IAPManagerModel(std::unique_ptr<IQuorvaneStoreListener> storeListener,
                    std::unique_ptr<IIAPFulfillmentModel> fulfillmentManager,
                    std::unique_ptr<IIAPProductManagerModel> productManager,
                    Quorvane::IAP::IIAPManagerSettings<>& settings, Store store);
    ~IAPManagerModel() override;

    IIAPProductManagerModel& ProductManager() override { return *productManager; }
    IQuorvaneStoreListener& StoreListener() override { return *storeListener; }
    IIAPFulfillmentModel& FulfillmentManager() override { return *fulfillmentManager; }
    void Initialize() override;
    void Dispose() override;
    /// The product definitions of the catalogue, rebuilt at every catalogue change.
    const std::vector<Platform::Store::ProductDefinition>& Catalog() const { return catalog; }

private:
    void GenerateCatalog();

    std::unique_ptr<IQuorvaneStoreListener> storeListener;
    std::unique_ptr<IIAPFulfillmentModel> fulfillmentManager;
    std::unique_ptr<IIAPProductManagerModel> productManager;
    Quorvane::IAP::IIAPManagerSettings<>& settings;
    Store store;
    std::vector<Platform::Store::ProductDefinition> catalog;
    Engine::EventToken catalogToken = 0;
    bool started = false;
    bool disposed = false;
};

/*
 * Keeps the product models of the session and hands them out as plain pointers. The store listener
 * must outlive this object, since the destructor unsubscribes from it.
 */
#pragma once

#include <memory>

#include "monetization/store/products/IAPModelFactory.h"
#include "monetization/store/products/IIAPProductManagerModel.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "persistence/remote_config/interfaces/store/IIAPManagerSettings.h"

/// Builds one product model per catalogue entry when the store is ready, once per session.
class IAPProductManagerModel final : public IIAPProductManagerModel {
public:
    IAPProductManagerModel(IAPModelFactory& modelFactory, IQuorvaneStoreListener& storeListener,
                           Quorvane::IAP::IIAPManagerSettings<>& settings);
    ~IAPProductManagerModel() override;
    const std::vector<IIAPProductModel*>& IAPModels() const override { return models; }

private:
    void HandleInitialization();

    IAPModelFactory& modelFactory;
    IQuorvaneStoreListener& storeListener;
    Quorvane::IAP::IIAPManagerSettings<>& settings;
    // Owns the models; growth of this vector moves the unique_ptrs but not the models, so the
    // pointers below stay valid.
    std::vector<std::unique_ptr<IIAPProductModel>> owned;
    std::vector<IIAPProductModel*> models;
};

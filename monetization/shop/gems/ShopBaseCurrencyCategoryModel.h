#pragma once

#include <vector>

#include "monetization/shop/gems/IShopHardCurrencyCategoryModel.h"

class IIAPProductManagerModel;
class IQuorvaneStoreListener;

/// The packs of one currency, taken from the product models once the store is initialised.
class ShopBaseCurrencyCategoryModel : public IShopHardCurrencyCategoryModel {
public:
    /// Both must outlive the model.
    ShopBaseCurrencyCategoryModel(IQuorvaneStoreListener& storeListener,
                                  IIAPProductManagerModel& productManager)
        : storeListener(storeListener), productManager(productManager) {}
    ~ShopBaseCurrencyCategoryModel() override { Dispose(); }
    ShopBaseCurrencyCategoryModel(const ShopBaseCurrencyCategoryModel&) = delete;
    ShopBaseCurrencyCategoryModel& operator=(const ShopBaseCurrencyCategoryModel&) = delete;

    const std::vector<BaseCurrencyIAPModel*>& Products() const override { return products; }
    void Initialize() override;
    /// Stops listening to the store.
    void Dispose() override;

protected:
    /// Rebuilds the list from the product manager's models.
    virtual void UpdateProducts() = 0;

    IQuorvaneStoreListener& storeListener;
    IIAPProductManagerModel& productManager;
    std::vector<BaseCurrencyIAPModel*> products;

private:
    void HandleInitializationFinished() { UpdateProducts(); }

    bool listening = false;
};

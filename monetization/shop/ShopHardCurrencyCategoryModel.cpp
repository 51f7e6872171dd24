/*
 * Rebuilds the gem pack list from the product manager, clearing it first so that a repeated update
 * adds no duplicates.
 */
#include "monetization/shop/ShopHardCurrencyCategoryModel.h"

#include "monetization/HardCurrencyIAPModel.h"
#include "monetization/IIAPProductManagerModel.h"

void ShopHardCurrencyCategoryModel::UpdateProducts() {
    products.clear();
    for (IIAPProductModel* model : productManager.IAPModels()) {
        if (auto* pack = dynamic_cast<HardCurrencyIAPModel*>(model))
            products.push_back(pack);
    }
}

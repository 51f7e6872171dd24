/*
 * Filters the store's product models down to the gem packs; dynamic_cast yields null for other
 * kinds, which are skipped.
 */
#include "monetization/shop/gems/ShopHardCurrencyCategoryModel.h"

#include "monetization/store/products/HardCurrencyIAPModel.h"
#include "monetization/store/products/IIAPProductManagerModel.h"

void ShopHardCurrencyCategoryModel::UpdateProducts() {
    // Each rebuild starts afresh, so repeating it adds no duplicates.
    products.clear();
    for (IIAPProductModel* model : productManager.IAPModels()) {
        if (auto* pack = dynamic_cast<HardCurrencyIAPModel*>(model))
            products.push_back(pack);
    }
}

/*
 * Delays building the product list until the store is ready: Initialize either calls
 * UpdateProducts at once or subscribes to the finish event, whose handler makes the same call.
 */
#include "monetization/shop/gems/ShopBaseCurrencyCategoryModel.h"

#include "monetization/store/products/IQuorvaneStoreListener.h"

void ShopBaseCurrencyCategoryModel::Initialize() {
    if (storeListener.Initialized()) {
        UpdateProducts();
        return;
    }
    // Repeated calls before the store is ready must not subscribe twice.
    if (!listening) {
        listening = true;
        storeListener.OnInitializationFinished().Add(
            this, &ShopBaseCurrencyCategoryModel::HandleInitializationFinished);
    }
}

void ShopBaseCurrencyCategoryModel::Dispose() {
    if (!listening)
        return;
    listening = false;
    storeListener.OnInitializationFinished().Remove(
        this, &ShopBaseCurrencyCategoryModel::HandleInitializationFinished);
}

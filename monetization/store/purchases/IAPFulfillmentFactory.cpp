/*
 * Picks the fulfilment for a bought product by finding its catalogue entry and testing the id's
 * family. Nothing is granted here; the caller does that with the returned object. Failures are
 * exceptions, so the result is never null.
 */
#include "monetization/store/purchases/IAPFulfillmentFactory.h"

#include "engine/core/Exceptions.h"
#include "monetization/store/products/BundleIAPModel.h"
#include "monetization/store/products/IAPProductFamilies.h"
#include "monetization/store/purchases/BundleFulfillment.h"
#include "monetization/store/purchases/CurrencyFulfillment.h"

std::unique_ptr<IProductFulfillment> IAPFulfillmentFactory::Create(const std::string& productId) {
    if (rewardManager == nullptr)
        throw Engine::InvalidOperationException("RewardManager not set.");
    if (productId.empty())
        throw Engine::ArgumentException("'productId' cannot be null or empty. (Parameter 'productId')");
    auto catalogue = settings.IAPs();
    for (const auto& entry : *catalogue) {
        if (entry.Id() != productId)
            continue;
        if (IAPProductFamilies::IsHardCurrency(productId))
            return std::make_unique<CurrencyFulfillment>(entry, *rewardManager, itemEarned);
        if (BundleIAPModel::IsBundleItem(entry.Id()))
            return std::make_unique<BundleFulfillment>(entry, *rewardManager, itemEarned);
        // The first entry of the id decides; if its family has no fulfilment, it ends in the same
        // exception as an unknown id.
        break;
    }
    throw Engine::ArgumentException("Invalid product Id. Id: " + productId);
}

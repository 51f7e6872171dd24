/*
 * Picks the object that delivers a product: the id is looked up in the catalogue, then its family
 * decides between currency and bundle fulfilment.
 */
#include "monetization/IAPFulfillmentFactory.h"

#include "engine/core/Exceptions.h"
#include "monetization/BundleFulfillment.h"
#include "monetization/BundleIAPModel.h"
#include "monetization/CurrencyFulfillment.h"
#include "monetization/IAPProductFamilies.h"

std::unique_ptr<IProductFulfillment> IAPFulfillmentFactory::Create(const std::string& productId) {
    // Checked first because both fulfilments below dereference the reward manager.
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
        // A listed product of neither family ends the search here and gets the same exception as
        // an unknown id.
        break;
    }
    throw Engine::ArgumentException("Invalid product Id. Id: " + productId);
}

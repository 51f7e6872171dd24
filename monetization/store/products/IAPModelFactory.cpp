/*
 * Turns a catalogue entry into the product model of its id's family. The three families' prefixes
 * exclude each other, so the order of the tests does not affect the result.
 */
#include "monetization/store/products/IAPModelFactory.h"

#include "monetization/store/products/BundleIAPModel.h"
#include "monetization/store/products/HardCurrencyIAPModel.h"
#include "monetization/store/products/IAPProductFamilies.h"
#include "monetization/store/products/SoftCurrencyIAPModel.h"

std::unique_ptr<IIAPProductModel> IAPModelFactory::Create(
    const Quorvane::IAP::IAPSettings<GenericRewardSettings>& entry, const Platform::Store::Product* product) {
    // The model gets its own copy of the product, so the caller's pointer is needed only during
    // this call; null becomes an empty optional.
    std::optional<Platform::Store::Product> known;
    if (product != nullptr)
        known = *product;
    if (IAPProductFamilies::IsHardCurrency(entry.Id()))
        return std::make_unique<HardCurrencyIAPModel>(wallets, known, entry);
    if (IAPProductFamilies::IsSoftCurrency(entry.Id()))
        return std::make_unique<SoftCurrencyIAPModel>(wallets, known, entry);
    if (BundleIAPModel::IsBundleItem(entry.Id()))
        return std::make_unique<BundleIAPModel>(known, entry);
    return nullptr;
}

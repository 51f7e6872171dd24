/*
 * Builds a bundle model in two steps, the offer logic first and then the store-facing model that
 * takes it over.
 */
#include "monetization/shop/BundleModelFactory.h"

#include "monetization/IIAPManagerModel.h"
#include "monetization/shop/BundleModel.h"
#include "monetization/shop/BundleOfferModel.h"

std::unique_ptr<IBundleModel> BundleModelFactory::Create(
    LimitedTimeBundleData& data, ILimitedTimeBundleSettings& bundleSettings, IStageManagerModel& stageManager,
    ICoroutineRunner* runner, Quorvane::IDateTimeProvider& dateTimeProvider, IIAPManagerModel& iapManager,
    IPopupManagerModel& popupManager, IShopModel& shopModel) {
    auto offer = std::make_unique<BundleOfferModel>(data, bundleSettings, stageManager, runner,
                                                    dateTimeProvider, popupManager, shopModel);
    // Ownership of the offer moves into the bundle model, so the local pointer is empty
    // afterwards. Neither model is initialized here; that is left to the caller.
    return std::make_unique<BundleModel>(iapManager.StoreListener(), iapManager.ProductManager(),
                                         std::move(offer));
}

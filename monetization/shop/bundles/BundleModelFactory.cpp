/*
 * Creates the offer model, hands it to a new bundle model as sole owner and returns that model
 * uninitialized.
 */
#include "monetization/shop/bundles/BundleModelFactory.h"

#include "monetization/shop/bundles/BundleModel.h"
#include "monetization/shop/bundles/BundleOfferModel.h"
#include "monetization/store/purchases/IIAPManagerModel.h"

std::unique_ptr<IBundleModel> BundleModelFactory::Create(
    LimitedTimeBundleData& data, ILimitedTimeBundleSettings& bundleSettings, IStageManagerModel& stageManager,
    ICoroutineRunner* runner, Quorvane::IDateTimeProvider& dateTimeProvider, IIAPManagerModel& iapManager,
    IPopupManagerModel& popupManager, IShopModel& shopModel) {
    auto offer = std::make_unique<BundleOfferModel>(data, bundleSettings, stageManager, runner,
                                                    dateTimeProvider, popupManager, shopModel);
    // The bundle model keeps references to the listener and product manager taken from the IAP
    // manager, so they must stay valid until it is destroyed.
    return std::make_unique<BundleModel>(iapManager.StoreListener(), iapManager.ProductManager(),
                                         std::move(offer));
}

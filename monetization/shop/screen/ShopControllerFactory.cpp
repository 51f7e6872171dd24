/*
 * Creates the three section controllers and moves them into one ShopController, which then owns
 * them.
 */
#include "monetization/shop/screen/ShopControllerFactory.h"

#include "monetization/shop/bundles/ShopBundleOfferController.h"
#include "monetization/shop/deals/ShopDailyDealsController.h"
#include "monetization/shop/gems/ShopBaseCurrencyController.h"

std::unique_ptr<ShopController> ShopControllerFactory::Create(
    IShopModel& shopModel, ShopView& shopView, IShopHardCurrencyCategoryModel& hardCurrencyCategoryModel,
    IDailyDealsModel& dailyDealsModel, IBundleModel& bundleModel,
    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>* waitingFeedback) {
    // ShopController subscribes in its constructor, so the result reacts to open requests at once.
    // Its sections receive their views later, on opening.
    return std::make_unique<ShopController>(
        shopModel, shopView,
        std::make_unique<ShopBaseCurrencyController>(shopModel, hardCurrencyCategoryModel),
        std::make_unique<ShopDailyDealsController>(dailyDealsModel),
        std::make_unique<ShopBundleOfferController>(shopModel, bundleModel), waitingFeedback);
}

/*
 * Creates the restaurant progression and the bundle, then moves both into the saga map's model,
 * which becomes their owner.
 */
#include "world/saga_map/SagaMapModelFactory.h"

#include "monetization/shop/bundles/BundleModelFactory.h"
#include "world/restaurants/RestaurantManagerModelFactory.h"
#include "world/saga_map/SagaMapModel.h"

std::unique_ptr<ISagaMapModel> SagaMapModelFactory::Create(
    RestaurantManagerData& data, IStageManagerModel& stageManager,
    IRestaurantManagerSettings& restaurantManagerSettings, IAnalyticsManager& analyticsManager,
    IRestaurantUpgradablesModel& upgradableEntityManagerModel, ITutorialModel& tutorial, IToastModel& toast,
    ISoundEffectsModel& sfx, IShopModel& shopModel, const Bundles& bundles) {
    auto restaurantManager = RestaurantManagerModelFactory::Create(
        data, stageManager, restaurantManagerSettings, analyticsManager, tutorial, toast, sfx);
    // The bundles struct is const, but its members are references, so the offer's data can still
    // be changed through it. Its members are passed on one by one, so this function keeps no hold
    // on the struct itself.
    auto bundle = BundleModelFactory::Create(bundles.data, bundles.settings, stageManager, bundles.runner,
                                             bundles.dateTimeProvider, bundles.iapManager,
                                             bundles.popupManager, shopModel);
    return std::make_unique<SagaMapModel>(std::move(restaurantManager), stageManager,
                                          upgradableEntityManagerModel, shopModel, std::move(bundle));
}

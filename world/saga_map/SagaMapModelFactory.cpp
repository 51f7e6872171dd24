#include "world/saga_map/SagaMapModelFactory.h"

#include "world/restaurants/RestaurantManagerModelFactory.h"
#include "world/saga_map/SagaMapModel.h"

std::unique_ptr<ISagaMapModel> SagaMapModelFactory::Create(
    RestaurantManagerData& data, IStageManagerModel& stageManager,
    IRestaurantManagerSettings& restaurantManagerSettings, IAnalyticsManager& analyticsManager,
    IUpgradableEntityManagerModel& upgradableEntityManagerModel, ITutorialModel& tutorial, IToastModel& toast,
    ISoundEffectsModel& sfx, IShopModel& shopModel) {
    auto restaurantManager = RestaurantManagerModelFactory::Create(
        data, stageManager, restaurantManagerSettings, analyticsManager, tutorial, toast, sfx);
    return std::make_unique<SagaMapModel>(std::move(restaurantManager), stageManager,
                                          upgradableEntityManagerModel, shopModel);
}

/*
 * Assembles the manager model with the standard restaurant factory, which the model then owns. The
 * sound model is passed on as the narrower button click interface, the part the manager model asks
 * for.
 */
#include "world/restaurants/RestaurantManagerModelFactory.h"

#include "world/restaurants/RestaurantManagerModel.h"
#include "world/restaurants/RestaurantModelFactory.h"

std::unique_ptr<IRestaurantManagerModel> RestaurantManagerModelFactory::Create(
    RestaurantManagerData& data, IStageManagerModel& stageManager,
    IRestaurantManagerSettings& restaurantManagerSettings, IAnalyticsManager& analyticsManager,
    ITutorialModel& tutorial, IToastModel& toast, ISoundEffectsModel& sfx) {
    return std::make_unique<RestaurantManagerModel>(data, stageManager, restaurantManagerSettings,
                                                    std::make_unique<RestaurantModelFactory>(),
                                                    analyticsManager, tutorial, toast, sfx);
}

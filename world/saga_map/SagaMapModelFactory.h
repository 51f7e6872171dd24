#pragma once

#include <memory>

#include "world/saga_map/ISagaMapModel.h"

class IAnalyticsManager;
class IRestaurantManagerSettings;
class ISoundEffectsModel;
class IStageManagerModel;
class IToastModel;
class ITutorialModel;
struct RestaurantManagerData;

/// Builds the saga map's model with the restaurant progression it owns.
struct SagaMapModelFactory {
    /// Every reference must outlive the model; `data` is changed in place.
    static std::unique_ptr<ISagaMapModel> Create(RestaurantManagerData& data,
                                                 IStageManagerModel& stageManager,
                                                 IRestaurantManagerSettings& restaurantManagerSettings,
                                                 IAnalyticsManager& analyticsManager,
                                                 IUpgradableEntityManagerModel& upgradableEntityManagerModel,
                                                 ITutorialModel& tutorial, IToastModel& toast,
                                                 ISoundEffectsModel& sfx, IShopModel& shopModel);
};

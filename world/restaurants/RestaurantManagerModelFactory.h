#pragma once

#include <memory>

#include "common/analytics/IAnalyticsManager.h"
#include "common/audio/ISoundEffectsModel.h"
#include "common/stage/IStageManagerModel.h"
#include "persistence/records/RestaurantManagerData.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantManagerSettings.h"
#include "ui/shell/IToastModel.h"
#include "world/ITutorialModel.h"
#include "world/restaurants/IRestaurantManagerModel.h"

/// Builds the restaurant progression with its restaurant factory.
struct RestaurantManagerModelFactory {
    /// Every reference must outlive the model; `data` is changed in place.
    static std::unique_ptr<IRestaurantManagerModel> Create(
        RestaurantManagerData& data, IStageManagerModel& stageManager,
        IRestaurantManagerSettings& restaurantManagerSettings, IAnalyticsManager& analyticsManager,
        ITutorialModel& tutorial, IToastModel& toast, ISoundEffectsModel& sfx);
};

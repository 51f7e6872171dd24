#pragma once

#include <memory>

#include "common/stage/IStageModel.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantSettings.h"
#include "ui/shell/IToastModel.h"
#include "world/restaurants/IRestaurantModel.h"

/// Makes the model of one restaurant.
class IRestaurantModelFactory {
public:
    virtual ~IRestaurantModelFactory() = default;
    /// A restaurant over its settings entry and starting stage; every argument must outlive it.
    virtual std::unique_ptr<IRestaurantModel> Create(const IRestaurantSettings& settings,
                                                     IStageModel& unlockStage, IToastModel& toast) = 0;
};

/*
 * Builds restaurant models behind the factory interface and gives the caller ownership.
 */
#pragma once

#include <memory>

#include "world/restaurants/IRestaurantModelFactory.h"
#include "world/restaurants/RestaurantModel.h"

/// Makes RestaurantModels.
class RestaurantModelFactory final : public IRestaurantModelFactory {
public:
    std::unique_ptr<IRestaurantModel> Create(const IRestaurantSettings& settings, IStageModel& unlockStage,
                                             IToastModel& toast) override {
        // The unlock stage becomes the model's starting stage; all three arguments must outlive
        // it.
        return std::make_unique<RestaurantModel>(settings, unlockStage, toast);
    }
};

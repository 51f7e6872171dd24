#pragma once

#include <memory>

#include "world/restaurants/IRestaurantManagerController.h"

class IRestaurantManagerModel;
class IRestaurantManagerView;

/// Builds the restaurants' buildings over the restaurant visual database.
struct RestaurantManagerControllerFactory {
    /// An InvalidOperationException when the database asset is missing.
    static std::unique_ptr<IRestaurantManagerController> Create(IRestaurantManagerModel& model,
                                                                IRestaurantManagerView& view);
};

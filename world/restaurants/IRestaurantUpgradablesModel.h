#pragma once

#include "service/kitchen/IWorkerEntityManagerModel.h"

class IRestaurantManagerModel;

/// The upgradable entities of every map as the saga map sets them up: they follow the restaurants.
class IRestaurantUpgradablesModel : public IWorkerEntityManagerModel {
public:
    /// Takes the restaurant progression: reports the fully upgraded restaurants, rebuilds missing unlock
    /// counts and follows the unlocks. An InvalidOperationException without one.
    virtual void Initialize(IRestaurantManagerModel* restaurantManager) = 0;
};

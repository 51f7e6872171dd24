/*
 * Holds the list of anchors that the scene fills in and hands it out read-only.
 */
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "world/restaurants/IRestaurantManagerView.h"

/// The scene component that lists the restaurants' anchors.
class RestaurantManagerView : public Engine::Behaviour, public IRestaurantManagerView {
public:
    // Returns the member itself, not a copy, so a later SetRestaurantPivots changes what a holder
    // sees.
    const std::vector<RestaurantTransforms*>& RestaurantPivots() const override { return restaurantPivots; }
    /// Scene data.
    void SetRestaurantPivots(std::vector<RestaurantTransforms*> value) {
        restaurantPivots = std::move(value);
    }

private:
    std::vector<RestaurantTransforms*> restaurantPivots;
};

#pragma once

#include <optional>
#include <vector>
#include "foundation/json/JsonRecord.h"

/// One restaurant: a stretch of the stage path that begins at its starting stage.
struct RestaurantSettings {
    /// Equals the restaurant's position in the list and its map id.
    int RestaurantId = 0;
    /// Index of the restaurant's first stage, which carries the restaurant's lock.
    int StartingStage = 0;
    /// Stages past the starting stage at which the saga map draws its fog while this restaurant is next.
    int CloudOffset = 0;
    /// Star thresholds of the restaurant's levels, ascending; the last one is its price in stars.
    std::vector<int> Goals;

    VELMORA_JSON_RECORD_FIELDS(RestaurantSettings, VELMORA_JSON_FIELD_NAMED(RestaurantId, "restaurantId"),
                               VELMORA_JSON_FIELD_NAMED(StartingStage, "startingStage"),
                               VELMORA_JSON_FIELD_NAMED(CloudOffset, "cloudOffset"),
                               VELMORA_JSON_FIELD_NAMED(Goals, "goals"))
    bool operator==(const RestaurantSettings&) const = default;
};

/// The restaurants in path order (remote key "restaurantSettings").
struct RestaurantManagerSettings {
    std::vector<RestaurantSettings> Restaurants;

    VELMORA_JSON_RECORD_FIELDS(RestaurantManagerSettings,
                               VELMORA_JSON_FIELD_NAMED(Restaurants, "restaurantSettings"))
    bool operator==(const RestaurantManagerSettings&) const = default;
};

VELMORA_JSON_EXTERN(RestaurantManagerSettings);
VELMORA_JSON_EXTERN(std::optional<RestaurantManagerSettings>);

#pragma once

#include <optional>
#include <tuple>
#include <vector>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantSettings.h"

/// One restaurant: a stretch of the stage path that begins at its starting stage.
class RestaurantSettings : public IRestaurantSettings {
public:
    RestaurantSettings() = default;
    RestaurantSettings(int restaurantId, int startingStage, int cloudOffset, std::vector<int> goals)
        : restaurantId(restaurantId),
          startingStage(startingStage),
          cloudOffset(cloudOffset),
          goals(std::move(goals)) {}

    /// Equals the restaurant's position in the list and its map id.
    int RestaurantId() const override { return restaurantId; }
    /// Index of the restaurant's first stage, which carries the restaurant's lock.
    int StartingStage() const override { return startingStage; }
    /// Stages past the starting stage at which the saga map draws its fog while this restaurant is next.
    int CloudOffset() const override { return cloudOffset; }
    /// Star thresholds of the restaurant's levels, ascending; the last one is its price in stars.
    const std::vector<int>& Goals() const override { return goals; }

    VELMORA_JSON_RECORD_FIELDS(RestaurantSettings, VELMORA_JSON_FIELD_NAMED(restaurantId, "restaurantId"),
                               VELMORA_JSON_FIELD_NAMED(startingStage, "startingStage"),
                               VELMORA_JSON_FIELD_NAMED(cloudOffset, "cloudOffset"),
                               VELMORA_JSON_FIELD_NAMED(goals, "goals"))
    bool operator==(const RestaurantSettings& other) const {
        return std::tie(restaurantId, startingStage, cloudOffset, goals) ==
               std::tie(other.restaurantId, other.startingStage, other.cloudOffset, other.goals);
    }

private:
    int restaurantId = 0;
    int startingStage = 0;
    int cloudOffset = 0;
    std::vector<int> goals;
};

/// The restaurants in path order (remote key "restaurantSettings").
class RestaurantManagerSettings {
public:
    RestaurantManagerSettings() = default;
    explicit RestaurantManagerSettings(std::vector<RestaurantSettings> restaurants)
        : restaurants(std::move(restaurants)) {}

    const std::vector<RestaurantSettings>& Restaurants() const { return restaurants; }

    VELMORA_JSON_RECORD_FIELDS(RestaurantManagerSettings,
                               VELMORA_JSON_FIELD_NAMED(restaurants, "restaurantSettings"))
    bool operator==(const RestaurantManagerSettings& other) const { return restaurants == other.restaurants; }

private:
    std::vector<RestaurantSettings> restaurants;
};

VELMORA_JSON_EXTERN(RestaurantManagerSettings);
VELMORA_JSON_EXTERN(std::optional<RestaurantManagerSettings>);

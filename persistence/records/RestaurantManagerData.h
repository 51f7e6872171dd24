#pragma once

#include "foundation/json/JsonRecord.h"

/// The saved restaurant progress.
struct RestaurantManagerData {
    /// Index of the highest restaurant the player has unlocked.
    int HighestUnlockedRestaurant = 0;

    VELMORA_JSON_RECORD(RestaurantManagerData, HighestUnlockedRestaurant)
};

#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

/// The saga map's art of one restaurant: its icon, its art set and its evolution cutscene template.
struct RestaurantVisualDatabaseEntry {
    int restaurantId = 0;
    std::string restaurantIcon;
    MapVisualId visualId = MapVisualId::Null;
    std::string restaurantAnimation;

    int RestaurantId() const { return restaurantId; }
    const std::string& RestaurantIcon() const { return restaurantIcon; }
    MapVisualId VisualId() const { return visualId; }
    const std::string& RestaurantAnimation() const { return restaurantAnimation; }

    VELMORA_JSON_RECORD(RestaurantVisualDatabaseEntry, restaurantId, restaurantIcon, visualId,
                        restaurantAnimation)
};

/*
 * Holds the restaurants' map art as plain data and serves it by restaurant id. The lookups by id
 * go through one private search, so they share its exception for an unknown id, while the building
 * template is one path for all restaurants.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/JsonRecord.h"
#include "world/restaurants/IRestaurantVisualDatabase.h"
#include "world/restaurants/RestaurantVisualDatabaseEntry.h"

/// The asset "Databases/RestaurantVisualDatabase": the building template and one entry per restaurant.
class RestaurantVisualDatabase : public Quorvane::ResourcesDatabase<RestaurantVisualDatabase>,
                                 public IRestaurantVisualDatabase {
public:
    std::string restaurantView;
    std::vector<RestaurantVisualDatabaseEntry> restaurants;

    // The reference points into the restaurants list, so changing that list can leave it dangling.
    const std::string& GetRestaurantAnimation(int restaurantId) const override;
    const std::string& GetRestaurantView() const override { return restaurantView; }
    MapVisualId GetRestaurantVisualId(int restaurantId) const;
    const std::string& GetRestaurantIcon(int restaurantId) const;

    VELMORA_JSON_RECORD(RestaurantVisualDatabase, restaurantView, restaurants)

private:
    const RestaurantVisualDatabaseEntry& Entry(int restaurantId) const;
};

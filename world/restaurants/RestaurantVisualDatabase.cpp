/*
 * Answers each lookup by restaurant id with a linear search through the entries and throws when
 * the id has no entry.
 */
#include "world/restaurants/RestaurantVisualDatabase.h"

#include "foundation/core/Exceptions.h"
#include "foundation/json/Json.h"

const RestaurantVisualDatabaseEntry& RestaurantVisualDatabase::Entry(int restaurantId) const {
    // The id is compared with the entry's own field, not its position, so the list may be in any
    // order; of two entries with the same id the first wins.
    for (const RestaurantVisualDatabaseEntry& entry : restaurants)
        if (entry.restaurantId == restaurantId)
            return entry;
    throw Quorvane::InvalidOperationException("Sequence contains no matching element (restaurant " +
                                              std::to_string(restaurantId) + ")");
}

const std::string& RestaurantVisualDatabase::GetRestaurantAnimation(int restaurantId) const {
    return Entry(restaurantId).restaurantAnimation;
}

MapVisualId RestaurantVisualDatabase::GetRestaurantVisualId(int restaurantId) const {
    return Entry(restaurantId).visualId;
}

const std::string& RestaurantVisualDatabase::GetRestaurantIcon(int restaurantId) const {
    return Entry(restaurantId).restaurantIcon;
}

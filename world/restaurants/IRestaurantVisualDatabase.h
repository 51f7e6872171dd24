#pragma once

#include <string>

/// The templates of the restaurants' buildings on the saga map.
class IRestaurantVisualDatabase {
public:
    virtual ~IRestaurantVisualDatabase() = default;
    /// The restaurant's evolution cutscene template; an id without an entry is an error.
    virtual const std::string& GetRestaurantAnimation(int restaurantId) const = 0;
    /// The building template, the same for every restaurant.
    virtual const std::string& GetRestaurantView() const = 0;
};

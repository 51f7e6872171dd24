#pragma once

#include <vector>

class RestaurantTransforms;

/// The restaurants' anchors on the saga map, by restaurant id.
class IRestaurantManagerView {
public:
    virtual ~IRestaurantManagerView() = default;
    virtual const std::vector<RestaurantTransforms*>& RestaurantPivots() const = 0;
};

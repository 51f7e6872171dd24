#pragma once

#include <vector>

/// One restaurant: a stretch of the stage path that begins at its starting stage.
class IRestaurantSettings {
public:
    virtual ~IRestaurantSettings() = default;
    /// Equals the restaurant's position in the list and its map id.
    virtual int RestaurantId() const = 0;
    /// Index of the restaurant's first stage, which carries the restaurant's lock.
    virtual int StartingStage() const = 0;
    /// Stages past the starting stage at which the saga map draws its fog while this restaurant is next.
    virtual int CloudOffset() const = 0;
    /// Star thresholds of the restaurant's levels, ascending; the last one is its price in stars.
    virtual const std::vector<int>& Goals() const = 0;
};

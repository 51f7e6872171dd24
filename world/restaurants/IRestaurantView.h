#pragma once

#include "engine/core/Routine.h"

class IRestaurantVisualDatabase;

/// A restaurant's building on the saga map; the levels it takes are step ids (level − 1).
class IRestaurantView {
public:
    virtual ~IRestaurantView() = default;
    /// Plays the step's change to its end.
    virtual Engine::Routine AnimatedEvolveRestaurant(int level) = 0;
    /// Hides the start look.
    virtual void DisableDefaultState() = 0;
    /// Shows the step's look after at once.
    virtual void EvolveRestaurant(int level) = 0;
    /// Makes the building's cutscene container afresh, showing the start look.
    virtual void Initialize() = 0;
    /// Shows the aura of a fully upgraded restaurant.
    virtual void EnableAura() = 0;
    virtual void SetDatabase(IRestaurantVisualDatabase& database) = 0;
    virtual void SetId(int restaurantId) = 0;
};

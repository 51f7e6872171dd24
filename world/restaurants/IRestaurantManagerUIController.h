#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"

class IMapModel;
class IRestaurantUIController;
class RestaurantTransforms;

/// The next restaurant's progress widget and the restaurants' upgrade buttons on the saga map.
class IRestaurantManagerUIController : public IDisposable {
public:
    /// Whether the restaurant progression is still hidden by the tutorial.
    virtual bool ShouldHideProgression() const = 0;
    /// The restaurants' anchors.
    virtual const std::vector<RestaurantTransforms*>& Pivots() const = 0;
    /// Builds the upgrade buttons' controllers and follows the progression.
    virtual void Initialize() = 0;
    /// Ends a restaurant unlock: shows the new next restaurant.
    virtual void CompleteUnlock() = 0;
    /// Shows the next restaurant without animation.
    virtual void UpdateDisplayedRestaurant() = 0;
    /// Flies the stars from the world point into the widget and ends when the bar and the level's stars
    /// have caught up.
    virtual Engine::Routine PlayStageParticles(int amount, Engine::Vector3 origin) = 0;
    /// Follows the active map's upgrade menu.
    virtual void UpdateActiveMap(IMapModel& map) = 0;
    /// Lets every upgrade button take taps.
    virtual void EnableUIInteraction() = 0;
    /// Stops every upgrade button taking taps.
    virtual void DisableUIInteraction() = 0;
    /// The upgrade button's controller at the position, in restaurant order.
    virtual IRestaurantUIController& GetRestaurantUIController(int index) const = 0;
    /// Puts every upgrade button under the tutorial's lock.
    virtual void LockUI() = 0;
    /// Lifts the tutorial's lock from every upgrade button.
    virtual void UnlockUI() = 0;
};

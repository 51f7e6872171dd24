#pragma once

#include "foundation/core/IDisposable.h"

class IRestaurantModel;
class RestaurantUIView;

/// Drives one restaurant's upgrade button on the saga map.
class IRestaurantUIController : public IDisposable {
public:
    virtual RestaurantUIView& View() const = 0;
    virtual IRestaurantModel& Model() const = 0;
    /// Whether the button's locked layer shows.
    virtual bool IsLocked() const = 0;
    virtual void SetIsLocked(bool value) = 0;
    /// Shows the button of an unlocked restaurant and the badge of a fully upgraded one.
    virtual void Initialize() = 0;
    virtual void SetInteractable(bool interactable) = 0;
    /// The upgrade-available pulse; a locked button ignores it.
    virtual void ShowUpgradableButtonAnimation(bool show) = 0;
};

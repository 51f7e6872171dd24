#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"

/// One restaurant: its star goals, the stars it holds and the level they reach, and the lock carried by
/// its starting stage.
class IRestaurantModel : public IDisposable {
public:
    /// The restaurant's id, its position in the restaurant list and its map id.
    virtual int RestaurantId() const = 0;
    /// The star thresholds of its levels.
    virtual const std::vector<int>& Goals() const = 0;
    /// How many goals the held stars reach.
    virtual int Level() const = 0;
    /// Stores the level; raises OnLevelChange only when it differs from the old one.
    virtual void SetLevel(int value) = 0;
    virtual int Stars() const = 0;
    /// Stores the stars and evaluates the level again.
    virtual void SetStars(int value) = 0;
    /// The price of the unlock: the last goal.
    virtual int StarsToUnlock() const = 0;
    /// The starting stage is restaurant-locked.
    virtual bool Locked() const = 0;
    /// The level equals the number of goals.
    virtual bool MaxLevel() const = 0;
    /// Every cook, dish and appliance of the restaurant is fully upgraded.
    virtual bool MaxUpgrades() const = 0;

    /// Raised with the restaurant when its level changed.
    virtual Engine::Event<IRestaurantModel*>& OnLevelChange() = 0;
    /// Raised with the restaurant when its starting stage was tapped while locked.
    virtual Engine::Event<IRestaurantModel*>& OnLockedRestaurantSelected() = 0;
    /// Raised with the restaurant by Unlock.
    virtual Engine::Event<IRestaurantModel*>& OnRestaurantUnlocked() = 0;
    /// Raised with the restaurant by RequestOpen.
    virtual Engine::Event<IRestaurantModel*>& OnRequestOpenUpgrade() = 0;
    /// Raised by SetMaxUpgrades.
    virtual Engine::Event<>& OnSetMaxUpgrades() = 0;

    /// Unlocks the starting stage, then raises OnRestaurantUnlocked.
    virtual void Unlock() = 0;
    /// Takes the stars and evaluates the level; a locked restaurant locks its starting stage. Then follows
    /// the taps on the locked starting stage.
    virtual void Initialize(int initialStars, bool locked) = 0;
    /// Shows the stars held and needed on the starting stage while it is restaurant-locked.
    virtual void UpdateUnlockInfo(int currentStars, int objectiveStars) = 0;
    /// Asks for the upgrade menu of the restaurant: raises OnRequestOpenUpgrade.
    virtual void RequestOpen() = 0;
    /// Shows the "not unlocked yet" message at the world position.
    virtual void ShowUpgradeButtonLockedFeedback(const Engine::Vector3& position) = 0;
    /// Marks the restaurant fully upgraded, then raises OnSetMaxUpgrades.
    virtual void SetMaxUpgrades() = 0;
};

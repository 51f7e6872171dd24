#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantSettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"
#include "world/restaurants/IRestaurantModel.h"

class IUpgradeManagerModel;

/// The restaurants, unlocked in path order by paying stars out of the pool of earned stars: unlocked
/// restaurants sit at their full level, the next one's level follows the pool, later ones stay at 0.
class IRestaurantManagerModel : public IDisposable {
public:
    /// The restaurants in configuration order.
    virtual const std::vector<IRestaurantModel*>& Restaurants() const = 0;
    /// The saved position of the highest unlocked restaurant.
    virtual int HighestUnlockedRestaurant() const = 0;
    /// The star pool: the stars not yet spent on unlocks; may be negative.
    virtual int RemainingStars() const = 0;
    /// Whether the progression is still hidden by the tutorial.
    virtual bool ShouldHideProgression() const = 0;

    /// Raised with each restaurant made by Initialize.
    virtual Engine::Event<IRestaurantModel*>& OnRestaurantAdded() = 0;
    /// Raised with the restaurant the player asked to unlock: its unlock popup opens.
    virtual Engine::Event<IRestaurantModel*>& OnLockedRestaurantSelected() = 0;
    /// Raised after the pool grew.
    virtual Engine::Event<>& OnStarsAcquired() = 0;
    /// Raised when HighestUnlockedRestaurant was raised by one.
    virtual Engine::Event<>& OnHighestUnlockedRestaurantIncreased() = 0;
    /// Raised when the unlock of the next restaurant is complete.
    virtual Engine::Event<>& OnRestaurantUnlocked() = 0;
    /// Raised when the saga map opens, with whether the restaurant upgrade buttons are to be locked.
    virtual Engine::Event<bool>& OnLockUpdate() = 0;

    /// Builds and initializes the restaurants, then follows the stage manager's star gains.
    virtual void Initialize() = 0;
    /// Pays the next restaurant's price out of the pool and unlocks it.
    virtual void UnlockNextRestaurant() = 0;
    /// Hands the pool and the unlock information to the next restaurant.
    virtual void UpdateNextRestaurant() = 0;
    /// HighestUnlockedRestaurant + 1, or -1 when the last restaurant is unlocked.
    virtual int GetNextRestaurantIndex() const = 0;
    /// Remembers the active map's upgrade menu, which the restaurants' upgrade buttons open.
    virtual void UpdateActiveUpgradeManager(IUpgradeManagerModel& upgradeManager) = 0;
    /// Opens the unlock popup for the next restaurant.
    virtual void DisplayNextUnlockableRestaurant() = 0;
    /// Marks the restaurant (by id, which is its position) fully upgraded.
    virtual void SetMaxUpgradesRestaurant(int restaurantId) = 0;
    /// The map id names a restaurant of the list.
    virtual bool IsValidMapId(MapId mapId) const = 0;
    /// Entry `index` of the settings' current list; an ArgumentOutOfRangeException outside it.
    virtual SettingsRef<IRestaurantSettings> GetRestaurantSettings(int index) const = 0;
};

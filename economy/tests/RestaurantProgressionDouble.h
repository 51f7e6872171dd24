#pragma once

#include <vector>

#include "world/restaurants/IRestaurantManagerModel.h"

namespace Testing {

/// The restaurant progression as the upgradable-entity manager sees it: the highest unlocked restaurant,
/// the number of restaurants, the ones reported fully upgraded, and the unlock event raised by the test.
class RestaurantProgressionDouble final : public IRestaurantManagerModel {
public:
    const std::vector<IRestaurantModel*>& Restaurants() const override { return none; }
    int HighestUnlockedRestaurant() const override { return highest; }
    int RemainingStars() const override { return 0; }
    bool ShouldHideProgression() const override { return false; }
    Engine::Event<IRestaurantModel*>& OnRestaurantAdded() override { return restaurantEvent; }
    Engine::Event<IRestaurantModel*>& OnLockedRestaurantSelected() override { return restaurantEvent; }
    Engine::Event<>& OnStarsAcquired() override { return plain; }
    // Raising this event does not change the highest restaurant, so a test sets that number first
    // and then invokes the event.
    Engine::Event<>& OnHighestUnlockedRestaurantIncreased() override { return increased; }
    Engine::Event<>& OnRestaurantUnlocked() override { return plain; }
    Engine::Event<bool>& OnLockUpdate() override { return lockUpdate; }
    void Initialize() override {}
    void UnlockNextRestaurant() override {}
    void UpdateNextRestaurant() override {}
    int GetNextRestaurantIndex() const override { return highest + 1; }
    void UpdateActiveUpgradeManager(IUpgradeManagerModel&) override {}
    void DisplayNextUnlockableRestaurant() override {}
    // Reports are kept in the order of the calls, with repeats, so a double report would show.
    void SetMaxUpgradesRestaurant(int restaurantId) override { fullyUpgraded.push_back(restaurantId); }
    // Valid ids run from 0 up to but not including the count: with 2 restaurants, 0 and 1 pass
    // while 2 and negative ids fail.
    bool IsValidMapId(MapId mapId) const override {
        return static_cast<int>(mapId) >= 0 && static_cast<int>(mapId) < count;
    }
    SettingsRef<IRestaurantSettings> GetRestaurantSettings(int) const override { return {}; }
    void Dispose() override {}

    int highest = 0;
    int count = 2;
    std::vector<int> fullyUpgraded;
    Engine::Event<> increased;

private:
    std::vector<IRestaurantModel*> none;
    Engine::Event<IRestaurantModel*> restaurantEvent;
    Engine::Event<> plain;
    Engine::Event<bool> lockUpdate;
};

}  // namespace Testing

#pragma once

#include <memory>
#include <vector>

#include "common/analytics/IAnalyticsManager.h"
#include "common/stage/IStageManagerModel.h"
#include "economy/upgrades/IUpgradeManagerModel.h"
#include "persistence/records/RestaurantManagerData.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantManagerSettings.h"
#include "ui/controls/IButtonClickSoundEffect.h"
#include "ui/shell/IToastModel.h"
#include "world/ITutorialModel.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/restaurants/IRestaurantModelFactory.h"

/// The restaurant progression over the saved highest unlocked restaurant and the stage manager's stars.
/// With h the highest unlocked restaurant and last(i) the last goal of restaurant i, the pool is
/// CurrentStars - (last(0) + ... + last(h)); restaurant i <= h holds last(i), restaurant h + 1 the pool,
/// every later one 0.
class RestaurantManagerModel final : public IRestaurantManagerModel {
public:
    /// Every reference must outlive the model; `data` is changed in place.
    RestaurantManagerModel(RestaurantManagerData& data, IStageManagerModel& stageManager,
                           IRestaurantManagerSettings& settings,
                           std::unique_ptr<IRestaurantModelFactory> restaurantFactory,
                           IAnalyticsManager& analyticsManager, ITutorialModel& tutorial, IToastModel& toast,
                           IButtonClickSoundEffect& sfx);
    ~RestaurantManagerModel() override;
    RestaurantManagerModel(const RestaurantManagerModel&) = delete;
    RestaurantManagerModel& operator=(const RestaurantManagerModel&) = delete;

    const std::vector<IRestaurantModel*>& Restaurants() const override { return restaurants; }
    int HighestUnlockedRestaurant() const override { return data.HighestUnlockedRestaurant; }
    int RemainingStars() const override { return remainingStars; }
    bool ShouldHideProgression() const override { return tutorial.ShouldHideRestaurantProgression(); }

    Engine::Event<IRestaurantModel*>& OnRestaurantAdded() override { return restaurantAdded; }
    Engine::Event<IRestaurantModel*>& OnLockedRestaurantSelected() override { return lockedSelected; }
    Engine::Event<>& OnStarsAcquired() override { return starsAcquired; }
    Engine::Event<>& OnHighestUnlockedRestaurantIncreased() override { return highestIncreased; }
    Engine::Event<>& OnRestaurantUnlocked() override { return restaurantUnlocked; }
    Engine::Event<bool>& OnLockUpdate() override { return lockUpdate; }

    /// Builds the restaurants from the settings of the moment, once; a later call does nothing. A saved
    /// highest restaurant below 0 becomes 0. An InvalidOperationException for a starting stage that is
    /// not on the stage list.
    void Initialize() override;
    /// Refused, and logged, when the pool does not cover the next restaurant's price.
    void UnlockNextRestaurant() override;
    void UpdateNextRestaurant() override;
    int GetNextRestaurantIndex() const override;
    void UpdateActiveUpgradeManager(IUpgradeManagerModel& upgradeManager) override {
        activeUpgradeManager = &upgradeManager;
    }
    void DisplayNextUnlockableRestaurant() override;
    /// An id outside the list is logged and ignored.
    void SetMaxUpgradesRestaurant(int restaurantId) override;
    bool IsValidMapId(MapId mapId) const override;
    SettingsRef<IRestaurantSettings> GetRestaurantSettings(int index) const override;
    /// Stops following the stage manager and the restaurants, and disposes the restaurants.
    void Dispose() override;

private:
    int LastGoal(int index) const { return restaurants[static_cast<std::size_t>(index)]->StarsToUnlock(); }
    void HandleStarsAcquired(int starsDifference);
    void HandleOpenSagaMap();
    void HandleLevelChange(IRestaurantModel* restaurant);
    void HandleLockedRestaurantSelected(IRestaurantModel* restaurant);
    void HandleRequestOpenUpgrade(IRestaurantModel* restaurant);

    RestaurantManagerData& data;
    IStageManagerModel& stageManager;
    IRestaurantManagerSettings& settings;
    std::unique_ptr<IRestaurantModelFactory> restaurantFactory;
    IAnalyticsManager& analyticsManager;
    ITutorialModel& tutorial;
    IToastModel& toast;
    IButtonClickSoundEffect& sfx;
    IUpgradeManagerModel* activeUpgradeManager = nullptr;
    /// The settings the restaurants were built from, kept alive for them.
    SettingsRef<std::vector<RestaurantSettings>> builtFrom;
    std::vector<std::unique_ptr<IRestaurantModel>> owned;
    std::vector<IRestaurantModel*> restaurants;
    int remainingStars = 0;
    bool initialized = false;
    bool listening = false;
    Engine::Event<IRestaurantModel*> restaurantAdded;
    Engine::Event<IRestaurantModel*> lockedSelected;
    Engine::Event<> starsAcquired;
    Engine::Event<> highestIncreased;
    Engine::Event<> restaurantUnlocked;
    Engine::Event<bool> lockUpdate;
};

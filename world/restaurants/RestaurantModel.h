#pragma once

#include <vector>

#include "common/stage/IStageModel.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantSettings.h"
#include "ui/shell/IToastModel.h"
#include "world/restaurants/IRestaurantModel.h"

/// One restaurant over its settings entry and its starting stage. Stars and level are 0 until Initialize.
class RestaurantModel final : public IRestaurantModel {
public:
    /// The toast term of a tap on the upgrade button of a locked restaurant.
    static constexpr const char* NOT_UNLOCKED_FEEDBACK_TERM = "Main/feedback_not_unlocked_yet";

    /// Every argument must outlive the model.
    RestaurantModel(const IRestaurantSettings& settings, IStageModel& startingStage, IToastModel& toast);
    ~RestaurantModel() override;
    RestaurantModel(const RestaurantModel&) = delete;
    RestaurantModel& operator=(const RestaurantModel&) = delete;

    int RestaurantId() const override { return settings.RestaurantId(); }
    const std::vector<int>& Goals() const override { return settings.Goals(); }
    int Level() const override { return level; }
    void SetLevel(int value) override;
    int Stars() const override { return stars; }
    void SetStars(int value) override;
    /// The last goal; 0 without goals.
    int StarsToUnlock() const override;
    bool Locked() const override { return startingStage.RestaurantLocked(); }
    bool MaxLevel() const override { return level == static_cast<int>(Goals().size()); }
    bool MaxUpgrades() const override { return maxUpgrades; }

    Engine::Event<IRestaurantModel*>& OnLevelChange() override { return levelChange; }
    Engine::Event<IRestaurantModel*>& OnLockedRestaurantSelected() override { return lockedSelected; }
    Engine::Event<IRestaurantModel*>& OnRestaurantUnlocked() override { return unlocked; }
    Engine::Event<IRestaurantModel*>& OnRequestOpenUpgrade() override { return requestOpenUpgrade; }
    Engine::Event<>& OnSetMaxUpgrades() override { return setMaxUpgrades; }

    void Unlock() override;
    void Initialize(int initialStars, bool locked) override;
    void UpdateUnlockInfo(int currentStars, int objectiveStars) override;
    void RequestOpen() override { requestOpenUpgrade.Invoke(this); }
    void ShowUpgradeButtonLockedFeedback(const Engine::Vector3& position) override;
    void SetMaxUpgrades() override;
    /// Stops following the starting stage.
    void Dispose() override;

private:
    /// The level is the count of goals the stars reach, whatever the order of the goals.
    void EvaluateLevel();
    void HandleStageLockedSelected() { lockedSelected.Invoke(this); }

    const IRestaurantSettings& settings;
    IStageModel& startingStage;
    IToastModel& toast;
    int stars = 0;
    int level = 0;
    bool maxUpgrades = false;
    bool listening = false;
    Engine::Event<IRestaurantModel*> levelChange;
    Engine::Event<IRestaurantModel*> lockedSelected;
    Engine::Event<IRestaurantModel*> unlocked;
    Engine::Event<IRestaurantModel*> requestOpenUpgrade;
    Engine::Event<> setMaxUpgrades;
};

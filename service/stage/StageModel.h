/*
 * Joins a stage's saved state with its configuration and caches neither: the getters read through
 * to the saved entry or the settings. Listeners subscribe on the event references handed out here,
 * and the methods that announce a change raise those events themselves. Lock and SetTries change
 * state silently, so a view that shows either has to ask for it.
 */
#pragma once

#include "common/stage/IStageModel.h"
#include "persistence/records/StageManagerData.h"

/// One stage of the path over its saved entry, which it changes in place, and its configured entry.
class StageModel final : public IStageModel {
public:
    /// `data` must outlive the model; `settings` may not be null.
    StageModel(StageData& data, SettingsRef<IStageSettings> settings);

    Engine::Event<>& OnProgressChange() override { return progressChange; }
    Engine::Event<IStageModel*>& OnStageSelected() override { return stageSelected; }
    // Carries the difference from the earlier capped count, not the new total; it is negative when
    // stars are lowered.
    Engine::Event<int>& OnStarsAcquired() override { return starsAcquired; }
    Engine::Event<>& OnRestaurantLockedSelected() override { return restaurantLockedSelected; }
    Engine::Event<>& OnRestaurantUnlocked() override { return restaurantUnlocked; }
    // Raised only while the restaurant is locked; the two numbers are passed on as given and not
    // kept here.
    Engine::Event<int, int>& OnLockedRestaurantProgress() override { return lockedRestaurantProgress; }

    int Id() const override { return data.Id; }
    StageProgress Progress() const override { return data.Progress; }
    void SetProgress(StageProgress value) override;
    int Tries() const override { return data.Tries; }
    void SetTries(int value) override { data.Tries = value; }
    int Stars() const override;
    void SetStars(int value) override;
    const std::vector<int>& Goals() const override { return settings->Goal().Values(); }
    int MainGoal() const override;
    int DifficultyIndex() const override { return settings->DifficultyIndex(); }
    const IStageSettings& Settings() const override { return *settings; }
    const std::vector<TableStageSettings>& Tables() const override { return settings->Tables(); }
    StageGoalType GoalType() const override { return settings->Goal().Type(); }
    bool Complete() const override;
    bool RestaurantLocked() const override { return restaurantLocked; }

    void Select() override;
    void Lock() override { restaurantLocked = true; }
    void Unlock() override;
    void UpdateLockedRestaurantInfo(int currentStars, int objectiveStars) override;
    bool HasTimeConstraint() const override;
    std::string GetConstraintFormatedValue() const override;

private:
    Engine::Event<> progressChange;
    Engine::Event<int> starsAcquired;
    Engine::Event<IStageModel*> stageSelected;
    Engine::Event<> restaurantLockedSelected;
    Engine::Event<int, int> lockedRestaurantProgress;
    Engine::Event<> restaurantUnlocked;
    // Lives only in memory: a new model starts unlocked, so Lock has to be called again whenever
    // the stage's model is rebuilt.
    bool restaurantLocked = false;
    StageData& data;
    // Not null once the constructor has finished, which lets the methods dereference it unchecked.
    SettingsRef<IStageSettings> settings;
};

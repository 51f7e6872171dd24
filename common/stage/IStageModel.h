#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "persistence/records/StageProgress.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/interfaces/stages/IStageSettings.h"
#include "persistence/remote_config/records/StageManagerSettings.h"

/// One stage of the path: its saved progress, tries and stars, its configured goals and limit, and the
/// lock of the restaurant it belongs to.
class IStageModel {
public:
    virtual ~IStageModel() = default;
    /// Raised by every write of Progress, also when the value is unchanged.
    virtual Engine::Event<>& OnProgressChange() = 0;
    /// Raised by Select on a playable stage, with the stage.
    virtual Engine::Event<IStageModel*>& OnStageSelected() = 0;
    /// Raised by a write of Stars that changes them, with the new stars minus the old.
    virtual Engine::Event<int>& OnStarsAcquired() = 0;
    /// Raised by Select while the stage's restaurant is locked.
    virtual Engine::Event<>& OnRestaurantLockedSelected() = 0;
    /// Raised by Unlock when the restaurant was locked.
    virtual Engine::Event<>& OnRestaurantUnlocked() = 0;
    /// Raised by UpdateLockedRestaurantInfo while locked, with the stars held and the stars needed.
    virtual Engine::Event<int, int>& OnLockedRestaurantProgress() = 0;

    /// The stage's index on the path.
    virtual int Id() const = 0;
    /// The saved progress.
    virtual StageProgress Progress() const = 0;
    /// Saves the progress and raises OnProgressChange.
    virtual void SetProgress(StageProgress value) = 0;
    /// How many times the stage was started.
    virtual int Tries() const = 0;
    /// Saves the number of starts.
    virtual void SetTries(int value) = 0;
    /// The best number of goals reached, at most the number of goals configured now.
    virtual int Stars() const = 0;
    /// Saves the stars and raises OnStarsAcquired(new − old) unless they equal Stars().
    virtual void SetStars(int value) = 0;
    /// The star thresholds; the first one wins the stage.
    virtual const std::vector<int>& Goals() const = 0;
    /// The first goal, or 0 without goals.
    virtual int MainGoal() const = 0;
    /// The wave pool of the map that the spawner uses.
    virtual int DifficultyIndex() const = 0;
    /// The configured stage.
    virtual const IStageSettings& Settings() const = 0;
    /// The stage's table layout, in table order.
    virtual const std::vector<TableStageSettings>& Tables() const = 0;
    /// What the goals count.
    virtual StageGoalType GoalType() const = 0;
    /// Every goal was reached.
    virtual bool Complete() const = 0;
    /// The stage's restaurant is still locked (not saved).
    virtual bool RestaurantLocked() const = 0;

    /// Asks to play the stage: raises OnRestaurantLockedSelected while the restaurant is locked, else
    /// OnStageSelected unless the stage itself is locked.
    virtual void Select() = 0;
    /// Marks the stage's restaurant locked, silently.
    virtual void Lock() = 0;
    /// Unlocks the stage's restaurant and raises OnRestaurantUnlocked; nothing when it is unlocked.
    virtual void Unlock() = 0;
    /// While locked, raises OnLockedRestaurantProgress with the stars held and needed.
    virtual void UpdateLockedRestaurantInfo(int currentStars, int objectiveStars) = 0;
    /// The stage is limited by a positive stage time.
    virtual bool HasTimeConstraint() const = 0;
    /// The limit as shown to the player: the stage time as a duration, or the customer count with at
    /// least two digits ("07").
    virtual std::string GetConstraintFormatedValue() const = 0;
};

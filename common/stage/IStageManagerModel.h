#pragma once

#include <vector>

#include "common/stage/StageStartType.h"
#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/autosave/AutosaveSources.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/RestaurantManagerSettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"
#include "persistence/remote_config/records/StageManagerSettings.h"

class IStageModel;

/// The stages of the saga: starts a stage on the active map, tracks its goal and limit, decides win or
/// loss, stars and coins, and leads back to the saga map. Every event is raised synchronously inside
/// the call that causes it.
class IStageManagerModel : public IStageFinishedSource, public IDisposable {
public:
    /// Raised by StartStage once the map, trackers, hints and wave are started.
    virtual Engine::Event<>& OnStageStarted() = 0;
    /// Raised as the last step of a stage stop.
    virtual Engine::Event<>& OnStageStopped() = 0;
    /// Raised as the last step of ExitStage.
    virtual Engine::Event<>& OnStageExited() = 0;
    /// Raised at every change of the goal's or the limit's progress.
    virtual Engine::Event<>& OnStageProgress() = 0;
    /// Raised when the saga map opens.
    virtual Engine::Event<>& OnOpenSagaMap() = 0;
    /// Raised by Open, with whether the pre-stage popup animates in.
    virtual Engine::Event<bool>& OnOpen() = 0;
    /// Never raised; kept for listeners of the popup's open animation.
    virtual Engine::Event<>& OnOpenCompleted() = 0;
    /// Raised when the pre-stage popup closes (Close, or a start while it is open).
    virtual Engine::Event<>& OnClose() = 0;
    /// Raised at a stage stop, before the tables' pending payments are collected.
    virtual Engine::Event<>& OnStageCollect() = 0;
    /// Raised before every clear of the map.
    virtual Engine::Event<>& OnStageClear() = 0;
    /// Raised when a stage beats its stored stars, with the gain; CurrentStars has grown by it.
    virtual Engine::Event<int>& OnStarsAcquired() = 0;
    /// Raised by TryStartStage with its outcome; Success comes once the stage has started.
    virtual Engine::Event<StageStartType>& OnTryStartStage() = 0;
    /// Raised when gameplay begins (the objective banner hid, or at once on the first stage).
    virtual Engine::Event<>& OnHideObjective() = 0;
    /// Raised when the active limit is finished.
    virtual Engine::Event<>& OnStageConstraintFinished() = 0;
    /// Raised at a stage stop instead of OnShowResults when the time ran out.
    virtual Engine::Event<>& OnTimesUp() = 0;
    /// Raised once per run when a time limit shows ten seconds or less.
    virtual Engine::Event<>& OnAttentionThresholdReached() = 0;
    /// Raised at each change of a time limit's seconds left while five or less.
    virtual Engine::Event<>& OnConstraintAlert() = 0;
    /// Raised by NotifyDoubleReward with the reward.
    virtual Engine::Event<int>& OnRewardDoubled() = 0;
    /// Raised as the last step of ContinueStage.
    virtual Engine::Event<>& OnStageContinued() = 0;
    /// Raised at a stage stop when the time did not run out, and by ShowResults.
    virtual Engine::Event<>& OnShowResults() = 0;

    /// The furthest unlocked stage.
    virtual int HighestStage() const = 0;
    /// The stage being played or last played.
    virtual int CurrentStageIndex() const = 0;
    /// The model of CurrentStageIndex; null while no stage is configured.
    virtual IStageModel* CurrentStage() const = 0;
    /// The stage the pre-stage popup shows and the next start plays.
    virtual int NextStageIndex() const = 0;
    /// Clamps to the last configured stage; a stage above HighestStage becomes the highest and unlocked.
    virtual void SetNextStageIndex(int value) = 0;
    /// The model of NextStageIndex; null while no stage is configured.
    virtual IStageModel* NextStage() const = 0;
    /// The kind of the active limit.
    virtual StageConstraintType ConstraintType() const = 0;
    /// Seconds left, or groups left to spawn.
    virtual int ConstraintProgress() const = 0;
    /// The progress toward the current stage's goal.
    virtual int GoalProgress() const = 0;
    /// The coins the last stop of the stage credited to the wallet; 0 before a stop or when it credited none.
    virtual int CreditedStageCoins() const = 0;
    /// The progress reached the current stage's first goal.
    virtual bool StageGoalComplete() const = 0;
    /// Every configured stage's model; the index is the stage id.
    virtual const std::vector<IStageModel*>& Stages() const = 0;
    /// Every star earned: the stars of the stages up to the highest, then raised by each gain.
    virtual int CurrentStars() const = 0;
    /// While set, a stage that reaches its limits does not stop.
    virtual bool LockStageFinished() const = 0;
    virtual void SetLockStageFinished(bool value) = 0;
    /// The restaurants in path order.
    virtual SettingsRef<std::vector<RestaurantSettings>> Restaurants() const = 0;
    /// The goal type of the stage being played, copied at its start.
    virtual StageGoalType CurrentStageGoal() const = 0;
    /// The goal type of the current stage.
    virtual StageGoalType CurrentStageGoalType() const = 0;
    /// Gameplay started at least once since launch.
    virtual bool HasPlayedAnyStage() const = 0;
    /// From the start of gameplay until the stage stops.
    virtual bool IsRunning() const = 0;
    /// From a play the stage manager accepted (its restaurant may still be opening) through the stage's
    /// banner and play until it stops or is left; again while a continued stage plays.
    virtual bool IsStageUnderWay() const = 0;

    /// Plays NextStageIndex at once, without energy.
    virtual void StartStage() = 0;
    /// Extends the saved stage list to the configured stages and builds their models.
    virtual void Initialize() = 0;
    /// Checks the goal, clears the map and raises OnStageFinished; the results screen calls it.
    virtual void FinishStage() = 0;
    /// Checks the infinite energy, plays the saga map's music and raises OnOpenSagaMap.
    virtual void OpenSagaMap() = 0;
    /// Closes the pre-stage popup state.
    virtual void Close() = 0;
    /// Opens the pre-stage popup state.
    virtual void Open(bool animate) = 0;
    /// Selects the stage at HighestStage as a tap on its node does.
    virtual void SelectHighestUncompletedStage() = 0;
    /// Leaves a running stage without a result.
    virtual void ExitStage() = 0;
    /// The popup's play button: checks and charges energy, switches restaurant if needed, starts.
    virtual void TryStartStage() = 0;
    /// Stops the stage now if its wave has finished.
    virtual void TryFinishStage() = 0;
    /// The index of the restaurant the stage belongs to.
    virtual int GetRestaurantFromStage(int stageIndex) const = 0;
    /// The map of a restaurant index.
    virtual MapId RestaurantIdToMapId(int restaurantId) const = 0;
    /// Raises OnStarsAcquired and changes nothing.
    virtual void FakeObtainStars(int stars) = 0;
    /// Finishes the music's move to the stage.
    virtual void ForceTransitionToFinishSong() = 0;
    /// Raises OnRewardDoubled; the double-coins offer calls it when it pays out.
    virtual void NotifyDoubleReward(int reward) = 0;
    /// Every goal of the current stage was reached.
    virtual bool WasPerfectScore() const = 0;
    /// Resumes a stopped stage for the given share of the groups spawned.
    virtual void ContinueStage(float spawnPercent) = 0;
    /// The goals of the current stage the progress reached.
    virtual int GetObtainedStars() const = 0;
    /// Raises OnShowResults; the times-up screen calls it as its animation ends.
    virtual void ShowResults() = 0;
    /// Only while the first stage is running.
    virtual bool CanShowCloudSaveConflictPopup() const = 0;
};

/*
 * Answers the stage flow interface from plain fields and hands out its events by reference, so a
 * listener and the test meet on the same event object. Commands have empty bodies apart from two
 * setters: a call to StartStage neither sets isRunning nor raises OnStageStarted, and a test that
 * wants that sequence sets the field and invokes the event itself. Current and next stage are
 * looked up by index in one list of pointers that the test fills and keeps alive.
 */
#pragma once

// A stage manager that does nothing of its own: its events are raised by the test and its state is
// set through the public fields, for models that only listen to the stage flow.

#include <vector>

#include "service/stage/IStageManagerMapModel.h"

namespace Testing {

class StageManagerModelDouble : public IStageManagerMapModel {
public:
    Engine::Event<>& OnStageFinished() override { return stageFinished; }
    Engine::Event<>& OnStageStarted() override { return stageStarted; }
    Engine::Event<>& OnStageStopped() override { return stageStopped; }
    Engine::Event<>& OnStageExited() override { return stageExited; }
    Engine::Event<>& OnStageProgress() override { return stageProgress; }
    Engine::Event<>& OnOpenSagaMap() override { return openSagaMap; }
    Engine::Event<bool>& OnOpen() override { return open; }
    Engine::Event<>& OnOpenCompleted() override { return openCompleted; }
    Engine::Event<>& OnClose() override { return close; }
    Engine::Event<>& OnStageCollect() override { return stageCollect; }
    Engine::Event<>& OnStageClear() override { return stageClear; }
    Engine::Event<int>& OnStarsAcquired() override { return starsAcquired; }
    Engine::Event<StageStartType>& OnTryStartStage() override { return tryStartStage; }
    Engine::Event<>& OnHideObjective() override { return hideObjective; }
    Engine::Event<>& OnStageConstraintFinished() override { return constraintFinished; }
    Engine::Event<>& OnTimesUp() override { return timesUp; }
    Engine::Event<>& OnAttentionThresholdReached() override { return attentionThresholdReached; }
    Engine::Event<>& OnConstraintAlert() override { return constraintAlert; }
    Engine::Event<int>& OnRewardDoubled() override { return rewardDoubled; }
    Engine::Event<>& OnStageContinued() override { return stageContinued; }
    Engine::Event<>& OnShowResults() override { return showResults; }

    int HighestStage() const override { return highestStage; }
    int CurrentStageIndex() const override { return currentStageIndex; }
    // Looked up at each call, so changing the index or the list takes effect at once. With the
    // defaults the list is empty and the result is null; after one stage is pushed, index 0 makes
    // it both the current and the next stage.
    IStageModel* CurrentStage() const override { return At(currentStageIndex); }
    int NextStageIndex() const override { return nextStageIndex; }
    // Stored without a range check: an index outside the list is kept as it is, and NextStage then
    // gives null.
    void SetNextStageIndex(int value) override { nextStageIndex = value; }
    IStageModel* NextStage() const override { return At(nextStageIndex); }
    StageConstraintType ConstraintType() const override { return constraintType; }
    int ConstraintProgress() const override { return constraintProgress; }
    int GoalProgress() const override { return goalProgress; }
    int CreditedStageCoins() const override { return creditedStageCoins; }
    bool StageGoalComplete() const override { return false; }
    const std::vector<IStageModel*>& Stages() const override { return stages; }
    int CurrentStars() const override { return currentStars; }
    bool LockStageFinished() const override { return lockStageFinished; }
    void SetLockStageFinished(bool value) override { lockStageFinished = value; }
    SettingsRef<std::vector<RestaurantSettings>> Restaurants() const override { return {}; }
    StageGoalType CurrentStageGoal() const override { return StageGoalType::ServeCustomer; }
    // The test must point objectiveUI at an object before anything calls this, since the default
    // null would be dereferenced.
    IStageObjectiveUIModel& ObjectiveUI() const override { return *objectiveUI; }
    StageGoalType CurrentStageGoalType() const override { return currentStageGoalType; }
    bool HasPlayedAnyStage() const override { return hasPlayedAnyStage; }
    bool IsRunning() const override { return isRunning; }
    // Tied to the same field as IsRunning, so this double cannot show a stage that is under way
    // but not yet running, as one is while its banner shows.
    bool IsStageUnderWay() const override { return isRunning; }

    void StartStage() override {}
    void Initialize() override {}
    void FinishStage() override {}
    void OpenSagaMap() override {}
    void Close() override {}
    void Open(bool) override {}
    void SelectHighestUncompletedStage() override {}
    void ExitStage() override {}
    void TryStartStage() override {}
    void TryFinishStage() override {}
    void UpdateActiveMap(IMapModel*) override {}
    int GetRestaurantFromStage(int) const override { return 0; }
    // The number is cast as it stands, so restaurant 1 becomes the MapId with value 1, with no
    // check that such a map exists.
    MapId RestaurantIdToMapId(int restaurantId) const override { return static_cast<MapId>(restaurantId); }
    void FakeObtainStars(int) override {}
    void ForceTransitionToFinishSong() override {}
    void NotifyDoubleReward(int) override {}
    bool WasPerfectScore() const override { return false; }
    void ContinueStage(float) override {}
    int GetObtainedStars() const override { return 0; }
    void ShowResults() override {}
    bool CanShowCloudSaveConflictPopup() const override { return false; }
    void Dispose() override {}

    Engine::Event<> stageFinished, stageStarted, stageStopped, stageExited, stageProgress, openSagaMap;
    Engine::Event<bool> open;
    Engine::Event<> openCompleted, close, stageCollect, stageClear;
    Engine::Event<int> starsAcquired;
    Engine::Event<StageStartType> tryStartStage;
    Engine::Event<> hideObjective, constraintFinished, timesUp, attentionThresholdReached, constraintAlert;
    Engine::Event<int> rewardDoubled;
    Engine::Event<> stageContinued, showResults;

    // Raw pointers that this class does not delete; the stages must live as long as the double is
    // asked for them.
    std::vector<IStageModel*> stages;
    IStageObjectiveUIModel* objectiveUI = nullptr;
    int highestStage = 0;
    int currentStageIndex = 0;
    int nextStageIndex = 0;
    int currentStars = 0;
    int constraintProgress = 0;
    int goalProgress = 0;
    int creditedStageCoins = 0;
    StageConstraintType constraintType = StageConstraintType::TimeDuration;
    StageGoalType currentStageGoalType = StageGoalType::ServeCustomer;
    bool lockStageFinished = false;
    bool hasPlayedAnyStage = false;
    bool isRunning = false;

private:
    // The sign is tested before the cast to std::size_t, where -1 would turn into a huge index.
    // With two stages, 0 and 1 give their pointers, while -1 and 2 give null.
    IStageModel* At(int index) const {
        return index >= 0 && index < static_cast<int>(stages.size()) ? stages[static_cast<std::size_t>(index)]
                                                                     : nullptr;
    }
};

}  // namespace Testing

#pragma once

#include <memory>
#include <vector>

#include "common/analytics/IAnalyticsManager.h"
#include "common/audio/IMusicModel.h"
#include "common/audio/ISoundEffectsModel.h"
#include "common/context/IGameContextProvider.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "floor/groups/CustomerReaction.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "persistence/records/StageManagerData.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantManagerSettings.h"
#include "persistence/remote_config/interfaces/stages/IStageManagerSettings.h"
#include "service/stage/IStageManagerMapModel.h"
#include "service/stage/IStageModelFactory.h"
#include "service/stage/IStageObjectiveUIModel.h"

class ICoroutineRunner;

/// Runs the stages of the session on the active map: starts them (charging energy and switching the
/// restaurant first when the stage belongs to another one), follows their goal and limit, stops them,
/// decides stars and coins and leads back to the saga map.
class StageManagerModel final : public IStageManagerMapModel {
public:
    /// Every reference must outlive the model; `data` is the saved record, changed in place.
    StageManagerModel(StageManagerData& data, IStageManagerSettings& settings,
                      IRestaurantManagerSettings& restaurantSettings,
                      std::unique_ptr<IStageModelFactory> stageFactory, IAnalyticsManager& analyticsManager,
                      ISoftCurrencyWalletModel& softCurrencyWallet, IEnergyModel& energy,
                      IGameContextProvider& contextProvider, ICoroutineRunner* runner, IMusicModel& music,
                      ISoundEffectsModel& sfx, std::unique_ptr<IStageObjectiveUIModel> objectiveUI);
    ~StageManagerModel() override;
    StageManagerModel(const StageManagerModel&) = delete;
    StageManagerModel& operator=(const StageManagerModel&) = delete;

    /// Seconds left at which a time limit raises its attention notice.
    static constexpr float ATTENTION_THRESHOLD = 10.0f;
    /// Seconds left from which a time limit raises an alert at each change.
    static constexpr float ALERT_THRESHOLD = 5.0f;
    /// Every music transition made here takes this long, in seconds.
    static constexpr float MUSIC_TRANSITION_TIME = 1.0f;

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
    Engine::Event<>& OnStageConstraintFinished() override { return stageConstraintFinished; }
    Engine::Event<>& OnTimesUp() override { return timesUpEvent; }
    Engine::Event<>& OnAttentionThresholdReached() override { return attentionThresholdReached; }
    Engine::Event<>& OnConstraintAlert() override { return constraintAlert; }
    Engine::Event<int>& OnRewardDoubled() override { return rewardDoubled; }
    Engine::Event<>& OnStageContinued() override { return stageContinued; }
    Engine::Event<>& OnShowResults() override { return showResults; }

    int HighestStage() const override { return data.HighestStage; }
    int CurrentStageIndex() const override { return currentStageIndex; }
    IStageModel* CurrentStage() const override { return StageAt(currentStageIndex); }
    int NextStageIndex() const override { return nextStageIndex; }
    void SetNextStageIndex(int value) override;
    IStageModel* NextStage() const override { return StageAt(nextStageIndex); }
    StageConstraintType ConstraintType() const override;
    int ConstraintProgress() const override;
    int GoalProgress() const override;
    int CreditedStageCoins() const override { return creditedStageCoins; }
    bool StageGoalComplete() const override;
    const std::vector<IStageModel*>& Stages() const override { return stageList; }
    int CurrentStars() const override { return currentStars; }
    bool LockStageFinished() const override { return lockStageFinished; }
    void SetLockStageFinished(bool value) override { lockStageFinished = value; }
    SettingsRef<std::vector<RestaurantSettings>> Restaurants() const override;
    StageGoalType CurrentStageGoal() const override { return currentStageGoal; }
    IStageObjectiveUIModel& ObjectiveUI() const override { return *objectiveUI; }
    StageGoalType CurrentStageGoalType() const override;
    bool HasPlayedAnyStage() const override { return hasPlayedAnyStage; }
    bool IsRunning() const override { return isRunning; }
    bool IsStageUnderWay() const override {
        return startingStage || changingContext || trackedMap != nullptr || isRunning;
    }

    void StartStage() override;
    void Initialize() override;
    void FinishStage() override;
    void OpenSagaMap() override;
    void Close() override;
    void Open(bool animate) override;
    void SelectHighestUncompletedStage() override;
    void ExitStage() override;
    void TryStartStage() override;
    void TryFinishStage() override;
    void UpdateActiveMap(IMapModel* mapModel) override { activeMap = mapModel; }
    int GetRestaurantFromStage(int stageIndex) const override;
    MapId RestaurantIdToMapId(int restaurantId) const override { return static_cast<MapId>(restaurantId); }
    void FakeObtainStars(int stars) override { starsAcquired.Invoke(stars); }
    void ForceTransitionToFinishSong() override { music.FinishTransitionToStageSnapshot(); }
    void NotifyDoubleReward(int reward) override { rewardDoubled.Invoke(reward); }
    bool WasPerfectScore() const override;
    void ContinueStage(float spawnPercent) override;
    int GetObtainedStars() const override;
    void ShowResults() override { showResults.Invoke(); }
    bool CanShowCloudSaveConflictPopup() const override { return currentStageIndex == 0 && isRunning; }
    void Dispose() override;

    /// The coin wallet the stages pay into.
    ISoftCurrencyWalletModel& SoftCurrencyWallet() const { return softCurrencyWallet; }
    /// The map stages are played on.
    IMapModel* ActiveMap() const { return activeMap; }

private:
    /// The guests still to serve for the first goal not reached yet; 0 when every goal is reached.
    int GuestsMissingForTheNextStar() const;
    IStageModel* StageAt(int index) const;
    void HandleStageSelected(IStageModel* stage);
    void HandleContextInitialized();
    // Starts the accepted stage, then charges its cost and reports the success.
    void CompleteStart();
    // Ends an accepted start that cannot happen: nothing is charged.
    void AbandonStart();
    void StartGameplay();
    void StartTrackers();
    void Subscribe();
    void Unsubscribe();
    void StopTrackers();
    void StopHelpers();
    void HandleObjectiveProgress();
    void HandleConstraintProgress();
    void HandleConstraintFinished();
    void HandleCustomersFinished();
    void HandleCustomerRemoved(ICustomerGroupModel& group);
    void HandleCustomerReaction(ICustomerGroupModel& group, CustomerReaction reaction);
    /// Listens to the floor's reactions after the objective tracker, so the tracker hears each one first.
    void SubscribeReactions();
    /// The stage ends when the wave has finished and nobody is left on the floor.
    void EvaluateFloorEmptied();
    void HandleStageStopped();
    bool IsStageWon() const;
    void CheckObtainedStars();
    void Clear(bool force);
    void CheckGoal();
    int ClampedStage(int value) const;
    /// Makes the stage the highest, unlocked, unless a stage at or above it is already.
    void UnlockUpTo(int index);
    /// Writes a won stage's stars, completion, unlock and refund into the record.
    void RecordWin();
    void EvaluateEarnedSoftCurrency();
    int CountCurrentStars() const;

    Engine::Event<> stageFinished;
    Engine::Event<> stageStarted;
    Engine::Event<> stageStopped;
    Engine::Event<> stageExited;
    Engine::Event<> stageProgress;
    Engine::Event<> openSagaMap;
    Engine::Event<bool> open;
    Engine::Event<> openCompleted;
    Engine::Event<> close;
    Engine::Event<> stageCollect;
    Engine::Event<> stageClear;
    Engine::Event<int> starsAcquired;
    Engine::Event<StageStartType> tryStartStage;
    Engine::Event<> hideObjective;
    Engine::Event<> stageConstraintFinished;
    Engine::Event<> timesUpEvent;
    Engine::Event<> attentionThresholdReached;
    Engine::Event<> constraintAlert;
    Engine::Event<int> rewardDoubled;
    Engine::Event<> stageContinued;
    Engine::Event<> showResults;

    bool lockStageFinished = false;
    bool hasPlayedAnyStage = false;
    bool isRunning = false;
    StageGoalType currentStageGoal = StageGoalType::ServeCustomer;
    StageManagerData& data;
    IStageManagerSettings& settings;
    IRestaurantManagerSettings& restaurantSettings;
    std::unique_ptr<IStageModelFactory> stageFactory;
    IAnalyticsManager& analyticsManager;
    ISoftCurrencyWalletModel& softCurrencyWallet;
    IEnergyModel& energy;
    std::vector<std::unique_ptr<IStageModel>> stages;
    std::vector<IStageModel*> stageList;
    // The configured stage each model was made from, in stage order.
    std::vector<SettingsRef<StageSettings>> stageSettings;
    IGameContextProvider& contextProvider;
    IMusicModel& music;
    ISoundEffectsModel& sfx;
    ICoroutineRunner* runner;
    std::unique_ptr<IStageObjectiveUIModel> objectiveUI;
    int nextStageIndex = 0;
    int currentStageIndex = 0;
    int currentStars = 0;
    int earnedContinuedSC = 0;
    int creditedStageCoins = 0;
    bool stageConcluded = false;
    // The run's win is in the record already: the stop wrote it together with the coins.
    bool winRecorded = false;
    bool isOpen = false;
    IMapModel* activeMap = nullptr;
    // The map whose trackers and floor the running stage listens to.
    IMapModel* trackedMap = nullptr;
    // A served group removed inside its satisfied reaction, which the objective has yet to hear.
    const ICustomerGroupModel* awaitingReaction = nullptr;
    bool listeningToReactions = false;
    bool changingContext = false;
    bool startingStage = false;
    bool timesUp = false;
    bool constraintUnderAttentionThreshold = false;
    bool stageWasContinued = false;
    bool helpersStarted = false;
    bool disposed = false;
    MapId nextMapId = MapId::Restaurant1;
};

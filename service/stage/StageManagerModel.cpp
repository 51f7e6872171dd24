/*
 * Runs one stage at a time on the active map, steered by events and a handful of flags.
 * TryStartStage checks map, stage and energy and changes the restaurant if needed; CompleteStart
 * then runs StartStage and charges the cost. Events from the map's trackers and customers lead to
 * HandleStageStopped, which pays the coins and records a win, after which FinishStage,
 * ContinueStage or ExitStage is called from outside. A non-null trackedMap means a stage is in
 * play with its listeners attached. Initialize has to run before the first start, because it
 * builds the stage models.
 */
#include "service/stage/StageManagerModel.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "service/map/IMapModel.h"
#include "service/trackers/StageConstraintManagerModel.h"

namespace {

ICustomerSpawnerModel& Spawner(IMapModel& map) {
    return map.CustomerManager().CustomerSpawner();
}

}  // namespace

StageManagerModel::StageManagerModel(StageManagerData& data, IStageManagerSettings& settings,
                                     IRestaurantManagerSettings& restaurantSettings,
                                     std::unique_ptr<IStageModelFactory> stageFactory,
                                     IAnalyticsManager& analyticsManager,
                                     ISoftCurrencyWalletModel& softCurrencyWallet, IEnergyModel& energy,
                                     IGameContextProvider& contextProvider, ICoroutineRunner* runner,
                                     IMusicModel& music, ISoundEffectsModel& sfx,
                                     std::unique_ptr<IStageObjectiveUIModel> objectiveUI)
    : data(data),
      settings(settings),
      restaurantSettings(restaurantSettings),
      stageFactory(std::move(stageFactory)),
      analyticsManager(analyticsManager),
      softCurrencyWallet(softCurrencyWallet),
      energy(energy),
      contextProvider(contextProvider),
      music(music),
      sfx(sfx),
      runner(runner),
      objectiveUI(std::move(objectiveUI)) {
    // No stage model exists yet, so the clamp uses the configured list. A saved highest stage of
    // 12 with 10 configured stages gives index 9, while the record keeps its 12.
    SetNextStageIndex(data.HighestStage);
    currentStageIndex = nextStageIndex;
}

StageManagerModel::~StageManagerModel() {
    // The event sources can outlive this model, so its handlers have to come off here even when
    // Dispose never ran.
    if (changingContext)
        contextProvider.OnGameContextInitialized().Remove(this, &StageManagerModel::HandleContextInitialized);
    Unsubscribe();
    if (objectiveUI)
        objectiveUI->OnHide().Remove(this, &StageManagerModel::StartGameplay);
}

// Null for an index outside the built list, which includes every index before Initialize and after
// Dispose. Callers test the pointer instead of the range.
IStageModel* StageManagerModel::StageAt(int index) const {
    if (index < 0 || index >= static_cast<int>(stageList.size()))
        return nullptr;
    return stageList[static_cast<std::size_t>(index)];
}

int StageManagerModel::ClampedStage(int value) const {
    // Before Initialize the configured list stands in for the stage models.
    auto configured = settings.Stages();
    const int count = configured ? static_cast<int>(configured->size()) : 0;
    // With no configured stage the inner min gives -1 and the outer max lifts it to 0. With 10
    // stages, 10 becomes 9.
    return std::max(0, std::min(count - 1, value));
}

// The highest stage only grows here, so replaying an old stage does not lower it. Only the stage
// at the index is set to Unlocked; stages skipped on the way keep their progress.
void StageManagerModel::UnlockUpTo(int index) {
    if (index <= data.HighestStage)
        return;
    data.HighestStage = index;
    if (IStageModel* stage = StageAt(index))
        stage->SetProgress(StageProgress::Unlocked);
}

// More than a cursor move: an index above the highest stage also unlocks that stage in the saved
// record.
void StageManagerModel::SetNextStageIndex(int value) {
    nextStageIndex = ClampedStage(value);
    UnlockUpTo(nextStageIndex);
}

StageConstraintType StageManagerModel::ConstraintType() const {
    return activeMap != nullptr ? activeMap->TrackerManager().ConstraintManager().ActiveConstraintType()
                                : StageConstraintType::None;
}

int StageManagerModel::ConstraintProgress() const {
    return activeMap != nullptr ? activeMap->TrackerManager().ConstraintManager().ConstraintProgress() : 0;
}

// The stop reads this after the trackers have stopped, to judge the win and count the stars, so
// the tracker must still hold its count then.
int StageManagerModel::GoalProgress() const {
    return activeMap != nullptr ? activeMap->TrackerManager().ObjectiveTracker().ObjectiveProgress() : 0;
}

int StageManagerModel::GuestsMissingForTheNextStar() const {
    const IStageModel* stage = CurrentStage();
    if (stage == nullptr)
        return 0;
    const int progress = GoalProgress();
    // The first goal above the progress decides, so the goals are expected to ascend: with 10, 20,
    // 30 and a progress of 14 the result is 6.
    for (const int goal : stage->Goals()) {
        if (goal > progress)
            return goal - progress;
    }
    return 0;
}

bool StageManagerModel::StageGoalComplete() const {
    const IStageModel* stage = CurrentStage();
    return stage != nullptr && GoalProgress() >= stage->MainGoal();
}

SettingsRef<std::vector<RestaurantSettings>> StageManagerModel::Restaurants() const {
    return restaurantSettings.Restaurants();
}

StageGoalType StageManagerModel::CurrentStageGoalType() const {
    const IStageModel* stage = CurrentStage();
    return stage != nullptr ? stage->GoalType() : currentStageGoal;
}

// To be run once, since each call appends models and adds handlers.
void StageManagerModel::Initialize() {
    auto configured = settings.Stages();
    const int count = configured ? static_cast<int>(configured->size()) : 0;
    // A record with fewer stages is topped up: 7 saved entries against 10 configured stages add
    // the ids 7, 8 and 9. Surplus saved entries stay but get no model.
    for (int id = static_cast<int>(data.Stages.size()); id < count; ++id)
        data.Stages.emplace_back(id);
    // The models keep pointers into the saved list, which is not resized from here on.
    for (int i = 0; i < count; ++i) {
        SettingsRef<StageSettings> stageSetting(configured, &(*configured)[static_cast<std::size_t>(i)]);
        stages.push_back(stageFactory->Create(data.Stages[static_cast<std::size_t>(i)], stageSetting));
        // Moved only after the factory has used it. This list shares its indices with stageList,
        // which StartStage relies on.
        stageSettings.push_back(std::move(stageSetting));
        stageList.push_back(stages.back().get());
        stageList.back()->OnStageSelected().Add(this, &StageManagerModel::HandleStageSelected);
    }
    // Moves a player on when stages were added after the last one was beaten: with stage 9 highest
    // and completed, and a locked stage 10 now present, stage 10 is unlocked. It needs the models,
    // so it follows the loop.
    const IStageModel* highest = StageAt(data.HighestStage);
    const IStageModel* following = StageAt(data.HighestStage + 1);
    if (highest != nullptr && following != nullptr && highest->Progress() == StageProgress::Completed &&
        following->Progress() == StageProgress::Locked) {
        SetNextStageIndex(data.HighestStage + 1);
    }
    currentStars += CountCurrentStars();
    // Connects the banner to play: StartStage shows it, and its hide event starts the spawning.
    objectiveUI->OnHide().Add(this, &StageManagerModel::StartGameplay);
}

int StageManagerModel::CountCurrentStars() const {
    int stars = 0;
    // The record may name a highest stage beyond the built list, so the loop ends at the last
    // model.
    const int highest = std::min(data.HighestStage, static_cast<int>(stageList.size()) - 1);
    for (int i = 0; i <= highest; ++i) {
        const IStageModel& stage = *stageList[static_cast<std::size_t>(i)];
        // The highest stage holds stars only once it is beaten: the last stage stays the highest then.
        if (i < data.HighestStage || stage.Progress() == StageProgress::Completed)
            stars += stage.Stars();
    }
    return stars;
}

// Writes the field directly instead of calling SetNextStageIndex, so selecting a stage unlocks
// nothing in the record.
void StageManagerModel::HandleStageSelected(IStageModel* stage) {
    nextStageIndex = stage->Id();
    sfx.PlayButtonClick(nullptr);
    Open(true);
}

// Raises the event even when already open, whereas Close reports only if it was open.
void StageManagerModel::Open(bool animate) {
    isOpen = true;
    open.Invoke(animate);
}

void StageManagerModel::Close() {
    if (!isOpen)
        return;
    isOpen = false;
    close.Invoke();
}

void StageManagerModel::SelectHighestUncompletedStage() {
    IStageModel* stage = StageAt(data.HighestStage);
    if (stage == nullptr)
        return;
    stage->Select();
    analyticsManager.StageCompleteNextStage(stage->Id());
}

void StageManagerModel::TryStartStage() {
    // A start under way (waiting for the restaurant, or inside its own start) takes no second press, and
    // neither does a stage in play.
    if (startingStage || changingContext || trackedMap != nullptr)
        return;
    if (activeMap == nullptr || NextStage() == nullptr) {
        Engine::Debug::LogError("[StageManagerModel] A stage cannot start before a map and a stage exist.");
        return;
    }
    // Energy is only checked here. The charge comes in CompleteStart, so a restaurant that fails
    // to open costs nothing.
    if (!energy.HasEnoughStageEnergy()) {
        energy.TryOpenPopup(EnergyPopupTrigger::StageNotEnoughEnergy);
        tryStartStage.Invoke(StageStartType::FailNotEnoughEnergy);
        return;
    }
    // Stays set until CompleteStart or AbandonStart clears it, also across the wait for another
    // restaurant.
    startingStage = true;
    nextMapId = RestaurantIdToMapId(GetRestaurantFromStage(nextStageIndex));
    if (nextMapId == activeMap->MapId()) {
        CompleteStart();
        return;
    }
    // The flag and the listener are in place before the change is requested, so an initialization
    // raised inside that call is not missed.
    changingContext = true;
    contextProvider.OnGameContextInitialized().Add(this, &StageManagerModel::HandleContextInitialized);
    try {
        contextProvider.ChangeGameContext(nextMapId);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[StageManagerModel] The restaurant of the stage could not be opened.");
        Engine::Debug::LogException(e);
        // Withdraws the start so that a later press is accepted again.
        AbandonStart();
    }
}

void StageManagerModel::HandleContextInitialized() {
    if (!changingContext)
        return;
    // Listens for one initialization only and detaches before the stage starts, so later context
    // changes do not reach this handler.
    contextProvider.OnGameContextInitialized().Remove(this, &StageManagerModel::HandleContextInitialized);
    changingContext = false;
    // UpdateActiveMap must have delivered the new map before this event. Otherwise the ids differ
    // and the start is withdrawn.
    if (activeMap == nullptr || activeMap->MapId() != nextMapId) {
        Engine::Debug::LogError(
            "[StageManagerModel] The stage's restaurant did not open; the stage is not "
            "started.");
        AbandonStart();
        return;
    }
    CompleteStart();
}

void StageManagerModel::CompleteStart() {
    try {
        StartStage();
    } catch (...) {
        // Must happen before the exception leaves, because TryStartStage returns early while
        // startingStage is set.
        AbandonStart();
        throw;
    }
    // Charged after StartStage has returned, so a start that throws costs nothing. startingStage
    // is still set up to here, which keeps listeners of stageStarted from starting another stage.
    energy.ConsumeStageCost();
    startingStage = false;
    tryStartStage.Invoke(StageStartType::Success);
}

// Serves failures with the listener still attached as well as already removed. changingContext
// tells which, so it is read before it is cleared.
void StageManagerModel::AbandonStart() {
    if (changingContext)
        contextProvider.OnGameContextInitialized().Remove(this, &StageManagerModel::HandleContextInitialized);
    changingContext = false;
    startingStage = false;
}

// Starts the next stage on whatever map is active, without looking at energy or restaurant;
// TryStartStage covers both.
void StageManagerModel::StartStage() {
    IStageModel* stage = NextStage();
    if (activeMap == nullptr || stage == nullptr) {
        Engine::Debug::LogError("[StageManagerModel] A stage cannot start before a map and a stage exist.");
        return;
    }
    music.TransitionToStage(MUSIC_TRANSITION_TIME);
    stageWasContinued = false;
    earnedContinuedSC = 0;
    currentStageIndex = nextStageIndex;
    // Read before the start's events go out, so the replay report below goes by the progress the
    // player came with.
    const StageProgress progressBefore = stage->Progress();
    // The try counts from the start, so a run that is quit counts too.
    stage->SetTries(stage->Tries() + 1);
    // The previous run's outcome is wiped before the trackers start, because the handlers of their
    // events read and set these flags.
    stageConcluded = false;
    winRecorded = false;
    timesUp = false;
    constraintUnderAttentionThreshold = false;
    currentStageGoal = stage->GoalType();

    // In range because NextStage found a model at this index, and both lists hold one entry per
    // configured stage.
    const SettingsRef<StageSettings>& setting = stageSettings[static_cast<std::size_t>(currentStageIndex)];
    activeMap->StartStage(*setting);
    // Listeners are attached before the wave starts, so none of its events goes unheard.
    StartTrackers();
    activeMap->PlayerHelperManager().StartHelpers(currentStageIndex);
    helpersStarted = true;
    Spawner(*activeMap).LoadStage(setting);
    // Opens the wave only; StartSpawn waits for StartGameplay.
    Spawner(*activeMap).StartWave();

    stageStarted.Invoke();
    analyticsManager.StageStart(currentStageIndex);
    if (progressBefore == StageProgress::Completed)
        analyticsManager.StageReplay(currentStageIndex, stage->Stars());
    if (isOpen) {
        isOpen = false;
        close.Invoke();
    }
    // Stage 0 goes straight into play. From stage 1 on the banner comes first, and its OnHide
    // calls StartGameplay.
    if (currentStageIndex < 1)
        StartGameplay();
    else
        objectiveUI->Show(*stage);
}

// Until this runs a started stage is tracked but not running, so IsStageUnderWay looks at
// trackedMap as well as isRunning.
void StageManagerModel::StartGameplay() {
    if (activeMap == nullptr)
        return;
    hasPlayedAnyStage = true;
    isRunning = true;
    activeMap->EnableInteractions();
    Spawner(*activeMap).StartSpawn();
    hideObjective.Invoke();
}

// Needs an active map. Detaching first prevents doubled handlers, and remembering the map lets
// Unsubscribe reach the same one even after UpdateActiveMap has replaced it.
void StageManagerModel::Subscribe() {
    Unsubscribe();
    trackedMap = activeMap;
    ITrackerManagerModel& trackers = trackedMap->TrackerManager();
    trackers.ObjectiveTracker().OnObjectiveProgress().Add(this, &StageManagerModel::HandleObjectiveProgress);
    IStageConstraintManagerModel& constraint = trackers.ConstraintManager();
    constraint.OnConstraintProgress().Add(this, &StageManagerModel::HandleConstraintProgress);
    constraint.OnConstraintFinished().Add(this, &StageManagerModel::HandleConstraintFinished);
    constraint.OnCustomersFinished().Add(this, &StageManagerModel::HandleCustomersFinished);
    trackedMap->CustomerManager().OnCustomerRemoved().Add(this, &StageManagerModel::HandleCustomerRemoved);
}

void StageManagerModel::Unsubscribe() {
    if (trackedMap == nullptr)
        return;
    ITrackerManagerModel& trackers = trackedMap->TrackerManager();
    trackers.ObjectiveTracker().OnObjectiveProgress().Remove(this,
                                                             &StageManagerModel::HandleObjectiveProgress);
    IStageConstraintManagerModel& constraint = trackers.ConstraintManager();
    constraint.OnConstraintProgress().Remove(this, &StageManagerModel::HandleConstraintProgress);
    constraint.OnConstraintFinished().Remove(this, &StageManagerModel::HandleConstraintFinished);
    constraint.OnCustomersFinished().Remove(this, &StageManagerModel::HandleCustomersFinished);
    trackedMap->CustomerManager().OnCustomerRemoved().Remove(this, &StageManagerModel::HandleCustomerRemoved);
    // Reactions are attached separately by SubscribeReactions, so they have their own flag.
    if (listeningToReactions) {
        listeningToReactions = false;
        trackedMap->CustomerManager().OnCustomerReaction().Remove(this,
                                                                  &StageManagerModel::HandleCustomerReaction);
    }
    awaitingReaction = nullptr;
    // Lifts the block on a new start and turns further stops into no-ops.
    trackedMap = nullptr;
}

void StageManagerModel::StartTrackers() {
    Subscribe();
    ITrackerManagerModel& trackers = activeMap->TrackerManager();
    IStageModel& stage = *CurrentStage();
    trackers.ConstraintManager().LoadStage(stage.Settings().Constraint());
    trackers.ConstraintManager().StartTracking();
    trackers.MoneyTracker().StartTracking();
    trackers.ObjectiveTracker().StartTracking(currentStageGoal);
    // Must follow the objective tracker's StartTracking: the tracker has to hear a reaction first,
    // so that HandleCustomerReaction judges an updated count.
    SubscribeReactions();
    activeMap->ComboManager().StartTracking(currentStageIndex);
}

void StageManagerModel::SubscribeReactions() {
    if (trackedMap == nullptr || listeningToReactions)
        return;
    listeningToReactions = true;
    trackedMap->CustomerManager().OnCustomerReaction().Add(this, &StageManagerModel::HandleCustomerReaction);
}

void StageManagerModel::StopTrackers() {
    // Picked before Unsubscribe clears trackedMap. activeMap stands in when nothing is tracked, so
    // ExitStage and Dispose can call this at any time.
    IMapModel* map = trackedMap != nullptr ? trackedMap : activeMap;
    Unsubscribe();
    if (map == nullptr)
        return;
    ITrackerManagerModel& trackers = map->TrackerManager();
    trackers.ObjectiveTracker().StopTracking();
    trackers.ConstraintManager().StopTracking();
    trackers.MoneyTracker().StopTracking();
    map->ComboManager().StopTracking();
}

void StageManagerModel::StopHelpers() {
    if (activeMap == nullptr)
        return;
    helpersStarted = false;
    activeMap->PlayerHelperManager().StopHelpers();
}

void StageManagerModel::HandleObjectiveProgress() {
    stageProgress.Invoke();
}

void StageManagerModel::HandleConstraintProgress() {
    stageProgress.Invoke();
    if (ConstraintType() != StageConstraintType::TimeDuration)
        return;
    const int left = ConstraintProgress();
    // The alert repeats at each change from 5 down, while the notice below comes once: going 11,
    // 10, 9 raises it at 10 only.
    if (static_cast<float>(left) <= ALERT_THRESHOLD) {
        constraintAlert.Invoke();
        sfx.PlayConstraintTimeAlert();
    }
    if (!constraintUnderAttentionThreshold && static_cast<float>(left) <= ATTENTION_THRESHOLD) {
        constraintUnderAttentionThreshold = true;
        attentionThresholdReached.Invoke();
    }
}

void StageManagerModel::HandleConstraintFinished() {
    if (activeMap != nullptr && !Spawner(*activeMap).WaveFinished())
        Spawner(*activeMap).FinishWave();
    stageConstraintFinished.Invoke();
    if (ConstraintType() == StageConstraintType::TimeDuration) {
        // Both flags must be set before the stop: timesUp picks the event it raises, and
        // stageConcluded allows a win and coins. A time limit ends the stage at once, even with
        // groups on the floor; other limits wait for the floor to empty.
        timesUp = true;
        stageConcluded = true;
        HandleStageStopped();
    }
}

void StageManagerModel::HandleCustomersFinished() {
    if (activeMap != nullptr)
        Spawner(*activeMap).FinishWave();
}

void StageManagerModel::HandleCustomerRemoved(ICustomerGroupModel& group) {
    // A served group leaves the floor inside its satisfied reaction, before the objective tracker has
    // heard that reaction: the stage may end only once it has, or the last group served would not count.
    const CustomerGroupState state = group.State();
    // An angry group, or one removed in another state, has no served reaction to wait for, so the
    // floor is checked right away.
    if (!group.IsAngry() &&
        (state == CustomerGroupState::OrderIncoming || state == CustomerGroupState::Eating)) {
        awaitingReaction = &group;
        return;
    }
    EvaluateFloorEmptied();
}

void StageManagerModel::HandleCustomerReaction(ICustomerGroupModel& group, CustomerReaction) {
    // The remembered pointer is only compared, never read through.
    if (&group != awaitingReaction)
        return;
    awaitingReaction = nullptr;
    EvaluateFloorEmptied();
}

void StageManagerModel::EvaluateFloorEmptied() {
    if (activeMap == nullptr)
        return;
    // Both conditions matter: the floor can be empty between two groups of an open wave, and a
    // finished wave can leave groups behind.
    if (Spawner(*activeMap).WaveFinished() && activeMap->CustomerManager().CustomerCount() == 0) {
        stageConcluded = true;
        HandleStageStopped();
    }
}

// Does not set stageConcluded, so a stage not concluded yet stops without a win and without coins.
void StageManagerModel::TryFinishStage() {
    if (activeMap != nullptr && Spawner(*activeMap).WaveFinished())
        HandleStageStopped();
}

bool StageManagerModel::IsStageWon() const {
    return StageGoalComplete() && stageConcluded;
}

void StageManagerModel::HandleStageStopped() {
    // Only a stage in play stops; a stop after the stop would pay its coins again.
    if (lockStageFinished || activeMap == nullptr || trackedMap == nullptr)
        return;
    stageCollect.Invoke();
    activeMap->CollectStage();

    isRunning = false;
    // Clears trackedMap, so a stop triggered by one of the events below returns at the guard
    // above.
    StopTrackers();
    StopHelpers();
    const bool won = IsStageWon();
    if (won)
        activeMap->Waiter().UpdateWinAnimation();

    if (won)
        music.TransitionToVictory(MUSIC_TRANSITION_TIME);
    else
        music.TransitionToDefeat(MUSIC_TRANSITION_TIME);
    Clear(false);
    if (timesUp)
        timesUpEvent.Invoke();
    else
        showResults.Invoke();
    EvaluateEarnedSoftCurrency();
    // The coins are in the wallet now, so the rest of the win goes into the record with them: a quit
    // while the results show saves the whole outcome, not its coins alone.
    if (won)
        RecordWin();
    // Listeners here find this stop's coins and win already written, unlike those of timesUpEvent
    // and showResults.
    stageStopped.Invoke();
}

int StageManagerModel::GetObtainedStars() const {
    const IStageModel* stage = CurrentStage();
    if (stage == nullptr)
        return 0;
    const int progress = GoalProgress();
    const auto& goals = stage->Goals();
    // One star per goal reached, equality included: goals 10, 20, 30 with a progress of 20 give 2.
    return static_cast<int>(
        std::count_if(goals.begin(), goals.end(), [progress](int g) { return g <= progress; }));
}

bool StageManagerModel::WasPerfectScore() const {
    const IStageModel* stage = CurrentStage();
    return stage != nullptr && GetObtainedStars() >= static_cast<int>(stage->Goals().size());
}

void StageManagerModel::CheckObtainedStars() {
    IStageModel* stage = CurrentStage();
    if (stage == nullptr)
        return;
    const int obtained = GetObtainedStars();
    const int held = stage->Stars();
    // Stars never drop, and only the gain is reported: 1 held and 3 obtained add 2 to the total
    // and raise the event with 2. A repeated call finds nothing to add.
    if (obtained <= held)
        return;
    stage->SetStars(obtained);
    currentStars += obtained - held;
    starsAcquired.Invoke(obtained - held);
}

void StageManagerModel::Clear(bool force) {
    stageClear.Invoke();
    if (activeMap == nullptr)
        return;
    // A stop passes false and gets the full clear only when every goal was reached. FinishStage
    // and ExitStage force it.
    if (force || WasPerfectScore())
        activeMap->ClearStage();
    else
        activeMap->SoftClearStage();
}

void StageManagerModel::FinishStage() {
    // Judged before the full clear, because it reads the progress from the map's trackers.
    CheckGoal();
    Clear(true);
    stageFinished.Invoke();
}

void StageManagerModel::CheckGoal() {
    IStageModel* stage = CurrentStage();
    if (stage == nullptr)
        return;
    if (!IsStageWon()) {
        analyticsManager.StageLose(currentStageIndex, stage->Tries());
        return;
    }
    // The stop has normally recorded the win already. It has not when lockStageFinished held the
    // stop back after stageConcluded was set.
    if (!winRecorded)
        RecordWin();
    // The next stage was unlocked with the win; the popup moves on to it only now.
    SetNextStageIndex(nextStageIndex + 1);
    // Only the next index has moved, so the reports still name the stage just played.
    analyticsManager.StageWin(currentStageIndex, stage->Tries(), stage->Stars());
    if (stage->Complete())
        analyticsManager.StageWinAllStars(currentStageIndex);
}

void StageManagerModel::RecordWin() {
    IStageModel* stage = CurrentStage();
    if (stage == nullptr)
        return;
    // A continued run that ends won again may raise the stars; the rest is written once per run.
    if (winRecorded) {
        CheckObtainedStars();
        return;
    }
    winRecorded = true;
    // Touches the record but not nextStageIndex. With 10 stages, winning stage 4 unlocks 5;
    // winning stage 9 clamps 10 to 9, which leaves a highest stage of 9 as it is.
    UnlockUpTo(ClampedStage(nextStageIndex + 1));
    CheckObtainedStars();
    // Comes after the unlock: on the last stage the clamped index is this stage itself, and
    // Completed must be what remains.
    stage->SetProgress(StageProgress::Completed);
    // The cost was charged at the start, so under this cost type a win gives it back.
    if (energy.Settings().EnergyCostType() == EnergyCostType::QuitingOrLosingStage)
        energy.RestoreUsingStageCost();
}

void StageManagerModel::ContinueStage(float spawnPercent) {
    if (activeMap == nullptr || CurrentStage() == nullptr)
        return;
    // winRecorded is deliberately left alone here: if the run was already won, another win can
    // only raise its stars.
    stageWasContinued = true;
    stageConcluded = false;
    timesUp = false;
    constraintUnderAttentionThreshold = false;
    // Baseline for the next payout, taken before money tracking continues.
    earnedContinuedSC = activeMap->TrackerManager().MoneyTracker().Money();
    ICustomerSpawnerModel& spawner = Spawner(*activeMap);
    // If this gives 3 groups while 5 guests are missing for the next star, a continue with a
    // positive percentage on a ServeCustomer goal raises it to 5.
    int customersToSpawn =
        StageConstraintManagerModel::ContinuedCustomerCount(spawner.CustomersSpawned(), spawnPercent);
    // A paid continue is a chance at the next star: when the goal counts served guests, it brings at
    // least as many groups as guests are still missing for it (every group has a guest or more).
    if (spawnPercent > 0 && currentStageGoal == StageGoalType::ServeCustomer)
        customersToSpawn = std::max(customersToSpawn, GuestsMissingForTheNextStar());
    // Stars reached so far are stored before play resumes, so a later win adds only the
    // difference.
    CheckObtainedStars();

    Subscribe();
    ITrackerManagerModel& trackers = activeMap->TrackerManager();
    // The continued part gets a customer limit in place of the configured one, so a stage stopped
    // by its time limit can go on.
    trackers.ConstraintManager().ContinueStage(customersToSpawn, StageConstraintType::CustomersSpawned);
    trackers.MoneyTracker().ContinueTracking();
    trackers.ObjectiveTracker().ContinueTracking(currentStageGoal);
    SubscribeReactions();
    activeMap->ComboManager().StartTracking(currentStageIndex);

    music.TransitionToStage(MUSIC_TRANSITION_TIME);
    activeMap->PlayerHelperManager().StartHelpers(currentStageIndex);
    helpersStarted = true;
    activeMap->ContinueStage();
    spawner.ContinueSpawn(customersToSpawn);
    // Set here because a continue shows no banner and does not pass through StartGameplay.
    isRunning = true;
    stageContinued.Invoke();
}

void StageManagerModel::EvaluateEarnedSoftCurrency() {
    creditedStageCoins = 0;
    if (!stageConcluded || activeMap == nullptr)
        return;
    const int money = activeMap->TrackerManager().MoneyTracker().Money();
    // A continued run is paid only for what came after the continue: 120 at the continue and 150
    // now give 30.
    const int amount = stageWasContinued ? money - earnedContinuedSC : money;
    creditedStageCoins = std::max(0, amount);
    if (amount > 0)
        softCurrencyWallet.EarnSilent(amount, CurrencyEarnSource::Table);
}

// Bypasses HandleStageStopped, so it pays no coins, records no win and raises no stageStopped. The
// listeners come off before FinishWave, so closing the wave cannot be taken for the stage's end.
void StageManagerModel::ExitStage() {
    StopTrackers();
    if (activeMap != nullptr)
        Spawner(*activeMap).FinishWave();
    StopHelpers();
    isRunning = false;
    Clear(true);
    stageExited.Invoke();
}

void StageManagerModel::OpenSagaMap() {
    energy.CheckForInfiniteEnergy(data.HighestStage);
    music.TransitionToSagaMap(MUSIC_TRANSITION_TIME);
    openSagaMap.Invoke();
}

int StageManagerModel::GetRestaurantFromStage(int stageIndex) const {
    auto restaurants = restaurantSettings.Restaurants();
    const int count = restaurants ? static_cast<int>(restaurants->size()) : 0;
    // Expects ascending starting stages. With 0, 10 and 25, stage 12 stops at the third entry and
    // gives 1, and stage 30 passes them all and gives the last, 2. Without restaurants the result
    // is 0.
    for (int i = 1; i < count; ++i) {
        if ((*restaurants)[static_cast<std::size_t>(i)].StartingStage() > stageIndex)
            return i - 1;
    }
    return std::max(0, count - 1);
}

void StageManagerModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (changingContext)
        contextProvider.OnGameContextInitialized().Remove(this, &StageManagerModel::HandleContextInitialized);
    changingContext = false;
    startingStage = false;
    // Detached before the banner is disposed below, so a late hide cannot start play.
    objectiveUI->OnHide().Remove(this, &StageManagerModel::StartGameplay);
    for (IStageModel* stage : stageList)
        stage->OnStageSelected().Remove(this, &StageManagerModel::HandleStageSelected);
    // These raw pointers refer to the models in stages, so they go first, after the selection
    // handlers have been removed through them.
    stageList.clear();
    stages.clear();
    StopTrackers();
    StopHelpers();
    // Disposes the trackers of the map active now, once StopTrackers has detached and stopped
    // them.
    if (activeMap != nullptr) {
        ITrackerManagerModel& trackers = activeMap->TrackerManager();
        trackers.ObjectiveTracker().Dispose();
        trackers.ConstraintManager().Dispose();
        trackers.MoneyTracker().Dispose();
    }
    objectiveUI->Dispose();
}

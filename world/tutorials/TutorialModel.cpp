/*
 * Decides which tutorial step starts and records which ones are done. Stage and saga map events
 * become a pair of stage number and step type; if a configured step matches and is not recorded as
 * completed, the started event is raised, and the step is later closed through CompleteStep or
 * AbandonStep. While a step runs, the exit-stage control is locked and hasAnyTutorialStarted is
 * true; the two change together. Initialize also fills an empty save and launches the first stage
 * for a new player.
 */
#include "world/tutorials/TutorialModel.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/routines/Yielder.h"

TutorialModel::TutorialModel(std::unique_ptr<ITutorialData> data, const ITutorialSettings& settings,
                             ICoroutineRunner* runner, IStageManagerModel& stageManager,
                             ISagaMapManager& sagaMapManager,
                             IAppTrackingTransparencyModel& appTrackingTransparency,
                             IGameSettingsModel& gameSettings, IPrivacyNotice& privacyNotice)
    : data(std::move(data)),
      settings(settings),
      routine(runner),
      stageManager(stageManager),
      sagaMapManager(sagaMapManager),
      appTrackingTransparency(appTrackingTransparency),
      gameSettings(gameSettings),
      privacyNotice(privacyNotice) {
    sagaMapManager.OnSagaMapOpenStarted().Add(this, &TutorialModel::HandleSagaMapStartOpen);
    sagaMapManager.OnSagaMapAnimationsFinished().Add(this, &TutorialModel::HandleSagaMapFinishAnimations);
    stageManager.OnHideObjective().Add(this, &TutorialModel::HandleStageHideObjective);
    stageManager.OnStageExited().Add(this, &TutorialModel::HandleStageExited);
    stageManager.OnStageStopped().Add(this, &TutorialModel::HandleStageStopped);
}

TutorialModel::~TutorialModel() {
    Dispose();
}

// Both managers must still exist at this point, since their events are unsubscribed here. The flag
// makes the destructor's later call do nothing.
void TutorialModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    routine.Dispose();
    sagaMapManager.OnSagaMapOpenStarted().Remove(this, &TutorialModel::HandleSagaMapStartOpen);
    sagaMapManager.OnSagaMapAnimationsFinished().Remove(this, &TutorialModel::HandleSagaMapFinishAnimations);
    stageManager.OnHideObjective().Remove(this, &TutorialModel::HandleStageHideObjective);
    stageManager.OnStageExited().Remove(this, &TutorialModel::HandleStageExited);
    stageManager.OnStageStopped().Remove(this, &TutorialModel::HandleStageStopped);
}

// Gives an empty string when no steps are configured.
std::string TutorialModel::FirstStep() const {
    const auto steps = settings.StepSettings();
    if (!steps || steps->empty())
        return {};
    return steps->front().Step();
}

void TutorialModel::Initialize() {
    const auto steps = settings.StepSettings();
    if (!steps || steps->empty())
        return;
    // Only a save without any step is filled: a saved list keeps the steps it has, and a configured
    // step missing from it gets its entry when it is completed.
    if (data->IsEmpty())
        data->Fill(*steps);
    if (IsFirstStageTutorialCompleted())
        return;
    // A player already past the first step's stage is not sent back to it. With that step on stage
    // 1 and a highest stage of 3 it is only recorded; with a highest stage of 1 the first tutorial
    // starts. MarkCompleted is enough, as no step is running whose exit lock would need lifting.
    if (steps->front().StageId() < stageManager.HighestStage()) {
        MarkCompleted(steps->front().Step());
        return;
    }
    StartFirstTutorial();
}

void TutorialModel::StartFirstTutorial() {
    privacyNotice.Show();
    routine.Start(FirstLaunch());
}

// Runs across frames: it polls until the tracking consent is defined, waits one second more,
// starts the stage, and hides the notice only after the reading time. Disposing the routine on the
// way leaves the remaining steps undone.
Engine::Routine TutorialModel::FirstLaunch() {
    appTrackingTransparency.Initialize();
    while (!appTrackingTransparency.IsConsentDefined())
        co_yield nullptr;
    co_yield Yielder::WaitOneSecond;
    stageManager.Open(false);
    stageManager.StartStage();
    stageManager.Close();
    // Playing on accepts the notice, so it stays over the first stage until it can have been read: the
    // consent is decided at once, while the loading screen still covers the notice. Counted in real
    // time, as the tutorial's lines may hold the game's clock.
    for (const float shownFrom = Engine::Time::unscaledTime();
         Engine::Time::unscaledTime() - shownFrom < PRIVACY_NOTICE_READING_SECONDS;)
        co_yield nullptr;
    privacyNotice.Hide();
}

void TutorialModel::HandleStageHideObjective() {
    TryStartTutorial(stageManager.CurrentStageIndex(), TutorialStepType::Stage);
}

void TutorialModel::HandleSagaMapStartOpen() {
    // The saga map triggers look at the stage before the next one: with a next index of 4, steps
    // configured for stage 3 are considered. The stage trigger uses the current index unchanged.
    TryStartTutorial(stageManager.NextStageIndex() - 1, TutorialStepType::SagaMapStartOpen);
}

void TutorialModel::HandleSagaMapFinishAnimations() {
    TryStartTutorial(stageManager.NextStageIndex() - 1, TutorialStepType::SagaMapFinishAnimations);
}

void TutorialModel::HandleStageExited() {
    // Leaving a stage ends the running sequence through its normal exit, whereas a stopped stage
    // interrupts it and leaves the step unrecorded.
    tutorialEnded.Invoke();
}

void TutorialModel::HandleStageStopped() {
    tutorialInterrupted.Invoke();
}

void TutorialModel::TryStartTutorial(int stageId, TutorialStepType type) {
    TutorialStepSettings entry;
    if (!TryGetSettings(stageId, type, entry) || IsStepCompleted(entry.Step()))
        return;
    // The state is set before the event is raised, because a listener may finish the step during
    // the call; set afterwards, the lock would stay on with no step running.
    gameSettings.SetIsExitStageInteractable(false);
    hasAnyTutorialStarted = true;
    tutorialStarted.Invoke(entry);
}

void TutorialModel::CompleteStep(const std::string& step) {
    MarkCompleted(step);
    FinishRunningStep();
}

void TutorialModel::MarkCompleted(const std::string& step) {
    // A step the saved list lacks (a save made before the step was configured) is recorded all the same,
    // or it would start again at every trigger of its moment.
    if (TutorialStepData* saved = TryGetStep(step))
        saved->Completed = true;
    else
        data->Steps().emplace_back(step, true);
}

// Nothing is written to the save, so the step can start again at its next trigger.
void TutorialModel::AbandonStep() {
    FinishRunningStep();
}

void TutorialModel::FinishRunningStep() {
    gameSettings.SetIsExitStageInteractable(true);
    hasAnyTutorialStarted = false;
}

// The pointer leads into the saved list itself, so writing through it changes the save data. It is
// null for a step the list lacks, which IsStepCompleted counts as not completed.
TutorialStepData* TutorialModel::TryGetStep(const std::string& step) const {
    auto& steps = data->Steps();
    const auto found =
        std::find_if(steps.begin(), steps.end(), [&](const TutorialStepData& s) { return s.Step == step; });
    return found == steps.end() ? nullptr : &*found;
}

bool TutorialModel::IsStepCompleted(const std::string& step) const {
    const TutorialStepData* saved = TryGetStep(step);
    return saved != nullptr && saved->Completed;
}

// Takes the first entry that matches both stage and type, so a second entry with the same pair
// would not be reached. The output is left untouched when false is returned.
bool TutorialModel::TryGetSettings(int stageId, TutorialStepType type, TutorialStepSettings& found) const {
    const auto steps = settings.StepSettings();
    if (!steps)
        return false;
    const auto entry = std::find_if(steps->begin(), steps->end(), [&](const TutorialStepSettings& s) {
        return s.StageId() == stageId && s.Type() == type;
    });
    if (entry == steps->end())
        return false;
    found = *entry;
    return true;
}

// True also when the two stages are equal, despite the name. For a step on stage 5, a highest
// stage of 4 or 5 gives true and 6 gives false. A step that is not configured gives false, so
// nothing is locked or hidden on its account.
bool TutorialModel::IsStageLowerThanStepStage(const std::string& stepName, TutorialStepType stepType) const {
    const auto steps = settings.StepSettings();
    if (!steps)
        return false;
    const auto entry = std::find_if(steps->begin(), steps->end(), [&](const TutorialStepSettings& s) {
        return s.Step() == stepName && s.Type() == stepType;
    });
    return entry != steps->end() && entry->StageId() >= stageManager.HighestStage();
}

// Depends on the highest stage alone, not on whether the step has been recorded as completed; the
// same holds for the restaurant progression below.
bool TutorialModel::ShouldLockUpgradeButtons() const {
    return IsStageLowerThanStepStage(UPGRADE_STEP_NAME, UPGRADE_STEP_TYPE);
}

bool TutorialModel::ShouldHideRestaurantProgression() const {
    return IsStageLowerThanStepStage(RESTAURANT_LEVEL_STEP_NAME, RESTAURANT_LEVEL_STEP_TYPE);
}

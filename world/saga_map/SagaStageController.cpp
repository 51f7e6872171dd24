/*
 * Joins one stage's model, view and sounds: view events become model calls or sounds, and model
 * events are passed to the view or raised again with this controller as the sender. SyncInfo
 * writes the model's state into the view, and StaticSync and AnimatedSync follow it with the star
 * fills, at once or animated. The burst of an unlock answers later: its delayed explosion event
 * brings the sound and a fresh StaticSync.
 */
#include "world/saga_map/SagaStageController.h"

#include "common/audio/ISoundEffectsModel.h"
#include "common/stage/IStageModel.h"
#include "world/saga_map/ISagaStageView.h"

SagaStageController::SagaStageController(IStageModel& model, ISagaStageView& view, ISoundEffectsModel& sfx)
    : model(model), view(view), sfx(sfx) {
    view.OnClick().Add(this, &SagaStageController::HandleStageClicked);
    view.OnExplosionTriggered().Add(this, &SagaStageController::HandleExplosionTriggered);
    view.OnPlayGoalSound().Add(this, &SagaStageController::HandlePlayGoalSound);
    model.OnProgressChange().Add(this, &SagaStageController::RaiseProgressChange);
    model.OnStarsAcquired().Add(this, &SagaStageController::RaiseStarsAcquired);
    model.OnRestaurantUnlocked().Add(this, &SagaStageController::RaiseRestaurantUnlocked);
    model.OnLockedRestaurantProgress().Add(this, &SagaStageController::HandleLockedRestaurantProgress);
}

SagaStageController::~SagaStageController() {
    Dispose();
}

void SagaStageController::Dispose() {
    // The destructor calls this again after an explicit Dispose, so the flag keeps the removals to
    // one pass.
    if (disposed)
        return;
    disposed = true;
    // The view's subscriptions end with the view, which belongs to the scene.
    model.OnProgressChange().Remove(this, &SagaStageController::RaiseProgressChange);
    model.OnStarsAcquired().Remove(this, &SagaStageController::RaiseStarsAcquired);
    model.OnRestaurantUnlocked().Remove(this, &SagaStageController::RaiseRestaurantUnlocked);
    model.OnLockedRestaurantProgress().Remove(this, &SagaStageController::HandleLockedRestaurantProgress);
}

void SagaStageController::SyncInfo() {
    // Ids count from zero and labels from one: id 0 reads 1.
    view.SetStageNumber(model.Id() + 1);
    bool marker = false;
    switch (model.Progress()) {
        case StageProgress::Locked:
            view.SetStageLocked();
            break;
        case StageProgress::Unlocked:
            view.SetHighestUnlockedStage();
            marker = true;
            break;
        case StageProgress::Completed:
            // Progress alone does not decide the look here: a Completed stage whose Complete() is
            // false gets the unlocked look.
            if (model.Complete())
                view.SetStageComplete();
            else
                view.SetStageUnlocked();
            break;
    }
    // Must come after the switch, because it replaces the look chosen there; the marker of an
    // Unlocked stage stays on.
    if (model.RestaurantLocked())
        view.SetStageRestaurantLocked();
    view.SetTrackSaturation(model.Progress() != StageProgress::Locked);
    view.SetNavIndicatorActive(marker);
    // The view caps the star fills at this number, so it has to be set before them.
    view.SetStarsNumber(static_cast<int>(model.Goals().size()));
}

void SagaStageController::StaticSync() {
    SyncInfo();
    view.FillStars(model.Stars());
}

Engine::Routine SagaStageController::AnimatedSync(bool wait) {
    SyncInfo();
    // Arms one star sound for this pass: when three stars raise theirs, the first plays and clears
    // the flag, and the other two are dropped.
    shouldPlaySound = true;
    if (wait)
        co_yield view.AnimatedAndWaitFillStars(model.Stars());
    else
        view.AnimatedFillstars(model.Stars());
}

Engine::Routine SagaStageController::PlayUnlockCycle() {
    StaticSync();
    co_yield view.PlayAndWaitStageUnlockFeedback(model.RestaurantLocked());
}

// Starts the burst alone; the node is synced when the delayed explosion event reaches
// HandleExplosionTriggered.
void SagaStageController::TriggerRestaurantUnlockAnimation() {
    view.TriggerExplosionFeedback();
}

void SagaStageController::HandleStageClicked() {
    model.Select();
}

void SagaStageController::HandleExplosionTriggered() {
    sfx.PlayNewStagePoof();
    StaticSync();
}

void SagaStageController::HandlePlayGoalSound() {
    if (!shouldPlaySound)
        return;
    sfx.PlayStageStarEarned();
    shouldPlaySound = false;
}

void SagaStageController::HandleLockedRestaurantProgress(int currentStars, int objectiveStars) {
    view.UpdateLockedRestaurantProgress(currentStars, objectiveStars);
}

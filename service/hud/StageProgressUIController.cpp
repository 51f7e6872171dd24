/*
 * Translates the stage manager's events into calls on the HUD view and keeps no stage data of its
 * own. A start or continue rebuilds the display and ends in Sync, which also runs alone on each
 * progress event and reads the current values from the model. The constructor subscribes and
 * Dispose undoes it, so both lists of handlers must be kept matching.
 */
#include "service/hud/StageProgressUIController.h"

#include <string>

#include "common/stage/IStageModel.h"
#include "foundation/formatters/TimeFormatter.h"

StageProgressUIController::StageProgressUIController(IStageManagerModel& model, IStageProgressUIView& view,
                                                     UIParticles* softParticles,
                                                     const IStagesVisualDatabase& visuals)
    : model(model), view(view), softParticles(softParticles), visuals(visuals) {
    // Start and continue share one handler, so a continued stage also gets its board and limit
    // display reset.
    model.OnStageStarted().Add(this, &StageProgressUIController::HandleStageStarted);
    model.OnStageContinued().Add(this, &StageProgressUIController::HandleStageStarted);
    model.OnStageProgress().Add(this, &StageProgressUIController::Sync);
    model.OnStageConstraintFinished().Add(this, &StageProgressUIController::HandleStageConstraintFinished);
    model.OnAttentionThresholdReached().Add(this, &StageProgressUIController::HandleAtentionThreshold);
    model.OnConstraintAlert().Add(this, &StageProgressUIController::HandleConstraintAlert);
    model.OnRewardDoubled().Add(this, &StageProgressUIController::HandleRewardDoubled);
    if (softParticles != nullptr)
        softParticles->OnParticleReachedDestination().Add(
            this, &StageProgressUIController::HandleSoftParticleReachedDestination);
}

StageProgressUIController::~StageProgressUIController() {
    Dispose();
}

// The flag lets the destructor call this again after an explicit Dispose without touching the
// model, which may be gone by then.
void StageProgressUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    model.OnStageStarted().Remove(this, &StageProgressUIController::HandleStageStarted);
    model.OnStageContinued().Remove(this, &StageProgressUIController::HandleStageStarted);
    model.OnStageProgress().Remove(this, &StageProgressUIController::Sync);
    model.OnStageConstraintFinished().Remove(this, &StageProgressUIController::HandleStageConstraintFinished);
    model.OnAttentionThresholdReached().Remove(this, &StageProgressUIController::HandleAtentionThreshold);
    model.OnConstraintAlert().Remove(this, &StageProgressUIController::HandleConstraintAlert);
    model.OnRewardDoubled().Remove(this, &StageProgressUIController::HandleRewardDoubled);
    // Goes through the weak member, not the raw pointer the constructor received, so particles
    // destroyed earlier are skipped.
    if (UIParticles* particles = this->softParticles.Get())
        particles->OnParticleReachedDestination().Remove(
            this, &StageProgressUIController::HandleSoftParticleReachedDestination);
}

void StageProgressUIController::HandleStageStarted() {
    view.SetActive(true);
    const IStageModel* stage = model.CurrentStage();
    // Without a current stage an empty list is passed, so the goals of the stage before do not
    // stay on the bar.
    view.SetFillbarGoals(stage != nullptr ? stage->Goals() : std::vector<int>{});
    // The first stage has no closed board.
    view.SetClosedBoardEnabled(model.CurrentStageIndex() > 0);
    view.SetGoalIcon(visuals.GetGoal(model.CurrentStageGoalType()).Icon());
    view.SetConstraintIcon(visuals.GetConstraint(model.ConstraintType()).Icon());
    view.ResetClosedBoardAnimation();
    // Clears the attention colour and alert left from earlier play before Sync writes the new
    // limit text.
    view.ResetConstraint();
    Sync();
}

// The limit's type chooses the text: 90 left goes through the time formatter for TimeDuration and
// becomes plain "90" for other types.
void StageProgressUIController::Sync() {
    const int left = model.ConstraintProgress();
    view.SetConstraintText(model.ConstraintType() == StageConstraintType::TimeDuration
                               ? Quorvane::Formatters::TimeFormatter::Format(left, TimeFormatterUnit::All)
                               : std::to_string(left));
    view.SetGoalProgress(model.GoalProgress());
}

void StageProgressUIController::HandleStageConstraintFinished() {
    view.PlayClosedBoardAnimation();
}

void StageProgressUIController::HandleAtentionThreshold() {
    view.SetConstraintAttentionState();
}

void StageProgressUIController::HandleConstraintAlert() {
    view.PlayConstraintAlert();
}

// Shows the passed reward in place of the goal progress; the next Sync writes the model's own
// value again.
void StageProgressUIController::HandleRewardDoubled(int reward) {
    view.SetGoalProgress(reward);
}

void StageProgressUIController::HandleSoftParticleReachedDestination() {
    // Each landing restarts the view's wait of 1, so closely spaced coins keep one sparkle going.
    view.ShowGoalReceivedParticleFeedback(1);
}

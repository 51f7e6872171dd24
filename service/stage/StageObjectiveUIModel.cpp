/*
 * Feeds the objective banner: Show takes the goal and limit from a stage, announces them, and
 * starts a routine that raises the show event, waits the display time and raises the hide event.
 */
#include "service/stage/StageObjectiveUIModel.h"

#include "common/stage/IStageModel.h"

StageObjectiveUIModel::StageObjectiveUIModel(float displayTime, ICoroutineRunner& coroutineRunner,
                                             ISoundEffectsModel& sound)
    : sound(sound), waitForDisplayTime(displayTime), coroutineRunner(&coroutineRunner) {}

StageObjectiveUIModel::~StageObjectiveUIModel() {
    // The routine uses this object's events and waiter, so its holder is disposed while they still
    // exist.
    Dispose();
}

void StageObjectiveUIModel::SetGoal(int value) {
    // Stored before the event, so a listener that asks Goal() gets the new value; setting an equal
    // value raises the event again.
    goal = value;
    goalChanged.Invoke(value);
}

void StageObjectiveUIModel::SetRestriction(const std::string& value) {
    restriction = value;
    restrictionChanged.Invoke(value);
}

void StageObjectiveUIModel::Show(const IStageModel& stage) {
    // Set first, so the listeners of the goal and the limit read them.
    hasTimeRestriction = stage.HasTimeConstraint();
    goalType = stage.GoalType();
    SetGoal(stage.MainGoal());
    SetRestriction(stage.GetConstraintFormatedValue());
    coroutineRunner.Start(DisplayRoutine());
}

Engine::Routine StageObjectiveUIModel::DisplayRoutine() {
    show.Invoke();
    co_yield waitForDisplayTime.Waiter;
    hide.Invoke();
}

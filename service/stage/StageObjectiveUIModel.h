/*
 * Keeps the objective's values ready for a view to read and tells it by events when they are set
 * and when to show or hide. Show is the usual entry point and fills all the values from a stage;
 * SetGoal and SetRestriction can also set theirs alone. Dispose lets go of the display routine and
 * also runs from the destructor.
 */
#pragma once

#include <string>

#include "common/audio/ISoundEffectsModel.h"
#include "engine/core/Routine.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "foundation/routines/Yielder.h"
#include "service/stage/IStageObjectiveUIModel.h"

/// The objective banner's model: its display routine runs on the stage manager's routine host.
class StageObjectiveUIModel final : public IStageObjectiveUIModel {
public:
    /// `displayTime` is in seconds of scaled game time; the host and the sound model must outlive it.
    StageObjectiveUIModel(float displayTime, ICoroutineRunner& coroutineRunner, ISoundEffectsModel& sound);
    ~StageObjectiveUIModel() override;
    // The display routine is bound to this object's members, so a copy could not take it over.
    StageObjectiveUIModel(const StageObjectiveUIModel&) = delete;
    StageObjectiveUIModel& operator=(const StageObjectiveUIModel&) = delete;

    int Goal() const override { return goal; }
    void SetGoal(int value) override;
    const std::string& Restriction() const override { return restriction; }
    void SetRestriction(const std::string& value) override;
    bool HasTimeRestriction() const override { return hasTimeRestriction; }
    StageGoalType GoalType() const override { return goalType; }
    Engine::Event<>& OnShow() override { return show; }
    Engine::Event<>& OnHide() override { return hide; }
    Engine::Event<int>& OnGoalChanged() override { return goalChanged; }
    Engine::Event<std::string>& OnRestrictionChanged() override { return restrictionChanged; }
    void Show(const IStageModel& stage) override;
    // Show does not play this sound; it has to be asked for separately.
    void PlayStageObjectiveSound() override { sound.PlayStageObjectiveStart(); }
    void Dispose() override { coroutineRunner.Dispose(); }

private:
    Engine::Routine DisplayRoutine();

    Engine::Event<> show;
    Engine::Event<> hide;
    Engine::Event<int> goalChanged;
    Engine::Event<std::string> restrictionChanged;
    bool hasTimeRestriction = false;
    // A placeholder until the first Show copies the stage's own type.
    StageGoalType goalType = StageGoalType::ServeCustomer;
    int goal = 0;
    std::string restriction;
    ISoundEffectsModel& sound;
    // Declared before the coroutine holder: members are destroyed in reverse order, so the waiter
    // outlasts the holder of the routine that yields it.
    CachedSecondsWait waitForDisplayTime;
    UniqueCoroutine coroutineRunner;
};

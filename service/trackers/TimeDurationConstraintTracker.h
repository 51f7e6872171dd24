#pragma once

#include "engine/core/Routine.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "service/trackers/StageConstraintTrackerEvents.h"

/// Counts a stage's seconds down in scaled game time and finishes when fewer than 1 is left; it also
/// counts the groups that enter against the stage's group cap.
class TimeDurationConstraintTracker final : public StageConstraintTrackerEvents {
public:
    /// The manager, the host and the clock must outlive the tracker.
    TimeDurationConstraintTracker(ICustomerManagerModel& customerManager, ICoroutineRunner& runner,
                                  Quorvane::ITimeProvider& timeProvider, int constraintValue,
                                  int customersToSpawn);
    ~TimeDurationConstraintTracker() override;
    TimeDurationConstraintTracker(const TimeDurationConstraintTracker&) = delete;
    TimeDurationConstraintTracker& operator=(const TimeDurationConstraintTracker&) = delete;

    /// Whole seconds left: the ceiling of the time left.
    int ConstraintProgress() const override { return constraintProgress; }
    /// Starts the countdown, whose first step reports inside this call.
    void StartTracking() override;
    void StopTracking() override;

private:
    Engine::Routine TimeRoutine();
    void SetConstraintProgress(int value);
    void HandleCustomerAdded(ICustomerGroupModel& group);

    UniqueCoroutine timeDurationRoutine;
    Quorvane::ITimeProvider& timeProvider;
    ICustomerManagerModel& customerManager;
    int constraintValue;
    int constraintProgress = 0;
    int customersToSpawn;
    bool listening = false;
};

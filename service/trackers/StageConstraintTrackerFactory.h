#pragma once

#include "floor/waiting_line/ICustomerManagerModel.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "service/trackers/IStageConstraintTrackerFactory.h"

/// Makes a countdown for `TimeDuration` and a group count for `CustomersSpawned`.
class StageConstraintTrackerFactory final : public IStageConstraintTrackerFactory {
public:
    /// Everything given must outlive the trackers made.
    StageConstraintTrackerFactory(ICustomerManagerModel& customerManager, ICoroutineRunner& runner,
                                  Quorvane::ITimeProvider& timeProvider);

    std::unique_ptr<IStageConstraintTracker> Create(StageConstraintType constraintType, int clientAmount,
                                                    int stageTime) override;

private:
    ICustomerManagerModel& customerManager;
    ICoroutineRunner& runner;
    Quorvane::ITimeProvider& timeProvider;
};

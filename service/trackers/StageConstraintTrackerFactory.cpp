/*
 * Picks the tracker class for a stage's limit type and passes on the references it holds, so the
 * trackers share one customer manager, runner and clock. A type without a tracker gives null,
 * which the caller has to expect.
 */
#include "service/trackers/StageConstraintTrackerFactory.h"

#include "service/trackers/CustomerSpawnedConstraintTracker.h"
#include "service/trackers/TimeDurationConstraintTracker.h"

StageConstraintTrackerFactory::StageConstraintTrackerFactory(ICustomerManagerModel& customerManager,
                                                             ICoroutineRunner& runner,
                                                             Quorvane::ITimeProvider& timeProvider)
    : customerManager(customerManager), runner(runner), timeProvider(timeProvider) {}

std::unique_ptr<IStageConstraintTracker> StageConstraintTrackerFactory::Create(
    StageConstraintType constraintType, int clientAmount, int stageTime) {
    switch (constraintType) {
        case StageConstraintType::TimeDuration:
            // The tracker takes the time first and the group count second, the reverse of this
            // method's own parameters; both are ints, so a swap would compile unnoticed.
            return std::make_unique<TimeDurationConstraintTracker>(customerManager, runner, timeProvider,
                                                                   stageTime, clientAmount);
        case StageConstraintType::CustomersSpawned:
            return std::make_unique<CustomerSpawnedConstraintTracker>(customerManager, clientAmount);
        case StageConstraintType::None:
            break;
    }
    return nullptr;
}

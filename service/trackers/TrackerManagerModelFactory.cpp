/*
 * Wires the concrete tracker classes together: a constraint factory is built from the manager,
 * runner and clock, then handed over to the tracker manager, which passes it on to its constraint
 * manager. Callers see just the interface.
 */
#include "service/trackers/TrackerManagerModelFactory.h"

#include "service/trackers/StageConstraintTrackerFactory.h"
#include "service/trackers/TrackerManagerModel.h"

std::unique_ptr<ITrackerManagerModel> TrackerManagerModelFactory::Create(
    ICustomerCentralModel& customerCentral, ICustomerManagerModel& customerManager, ICoroutineRunner& runner,
    Quorvane::ITimeProvider& timeProvider) {
    auto constraintFactory =
        std::make_unique<StageConstraintTrackerFactory>(customerManager, runner, timeProvider);
    return std::make_unique<TrackerManagerModel>(customerCentral, customerManager,
                                                 std::move(constraintFactory));
}

/*
 * Builds the tracker manager around a constraint tracker factory that it then owns; the customer
 * manager goes to both, while the routine host and the time provider are handed only to the
 * factory.
 */
#include "service/stage/TrackerManagerModelFactory.h"

#include "service/stage/StageConstraintTrackerFactory.h"
#include "service/stage/TrackerManagerModel.h"

std::unique_ptr<ITrackerManagerModel> TrackerManagerModelFactory::Create(
    ICustomerCentralModel& customerCentral, ICustomerManagerModel& customerManager, ICoroutineRunner& runner,
    Quorvane::ITimeProvider& timeProvider) {
    auto constraintFactory =
        std::make_unique<StageConstraintTrackerFactory>(customerManager, runner, timeProvider);
    return std::make_unique<TrackerManagerModel>(customerCentral, customerManager,
                                                 std::move(constraintFactory));
}

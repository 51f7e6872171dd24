/*
 * Creates the three trackers of a map and shuts them down together. The money and objective
 * trackers listen to the same customer central, while the constraint manager takes ownership of
 * the factory it gets.
 */
#include "service/trackers/TrackerManagerModel.h"

#include "service/trackers/StageConstraintManagerModel.h"
#include "service/trackers/StageMoneyTrackerModel.h"
#include "service/trackers/StageObjectiveTrackerModel.h"

TrackerManagerModel::TrackerManagerModel(ICustomerCentralModel& customerCentral,
                                         ICustomerManagerModel& customerManager,
                                         std::unique_ptr<IStageConstraintTrackerFactory> constraintFactory)
    : stageMoneyTracker(std::make_unique<StageMoneyTrackerModel>(customerCentral)),
      stageObjectiveTracker(std::make_unique<StageObjectiveTrackerModel>(customerCentral, customerManager)),
      stageConstraintManager(std::make_unique<StageConstraintManagerModel>(std::move(constraintFactory))) {}

TrackerManagerModel::~TrackerManagerModel() {
    Dispose();
}

// The trackers are disposed but not destroyed, so references handed out earlier stay valid until
// this object goes. The destructor calls this again, so a tracker must accept a second Dispose.
void TrackerManagerModel::Dispose() {
    stageMoneyTracker->Dispose();
    stageObjectiveTracker->Dispose();
    stageConstraintManager->Dispose();
}

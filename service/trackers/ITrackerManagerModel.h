#pragma once

#include "foundation/core/IDisposable.h"
#include "service/trackers/IStageConstraintManagerModel.h"
#include "service/trackers/IStageMoneyTrackerModel.h"
#include "service/trackers/IStageObjectiveTrackerModel.h"

/// The stage's money, objective and constraint trackers of one map.
class ITrackerManagerModel : public IDisposable {
public:
    /// The coins collected during the stage.
    virtual IStageMoneyTrackerModel& MoneyTracker() const = 0;
    /// The progress toward the stage's goal.
    virtual IStageObjectiveTrackerModel& ObjectiveTracker() const = 0;
    /// The stage's limit.
    virtual IStageConstraintManagerModel& ConstraintManager() const = 0;
};

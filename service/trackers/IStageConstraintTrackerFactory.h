#pragma once

#include <memory>

#include "persistence/remote_config/records/StageManagerSettings.h"
#include "service/trackers/IStageConstraintTracker.h"

/// Makes the tracker of one kind of limit.
class IStageConstraintTrackerFactory {
public:
    virtual ~IStageConstraintTrackerFactory() = default;
    /// The tracker of the type over the groups allowed and the stage seconds; null for a type without one.
    virtual std::unique_ptr<IStageConstraintTracker> Create(StageConstraintType constraintType,
                                                            int clientAmount, int stageTime) = 0;
};

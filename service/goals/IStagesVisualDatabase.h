#pragma once

#include "service/goals/StageConstraintVisualDatabaseEntry.h"
#include "service/goals/StageGoalVisualDatabaseEntry.h"

/// The icons the stage's screens show for each goal type and limit type.
class IStagesVisualDatabase {
public:
    virtual ~IStagesVisualDatabase() = default;
    /// The first entry of the goal type; InvalidOperationException when there is none.
    virtual const StageGoalVisualDatabaseEntry& GetGoal(StageGoalType type) const = 0;
    /// The first entry of the limit type; InvalidOperationException when there is none.
    virtual const StageConstraintVisualDatabaseEntry& GetConstraint(StageConstraintType type) const = 0;
};

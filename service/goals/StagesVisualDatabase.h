/*
 * Holds the goal and limit icon lists as one JSON record and answers lookups on them through
 * IStagesVisualDatabase.
 */
#pragma once

#include <vector>

#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/Json.h"
#include "service/goals/IStagesVisualDatabase.h"

/// The icons of the goal and limit types, shared by all maps.
class StagesVisualDatabase : public Quorvane::ResourcesDatabase<StagesVisualDatabase>,
                             public IStagesVisualDatabase {
public:
    const StageGoalVisualDatabaseEntry& GetGoal(StageGoalType type) const override;
    const StageConstraintVisualDatabaseEntry& GetConstraint(StageConstraintType type) const override;

    // The lookups return references into these lists, so adding or removing entries can invalidate
    // references already handed out.
    std::vector<StageGoalVisualDatabaseEntry> goals;
    std::vector<StageConstraintVisualDatabaseEntry> constraints;

    VELMORA_JSON_RECORD(StagesVisualDatabase, goals, constraints)
};

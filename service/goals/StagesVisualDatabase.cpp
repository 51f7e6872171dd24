/*
 * Finds the icon entry of a goal or limit type by walking the matching list, through one shared
 * template that throws when nothing matches.
 */
#include "service/goals/StagesVisualDatabase.h"

#include <string>

#include "foundation/core/Exceptions.h"

namespace {

// The two lists share no base type; Entry only needs a Type() that compares with the wanted one.
// The kind is used just for the error text.
template <class Entry, class Type>
const Entry& FirstStageVisualOfType(const std::vector<Entry>& entries, Type type, const char* kind) {
    for (const Entry& entry : entries) {
        if (entry.Type() == type)
            return entry;
    }
    throw Quorvane::InvalidOperationException(std::string("The stages' visual database has no ") + kind +
                                              " entry of type " + std::to_string(static_cast<int>(type)) +
                                              ".");
}

}  // namespace

const StageGoalVisualDatabaseEntry& StagesVisualDatabase::GetGoal(StageGoalType type) const {
    return FirstStageVisualOfType(goals, type, "goal");
}

const StageConstraintVisualDatabaseEntry& StagesVisualDatabase::GetConstraint(
    StageConstraintType type) const {
    return FirstStageVisualOfType(constraints, type, "limit");
}

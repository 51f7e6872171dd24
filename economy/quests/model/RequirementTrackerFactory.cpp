/*
 * Builds the tracker for a mission requirement over the given quest manager and throws for other
 * requirement ids, naming the id in the message.
 */
#include "economy/quests/model/RequirementTrackerFactory.h"

#include <fmt/format.h>

#include "economy/quests/model/MissionCompleteRequirementTracker.h"
#include "foundation/core/Exceptions.h"

namespace {
// Serves the exception text; a value outside the cases becomes "Unknown".
const char* RequirementName(RequirementId id) {
    switch (id) {
        case RequirementId::Level:
            return "Level";
        case RequirementId::MissionCompleted:
            return "MissionCompleted";
    }
    return "Unknown";
}
}  // namespace

std::unique_ptr<IRequirementTracker> RequirementTrackerFactory::Create(const RequirementSettings& settings) {
    // Level has a name above but no tracker here, so it ends in the exception too.
    if (settings.Id() == RequirementId::MissionCompleted)
        return std::make_unique<MissionCompleteRequirementTracker>(settings, quests);
    throw Quorvane::InvalidOperationException(
        fmt::format("Invalid Requirement Id. Id: {0}", RequirementName(settings.Id())));
}

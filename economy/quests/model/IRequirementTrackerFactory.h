#pragma once

#include <memory>

#include "economy/quests/model/IRequirementTracker.h"

/// Makes the tracker of one quest condition.
class IRequirementTrackerFactory {
public:
    virtual ~IRequirementTrackerFactory() = default;
    /// Throws InvalidOperationException for a kind the game does not track.
    virtual std::unique_ptr<IRequirementTracker> Create(const RequirementSettings& settings) = 0;
};

#pragma once

#include "economy/achievements/IAchievementTrackerFactory.h"

/// Knows no category yet: every achievement is refused.
class AchievementTrackerFactory final : public IAchievementTrackerFactory {
public:
    static AchievementTrackerFactory& Instance();
    /// Throws ArgumentException "Invalid achievement category id. CategoryId: {0}".
    std::unique_ptr<IAchievementTracker> Create(const AchievementData& data) override;
};

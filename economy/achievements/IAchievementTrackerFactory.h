#pragma once

#include <memory>

#include "economy/achievements/IAchievementTracker.h"
#include "persistence/remote_config/records/AchievementSettings.h"

/// Makes the tracker of an achievement by its category.
class IAchievementTrackerFactory {
public:
    virtual ~IAchievementTrackerFactory() = default;
    virtual std::unique_ptr<IAchievementTracker> Create(const AchievementData& data) = 0;
};

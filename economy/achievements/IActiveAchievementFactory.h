#pragma once

#include <memory>

#include "economy/achievements/IActiveAchievementModel.h"

/// Makes the active model of a configured achievement.
class IActiveAchievementFactory {
public:
    virtual ~IActiveAchievementFactory() = default;
    virtual std::unique_ptr<IActiveAchievementModel> Create(const AchievementData& data) = 0;
};

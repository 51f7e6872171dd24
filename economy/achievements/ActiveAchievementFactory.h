#pragma once

#include "economy/achievements/IActiveAchievementFactory.h"

/// Active achievements over the game's tracker factory.
class ActiveAchievementFactory final : public IActiveAchievementFactory {
public:
    static ActiveAchievementFactory& Instance();
    std::unique_ptr<IActiveAchievementModel> Create(const AchievementData& data) override;
};

/*
 * Builds active models on the shared tracker factory. An exception from that factory passes
 * through to the caller, so no model exists without a tracker.
 */
#include "economy/achievements/ActiveAchievementFactory.h"

#include "economy/achievements/AchievementTrackerFactory.h"
#include "economy/achievements/ActiveAchievementModel.h"

ActiveAchievementFactory& ActiveAchievementFactory::Instance() {
    static ActiveAchievementFactory instance;
    return instance;
}

std::unique_ptr<IActiveAchievementModel> ActiveAchievementFactory::Create(const AchievementData& data) {
    return std::make_unique<ActiveAchievementModel>(data, AchievementTrackerFactory::Instance());
}

/*
 * Refuses every achievement by throwing an exception that carries the category's number, so a
 * caller never receives a null tracker.
 */
#include "economy/achievements/AchievementTrackerFactory.h"

#include <fmt/format.h>

#include "foundation/core/Exceptions.h"

AchievementTrackerFactory& AchievementTrackerFactory::Instance() {
    static AchievementTrackerFactory instance;
    return instance;
}

std::unique_ptr<IAchievementTracker> AchievementTrackerFactory::Create(const AchievementData& data) {
    throw Quorvane::ArgumentException(
        fmt::format("Invalid achievement category id. CategoryId: {0}", static_cast<int>(data.CategoryId())));
}

#pragma once

#include <set>

#include "foundation/json/JsonRecord.h"

/// The saved achievement progress: the ids of the achievements already completed.
struct AchievementProgressData {
    std::set<int> CompletedAchievements;

    VELMORA_JSON_RECORD(AchievementProgressData, CompletedAchievements)
};

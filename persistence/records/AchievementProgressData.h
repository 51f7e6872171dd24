#pragma once

#include <set>

#include "foundation/json/JsonConverter.h"
#include "foundation/json/JsonRecord.h"

/// The saved achievement progress: the ids of the achievements already completed.
struct AchievementProgressData {
    std::set<int> CompletedAchievementIds;

    AchievementProgressData() = default;
    explicit AchievementProgressData(std::set<int> completed)
        : CompletedAchievementIds(std::move(completed)) {}

    VELMORA_JSON_RECORD(AchievementProgressData, CompletedAchievementIds)
};

/// Earlier builds wrote the set under "completedAchievements": it is read from there while the current key
/// is absent.
template <>
struct Quorvane::Serialization::Json::JsonConverter<AchievementProgressData> {
    static Value Write(const AchievementProgressData& value);
    static AchievementProgressData Read(const Value& json);
    static bool IsDefault(const AchievementProgressData&) { return false; }
};

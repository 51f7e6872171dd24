/*
 * Converts the achievement record to and from JSON, with a fallback key on the reading side.
 */
#include "persistence/records/AchievementProgressData.h"

#include "persistence/records/FormerKeyReading.h"

namespace Quorvane::Serialization::Json {

Value JsonConverter<AchievementProgressData>::Write(const AchievementProgressData& value) {
    return Detail::WriteRecord(value, nullptr);
}

AchievementProgressData JsonConverter<AchievementProgressData>::Read(const Value& json) {
    // The current key wins when both are present, even if its set is empty.
    return Persistence::ReadWithFormerKey(json, &AchievementProgressData::CompletedAchievementIds,
                                          "completedAchievementIds", "completedAchievements");
}

}  // namespace Quorvane::Serialization::Json

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "foundation/numbers/Number.h"

/// Selects an achievement's tracker; the game defines no category yet.
enum class AchievementCategoryId : std::int32_t {};

/// One platform achievement.
struct AchievementData {
    int Id = 0;
    /// Id on the Android platform service; the one reported.
    std::string GoogleId;
    /// Id on the other mobile platform; kept, not used.
    std::string AppleId;
    AchievementCategoryId CategoryId{};
    /// The amount to reach.
    Quorvane::Number ObjectiveValue;

    VELMORA_JSON_RECORD_FIELDS(AchievementData, VELMORA_JSON_FIELD_NAMED(Id, "id"),
                               VELMORA_JSON_FIELD_NAMED(GoogleId, "googleId"),
                               VELMORA_JSON_FIELD_NAMED(AppleId, "appleId"),
                               VELMORA_JSON_FIELD_NAMED(CategoryId, "category"),
                               VELMORA_JSON_FIELD_NAMED(ObjectiveValue, "objectiveValue"))
    bool operator==(const AchievementData&) const = default;
};

/// The platform achievements (remote key "achievementSettings").
struct AchievementSettings {
    std::vector<AchievementData> Achievements;

    VELMORA_JSON_RECORD_FIELDS(AchievementSettings, VELMORA_JSON_FIELD_NAMED(Achievements, "achievements"))
    bool operator==(const AchievementSettings&) const = default;
};

VELMORA_JSON_EXTERN(AchievementSettings);
VELMORA_JSON_EXTERN(std::optional<AchievementSettings>);

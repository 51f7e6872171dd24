/*
 * Holds the platform achievements as value records that can be read from and written to JSON. The
 * outer record owns a list of entries, and each entry ties its platform ids to a category and a
 * target amount. Values come in through a constructor or the JSON field lists and go out through
 * const getters, which give no way to alter a single entry in place.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "foundation/numbers/Number.h"

/// Selects an achievement's tracker; the game defines no category yet.
enum class AchievementCategoryId : std::int32_t {};

/// One platform achievement.
class AchievementData {
public:
    AchievementData() = default;
    AchievementData(int id, std::string googleId, std::string appleId, AchievementCategoryId categoryId,
                    Quorvane::Number objectiveValue)
        : id(id),
          googleId(std::move(googleId)),
          appleId(std::move(appleId)),
          categoryId(categoryId),
          objectiveValue(std::move(objectiveValue)) {}

    int Id() const { return id; }
    /// Id on the Android platform service; the one reported.
    const std::string& GoogleId() const { return googleId; }
    /// Id on the other mobile platform; kept, not used.
    const std::string& AppleId() const { return appleId; }
    AchievementCategoryId CategoryId() const { return categoryId; }
    /// The amount to reach.
    const Quorvane::Number& ObjectiveValue() const { return objectiveValue; }

    // The category is stored under "category", not under its member name. A key changed here no
    // longer matches documents written with the old one.
    VELMORA_JSON_RECORD_FIELDS(AchievementData, VELMORA_JSON_FIELD_NAMED(id, "id"),
                               VELMORA_JSON_FIELD_NAMED(googleId, "googleId"),
                               VELMORA_JSON_FIELD_NAMED(appleId, "appleId"),
                               VELMORA_JSON_FIELD_NAMED(categoryId, "category"),
                               VELMORA_JSON_FIELD_NAMED(objectiveValue, "objectiveValue"))
    bool operator==(const AchievementData& other) const {
        // The ties hold references, so no string is copied, and comparison stops at the first
        // difference. A new field has to join both ties, or records that differ only in it compare
        // equal.
        return std::tie(id, googleId, appleId, categoryId, objectiveValue) ==
               std::tie(other.id, other.googleId, other.appleId, other.categoryId, other.objectiveValue);
    }

private:
    int id = 0;
    std::string googleId;
    std::string appleId;
    // The braces give 0. The fixed underlying type makes that a valid value although no enumerator
    // names it.
    AchievementCategoryId categoryId{};
    Quorvane::Number objectiveValue;
};

/// The platform achievements (remote key "achievementSettings").
class AchievementSettings {
public:
    AchievementSettings() = default;
    explicit AchievementSettings(std::vector<AchievementData> achievements)
        : achievements(std::move(achievements)) {}

    const std::vector<AchievementData>& Achievements() const { return achievements; }

    VELMORA_JSON_RECORD_FIELDS(AchievementSettings, VELMORA_JSON_FIELD_NAMED(achievements, "achievements"))
    bool operator==(const AchievementSettings& other) const { return achievements == other.achievements; }

private:
    std::vector<AchievementData> achievements;
};

VELMORA_JSON_EXTERN(AchievementSettings);
VELMORA_JSON_EXTERN(std::optional<AchievementSettings>);

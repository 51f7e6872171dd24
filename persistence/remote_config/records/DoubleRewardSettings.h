/*
 * Describes the double-coins offer as one general part, which applies throughout, and a list of
 * parts that each take effect from a stage index. The outer record owns both by value and hands
 * them out as const references, so these are valid only as long as the record itself. Each of the
 * three classes lists its fields for JSON and compares them by value, and the outer one builds on
 * the other two.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/ads/IDoubleRewardGeneralSettings.h"
#include "persistence/remote_config/interfaces/ads/IDoubleRewardIntervalSettings.h"

/// Settings of the double-coins offer shared by every interval.
class DoubleRewardGeneralSettings : public IDoubleRewardGeneralSettings {
public:
    DoubleRewardGeneralSettings() = default;
    DoubleRewardGeneralSettings(int rewardMultiplier, std::string description, bool resetAfterClosingGame)
        : rewardMultiplier(rewardMultiplier),
          description(std::move(description)),
          resetAfterClosingGame(resetAfterClosingGame) {}

    /// Factor applied to the stage's goal progress.
    int RewardMultiplier() const override { return rewardMultiplier; }
    /// Localization term of the offer's description line.
    const std::string& Description() const override { return description; }
    /// The cooldown is cleared each time the game starts.
    bool ResetAfterClosingGame() const override { return resetAfterClosingGame; }

    VELMORA_JSON_RECORD_FIELDS(DoubleRewardGeneralSettings,
                               VELMORA_JSON_FIELD_NAMED(rewardMultiplier, "rewardMultiplier"),
                               VELMORA_JSON_FIELD_NAMED(description, "description"),
                               VELMORA_JSON_FIELD_NAMED(resetAfterClosingGame, "resetAfterClosingGame"))
    bool operator==(const DoubleRewardGeneralSettings& other) const {
        // A new field has to join this comparison as well as the JSON list above; left out here,
        // two records that differ only in it would count as equal.
        return std::tie(rewardMultiplier, description, resetAfterClosingGame) ==
               std::tie(other.rewardMultiplier, other.description, other.resetAfterClosingGame);
    }

private:
    // The default is 0, not the neutral factor 1: a goal progress of 50 times an unset multiplier
    // is 0.
    int rewardMultiplier = 0;
    std::string description;
    bool resetAfterClosingGame = false;
};

/// The double-coins offer from a stage index on.
class DoubleRewardIntervalSettings : public IDoubleRewardIntervalSettings {
public:
    DoubleRewardIntervalSettings() = default;
    DoubleRewardIntervalSettings(int startingStage, bool enableFeature, int cooldown)
        : startingStage(startingStage), enableFeature(enableFeature), cooldown(cooldown) {}

    int StartingStage() const override { return startingStage; }
    bool EnableFeature() const override { return enableFeature; }
    /// Stages without the offer after it paid.
    int Cooldown() const override { return cooldown; }

    VELMORA_JSON_RECORD_FIELDS(DoubleRewardIntervalSettings,
                               VELMORA_JSON_FIELD_NAMED(startingStage, "startingStage"),
                               VELMORA_JSON_FIELD_NAMED(enableFeature, "enableFeature"),
                               VELMORA_JSON_FIELD_NAMED(cooldown, "cooldown"))
    bool operator==(const DoubleRewardIntervalSettings& other) const {
        return std::tie(startingStage, enableFeature, cooldown) ==
               std::tie(other.startingStage, other.enableFeature, other.cooldown);
    }

private:
    int startingStage = 0;
    // Off by default, so an interval built without values does not switch the offer on.
    bool enableFeature = false;
    int cooldown = 0;
};

/// The double-coins offer on the result screen (remote key "doubleRewardSettings").
class DoubleRewardSettings {
public:
    DoubleRewardSettings() = default;
    // Both parts are taken by value and moved into place, so a caller that passes temporaries or
    // moved objects avoids copying the interval list.
    DoubleRewardSettings(DoubleRewardGeneralSettings generalSettings,
                         std::vector<DoubleRewardIntervalSettings> dynamicSettings)
        : generalSettings(std::move(generalSettings)), dynamicSettings(std::move(dynamicSettings)) {}

    const DoubleRewardGeneralSettings& GeneralSettings() const { return generalSettings; }
    // Intervals stay in the order they were given; the record does not sort them by starting
    // stage.
    const std::vector<DoubleRewardIntervalSettings>& DynamicSettings() const { return dynamicSettings; }

    VELMORA_JSON_RECORD_FIELDS(DoubleRewardSettings,
                               VELMORA_JSON_FIELD_NAMED(generalSettings, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(dynamicSettings, "dynamicSettings"))
    bool operator==(const DoubleRewardSettings& other) const {
        // The list is compared element by element, so the same intervals in another order, such as
        // stages 0, 10 against 10, 0, make the records unequal.
        return std::tie(generalSettings, dynamicSettings) ==
               std::tie(other.generalSettings, other.dynamicSettings);
    }

private:
    DoubleRewardGeneralSettings generalSettings;
    std::vector<DoubleRewardIntervalSettings> dynamicSettings;
};

// These two lines pair with the two instantiations in DoubleRewardSettings.cpp; keep both places
// naming the same types. The general and interval records have no line of their own.
VELMORA_JSON_EXTERN(DoubleRewardSettings);
VELMORA_JSON_EXTERN(std::optional<DoubleRewardSettings>);

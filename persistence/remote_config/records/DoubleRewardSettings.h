#pragma once

#include <optional>
#include <string>
#include <vector>
#include "foundation/json/JsonRecord.h"

/// Settings of the double-coins offer shared by every interval.
struct DoubleRewardGeneralSettings {
    /// Factor applied to the stage's goal progress.
    int RewardMultiplier = 0;
    /// Localization term of the offer's description line.
    std::string Description;
    /// The cooldown is cleared each time the game starts.
    bool ResetAfterClosingGame = false;

    VELMORA_JSON_RECORD_FIELDS(DoubleRewardGeneralSettings,
                               VELMORA_JSON_FIELD_NAMED(RewardMultiplier, "rewardMultiplier"),
                               VELMORA_JSON_FIELD_NAMED(Description, "description"),
                               VELMORA_JSON_FIELD_NAMED(ResetAfterClosingGame, "resetAfterClosingGame"))
    bool operator==(const DoubleRewardGeneralSettings&) const = default;
};

/// The double-coins offer from a stage index on.
struct DoubleRewardIntervalSettings {
    int StartingStage = 0;
    bool EnableFeature = false;
    /// Stages without the offer after it paid.
    int Cooldown = 0;

    VELMORA_JSON_RECORD_FIELDS(DoubleRewardIntervalSettings,
                               VELMORA_JSON_FIELD_NAMED(StartingStage, "startingStage"),
                               VELMORA_JSON_FIELD_NAMED(EnableFeature, "enableFeature"),
                               VELMORA_JSON_FIELD_NAMED(Cooldown, "cooldown"))
    bool operator==(const DoubleRewardIntervalSettings&) const = default;
};

/// The double-coins offer on the result screen (remote key "doubleRewardSettings").
struct DoubleRewardSettings {
    DoubleRewardGeneralSettings GeneralSettings;
    std::vector<DoubleRewardIntervalSettings> DynamicSettings;

    VELMORA_JSON_RECORD_FIELDS(DoubleRewardSettings,
                               VELMORA_JSON_FIELD_NAMED(GeneralSettings, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(DynamicSettings, "dynamicSettings"))
    bool operator==(const DoubleRewardSettings&) const = default;
};

VELMORA_JSON_EXTERN(DoubleRewardSettings);
VELMORA_JSON_EXTERN(std::optional<DoubleRewardSettings>);

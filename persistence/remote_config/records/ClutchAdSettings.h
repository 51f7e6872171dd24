#pragma once

#include <optional>
#include <vector>
#include "foundation/json/JsonRecord.h"

/// Settings of the continue offer shared by every interval.
struct ClutchAdGeneralSettings {
    /// Both continue cooldowns are cleared each time the game starts.
    bool ResetAfterClosingGame = false;

    VELMORA_JSON_RECORD_FIELDS(ClutchAdGeneralSettings,
                               VELMORA_JSON_FIELD_NAMED(ResetAfterClosingGame, "resetAfterClosingGame"))
    bool operator==(const ClutchAdGeneralSettings&) const = default;
};

/// The continue offer from a stage index on.
struct ClutchAdIntervalSettings {
    bool EnableFeature = false;
    /// Share of the customers spawned so far that a continue after a stage without stars adds.
    float SecondChanceCustomers = 0;
    /// The same share for a continue after a stage with some but not all stars.
    float LastPushCustomers = 0;
    int StartingStage = 0;
    /// Stages without the offer after a paid continue.
    int SecondChanceCooldown = 0;
    int LastPushCooldown = 0;

    VELMORA_JSON_RECORD_FIELDS(ClutchAdIntervalSettings,
                               VELMORA_JSON_FIELD_NAMED(EnableFeature, "enableFeature"),
                               VELMORA_JSON_FIELD_NAMED(SecondChanceCustomers, "secondChanceCustomers"),
                               VELMORA_JSON_FIELD_NAMED(LastPushCustomers, "lastPushCustomers"),
                               VELMORA_JSON_FIELD_NAMED(StartingStage, "startingStage"),
                               VELMORA_JSON_FIELD_NAMED(SecondChanceCooldown, "secondChanceCooldown"),
                               VELMORA_JSON_FIELD_NAMED(LastPushCooldown, "lastPushCooldown"))
    bool operator==(const ClutchAdIntervalSettings&) const = default;
};

/// The continue offer after a stopped stage (remote key "clutchAdSettings").
struct ClutchAdSettings {
    ClutchAdGeneralSettings GeneralSettings;
    std::vector<ClutchAdIntervalSettings> DynamicSettings;

    VELMORA_JSON_RECORD_FIELDS(ClutchAdSettings, VELMORA_JSON_FIELD_NAMED(GeneralSettings, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(DynamicSettings, "dynamicSettings"))
    bool operator==(const ClutchAdSettings&) const = default;
};

VELMORA_JSON_EXTERN(ClutchAdSettings);
VELMORA_JSON_EXTERN(std::optional<ClutchAdSettings>);
